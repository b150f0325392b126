/*
 * Maps each picture's address to a texture name, with a weak pointer beside it that tells whether
 * the picture at that address is still the one uploaded. Lookups return the stored name or upload
 * on a miss, and fall back to the white texture when there is nothing usable to upload. Pixels a
 * sprite can draw again are needed only until releaseUnused, which empties them and deletes the
 * textures of expired pictures.
 */
#include "platform/render/opengl/TextureCache.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Not in the core headers: the enum of EXT_texture_filter_anisotropic (core in OpenGL 4.6).
constexpr GLenum kTextureMaxAnisotropy = 0x84FE;

// Leaves the new texture bound to the active texture unit, so a caller binds what it draws with
// after the lookup, not before.
GLuint makeTexture(int width, int height, const uint8_t* pixels, bool material, float maxAnisotropy,
                   bool blendMipLevels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed: with an alignment of 8 left set elsewhere, a row 3 pixels wide (12
    // bytes) would be read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint wrap = material ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Mipmaps for sprites too: icons are often drawn well below their pixel size.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // Sprites pass 1, which skips a parameter that drivers without the extension reject.
    if (material && maxAnisotropy > 1.0f)
        glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropy, maxAnisotropy);
    return name;
}

// Four bytes a pixel: 2 x 3 needs 24, and a longer buffer passes. Widening before multiplying
// keeps large sizes from overflowing int.
bool hasPixels(int width, int height, size_t bytes) {
    return width > 0 && height > 0 && bytes >= static_cast<size_t>(width) * height * 4;
}

}  // namespace

TextureCache::TextureCache(float maxAnisotropy, bool blendMipLevels)
    : maxAnisotropy_(maxAnisotropy), blendMipLevels_(blendMipLevels) {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, white, false, 1.0f, blendMipLevels_);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : textures_)
        glDeleteTextures(1, &entry.name);
    for (auto& [key, entry] : sprites_)
        glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

// The cache holds no ownership, so a lookup does not keep a picture alive. A hit never looks at
// the pixels, so changes made after the upload do not show.
template <typename Picture, typename Upload>
unsigned TextureCache::find(Uploads<Picture>& uploads,
                            const std::shared_ptr<const Picture>& picture, Upload upload) {
    auto found = uploads.find(picture.get());
    if (found != uploads.end()) {
        // The same address may belong to a new picture once the old one is gone.
        if (found->second.picture.lock() == picture) return found->second.name;
        glDeleteTextures(1, &found->second.name);
        uploads.erase(found);
    }
    const unsigned name = upload(*picture);
    uploads.emplace(picture.get(), Entry<Picture>{picture, name});
    return name;
}

// The pixels are checked before the lookup, so a texture has to keep them for as long as it is
// drawn, even once uploaded.
unsigned TextureCache::texture(const TextureHandle& texture) {
    if (!texture || !hasPixels(texture->width, texture->height, texture->pixels.size()))
        return white_;
    return find(textures_, texture, [this](const Texture& picture) {
        return makeTexture(picture.width, picture.height, picture.pixels.data(), true,
                           maxAnisotropy_, blendMipLevels_);
    });
}

unsigned TextureCache::sprite(const SpriteHandle& sprite) {
    if (!sprite || sprite->pixelWidth <= 0 || sprite->pixelHeight <= 0) return white_;
    const int width = sprite->pixelWidth, height = sprite->pixelHeight;
    // Also true after releaseUnused has emptied an uploaded sprite; the lookup then hits and
    // nothing is drawn again.
    const bool drawnAgain = sprite->pixels.empty() && sprite->drawPixels;
    if (!drawnAgain && !hasPixels(width, height, sprite->pixels.size())) return white_;
    return find(sprites_, sprite, [&](const Sprite& picture) {
        // Runs on uploads only, and also for sprites that arrived with pixels, so those are
        // emptied too.
        if (picture.drawPixels) uploadedSprites_.push_back(sprite);
        if (drawnAgain) {
            // Drawn into the sprite, where the interface reads them this frame (its plain
            // middle); given back with the others at the frame's end.
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): see Sprite::drawPixels
            std::vector<uint8_t>& pixels = const_cast<Sprite&>(picture).pixels;
            pixels = picture.drawPixels();
            // Brings the buffer to the exact size the upload reads; missing bytes become opaque
            // white.
            pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
        }
        return makeTexture(width, height, picture.pixels.data(), false, 1.0f, blendMipLevels_);
    });
}

template <typename Picture>
void TextureCache::releaseExpired(Uploads<Picture>& uploads) {
    for (auto it = uploads.begin(); it != uploads.end();) {
        if (it->second.picture.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = uploads.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::releaseUnused() {
    releaseExpired(textures_);
    releaseExpired(sprites_);
    // A sprite may have died since its upload, hence the lock. Assigning a new vector gives the
    // memory back, where clear() would keep the capacity.
    for (const std::weak_ptr<const Sprite>& uploaded : uploadedSprites_) {
        if (const SpriteHandle sprite = uploaded.lock()) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): see Sprite::drawPixels
            const_cast<Sprite&>(*sprite).pixels = std::vector<uint8_t>();
        }
    }
    uploadedSprites_.clear();
}

}  // namespace platform
