// The textures on the graphics card: material textures (mipmapped, repeating, anisotropic where
// the renderer allows it) and interface sprites (clamped, mipmapped), each uploaded once on first
// use and released once the texture or sprite is gone. A sprite without pixels, and a material
// without a texture, draw with a plain white texture, so that the colour alone shows. A sprite
// that can draw its pixels again gives them back at the end of the frame that uploaded them
// (releaseUnused), and is drawn again should another cache need them.
//
// Between mipmap levels a texture is filtered trilinearly, blending the two nearest levels; on
// software renderers, where that doubles the cost of every textured fragment (the interface's
// images most of all), a fragment reads the nearest level only.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace platform {

class TextureCache {
  public:
    // maxAnisotropy 1 leaves anisotropic filtering off; blendMipLevels false reads the nearest
    // mipmap level alone.
    TextureCache(float maxAnisotropy, bool blendMipLevels);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned white() const { return white_; }
    unsigned texture(const TextureHandle& texture);
    unsigned sprite(const SpriteHandle& sprite);
    // Releases the uploads of textures and sprites that no longer exist, and the pixels of
    // sprites uploaded since the last call that can draw them again. Called at a frame's end.
    void releaseUnused();
    size_t size() const { return textures_.size() + sprites_.size(); }

  private:
    template <typename Picture>
    struct Entry {
        std::weak_ptr<const Picture> picture;
        unsigned name = 0;
    };
    template <typename Picture>
    using Uploads = std::unordered_map<const Picture*, Entry<Picture>>;

    template <typename Picture, typename Upload>
    unsigned find(Uploads<Picture>& uploads, const std::shared_ptr<const Picture>& picture,
                  Upload upload);
    template <typename Picture>
    static void releaseExpired(Uploads<Picture>& uploads);

    float maxAnisotropy_;
    bool blendMipLevels_;
    unsigned white_ = 0;
    Uploads<Texture> textures_;
    Uploads<Sprite> sprites_;
    std::vector<std::weak_ptr<const Sprite>> uploadedSprites_;
};

}  // namespace platform
