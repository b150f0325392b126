// Draws the interface over the frame: every visible UI element back to front (see
// VisibleElements), its images with their sprites and fills and its texts, tinted by the
// graphic's colour times the alpha of the canvas groups above it, cut to its masks by the
// scissor. A mask whose showMaskGraphic is off cuts without drawing its own graphic. Triangles
// are batched: consecutive elements with the same texture and clip share one draw call. A 3D
// figure hung under an element (see InterfaceFigures) is drawn into an image of its own first
// and laid over the interface as one quad in its place in the order, a batch of its own.
//
// Two shortcuts spare a software rasteriser most of its interface work, without changing a
// pixel: a plain opaque panel over the whole screen (a menu's backdrop) hides everything before
// it, so the screen is cleared to its colour instead of blending it over every pixel; and a
// texture that is not drawn below its own size is read from its first level alone, through a
// sampler without mip levels, which spares every fragment the choice of a level; one drawn at its
// size on whole pixels, a texel to a pixel, is read a texel a fragment, since each pixel's centre
// lies on a texel's (the hole's map picture). Plain parts (no
// sprite) are drawn with a program that reads no texture (see InterfaceFlatShader), and so is
// the middle of a sprite whose rows there are plain colours (see InterfaceSpriteCore), within a
// level or two of each channel of the texture's own pixels.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/opengl/BuiltOnFirstUse.h"
#include "platform/render/opengl/FontAtlas.h"
#include "platform/render/opengl/InterfaceFigures.h"
#include "platform/render/opengl/InterfaceFlatShader.h"
#include "platform/render/opengl/InterfaceGeometry.h"
#include "platform/render/opengl/InterfaceSpriteCore.h"
#include "platform/render/opengl/TextureCache.h"
#include "platform/render/opengl/TintedTextureShader.h"
#include "platform/ui/VisibleElements.h"

namespace platform {

class MeshCache;
class Text;

class InterfaceDrawer {
  public:
    // How an image's texture is read.
    enum class TexelReading {
        MipLevels,   // drawn small enough that its mip levels are read
        FirstLevel,  // its first level, filtered
        OnePerPixel  // a texel to a pixel, each pixel's centre on a texel's: the nearest alone
    };
    // The shader is shared with the particles and outlives the drawer.
    explicit InterfaceDrawer(const TintedTextureShader& shader);
    ~InterfaceDrawer();
    InterfaceDrawer(const InterfaceDrawer&) = delete;
    InterfaceDrawer& operator=(const InterfaceDrawer&) = delete;

    // Whether the font loads.
    bool valid() const { return font_.valid(); }

    // Draws onto the bound framebuffer of the given size in pixels; figures take their meshes'
    // buffers from `meshes`.
    void draw(const std::vector<VisibleElement>& elements, int width, int height,
              TextureCache& textures, MeshCache& meshes);
    // Draw calls of the last draw, the figures' own included.
    int batchCount() const { return static_cast<int>(batches_.size()) + figures_.drawCalls(); }

  private:
    struct Batch {
        unsigned texture;
        std::optional<Rectangle> clip;
        TexelReading reading;
        size_t first, count;
        int figure = -1;  // a figure's image (premultiplied), texture and quad set once drawn
        float figureAlpha = 1;
    };
    void collect(const VisibleElement& element, TextureCache& textures, int width, int height);
    void collectFigure(const VisibleElement& element);
    // Draws the figures' images and puts them into their batches' quads.
    void placeFigures(int width, int height, TextureCache& textures, MeshCache& meshes);
    void appendText(const Text& text, const VisibleElement& element, Color color);
    // A simple image whose sprite has a plain middle: that middle in plain colours and the rim
    // around it from the texture. False, with nothing added, when the middle does not show.
    bool appendCored(const Image& image, const VisibleElement& element, Color color,
                     unsigned texture, unsigned white, TexelReading reading);
    const SpriteCore& coreOf(const SpriteHandle& sprite);
    // Starts a batch unless the last one has the same texture, clip and reading of texels.
    void useBatch(unsigned texture, const std::optional<Rectangle>& clip,
                  TexelReading reading = TexelReading::FirstLevel);
    // Forgets what was collected so far, hidden under a panel over the whole screen, and clears
    // the screen to the panel's colour instead.
    void coverWith(PackedColor color);
    unsigned fontTexture();
    // Brings the font texture up to the atlas's generation.
    void uploadFontChanges();
    unsigned samplerFor(TexelReading reading) const;

    const TintedTextureShader& shader_;
    // Built when a frame first shows a plain part.
    BuiltOnFirstUse<InterfaceFlatShader> flat_;
    InterfaceFigures figures_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0;
    // Read a texture's first level alone, linearly filtered and its nearest texel.
    unsigned firstLevelSampler_ = 0, nearestTexelSampler_ = 0;
    // The colour the screen is cleared to before the batches, when a panel covers it.
    std::optional<PackedColor> cover_;
    FontAtlas font_;
    unsigned fontTexture_ = 0;
    int fontGeneration_ = -1;  // the atlas's generation the texture holds; -1 before the first
    std::vector<InterfaceVertex> vertices_;
    // Each sprite's plain middle, found the first time it is drawn.
    struct KnownCore {
        std::weak_ptr<const Sprite> sprite;
        SpriteCore core;
    };
    std::unordered_map<const Sprite*, KnownCore> cores_;
    std::vector<Batch> batches_;
};

}  // namespace platform
