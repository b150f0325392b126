/*
 * Makes flat sheets whose offset from their node is baked into the vertices, and materials whose
 * look is picked by shader name. The arrow's width and its material read the same cached texture,
 * so the proportions follow the picture drawn.
 */
#include "content/hole/HoleMeshes.h"

#include <memory>

#include "content/assets/SpriteLibrary.h"
#include "content/meshes/MeshBuilder.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "platform/render/Texture.h"

namespace content {

namespace {

// The "arrow" sprite's pixels as a texture, made once and shared by every hole's arrow.
const platform::TextureHandle& arrowTexture() {
    // Filled on the first call and kept until the program ends, so a later change to the sprite
    // does not reach it.
    static const platform::TextureHandle texture = [] {
        auto made = std::make_shared<platform::Texture>();
        made->name = "arrow";
        if (auto sprite = SpriteLibrary::shared().get("arrow")) {
            made->width = sprite->pixelWidth;
            made->height = sprite->pixelHeight;
            made->pixels = sprite->pixelsNow();
        }
        return platform::TextureHandle(made);
    }();
    return texture;
}

}  // namespace

// Scales the length by the picture's width over its height: a 64 x 128 picture gives a 3 m arrow a
// width of 1.5 m.
float arrowWidth(float length) {
    const platform::TextureHandle& texture = arrowTexture();
    // Without a picture height to divide by, the arrow is as wide as it is long.
    if (texture->height <= 0) return length;
    return length * static_cast<float>(texture->width) / static_cast<float>(texture->height);
}

platform::MeshHandle arrowMesh(const std::string& name, float length, float width) {
    // The plane's texture coordinates run along +x and +z, so the sprite's up is the arrow's way.
    MeshBuilder builder(name);
    // The plane is centred on its origin; moving it half its length, 1.5 m for a 3 m arrow, puts
    // its tail at the node.
    builder.append(*makePlaneMesh({.width = width, .depth = length, .name = name}),
                   {0, 0, length * 0.5f});
    return builder.finish();
}

platform::MaterialHandle arrowMaterial(const std::string& name, platform::Color tint) {
    auto material = std::make_shared<platform::Material>(name, "Unlit/Transparent");
    material->setColor(tint);
    material->setTexture(arrowTexture());
    return material;
}

platform::MaterialHandle waterMaterial(const std::string& name, platform::Color tint) {
    auto material = std::make_shared<platform::Material>(name, "Water");
    material->setColor(tint);
    return material;
}

platform::MeshHandle waterSheetMesh(const std::string& name, platform::Vector2 size) {
    MeshBuilder builder(name);
    // The lift is in the mesh, so the node itself stays at the water's level.
    builder.append(*makePlaneMesh({.width = size.x, .depth = size.y, .name = name}),
                   {0, kWaterSheetLift, 0});
    return builder.finish();
}

}  // namespace content
