// The interface's 3D figures (see VisibleElements): the mesh renderers that hang under one UI
// element, listed one after another, make one figure. Each figure is drawn into an image of its
// own, over the pixels it covers on the screen (cut to the screen and to its masks): seen
// straight on in the interface's pixel space, with a depth buffer cleared for it alone, so that
// its parts hide each other and nothing else; at twice the resolution in each direction, which
// the interface's linear filtering averages back down to smooth its edges. The interface then
// lays the image over what it has drawn so far, in the figure's place in its order, with the
// alpha of the canvas groups above the figure.
//
// An image is kept from one frame to the next while everything it was drawn from stays the same
// (the figure's meshes and their transforms, its materials' colours, textures and styles, the
// screen's size and the clip), so that a figure at rest costs no drawing at all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math/Matrix4.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/opengl/BuiltOnFirstUse.h"
#include "platform/render/opengl/InterfaceFigureImage.h"
#include "platform/render/opengl/InterfaceFigureShader.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/VisibleElements.h"

namespace platform {

class MeshCache;
class MeshRenderer;
class TextureCache;

class InterfaceFigures {
  public:
    // Image pixels along each side of a screen pixel.
    static constexpr int kSamples = 2;

    // A drawn figure's image: its colour texture (premultiplied by alpha), the screen pixels it
    // covers and the part of the texture that holds them. No texture when nothing of the figure
    // is on the screen.
    struct Image {
        unsigned texture = 0;
        Rectangle area;
        Rectangle uv;
    };

    // Forgets the last frame's figures.
    void clear() { figures_.clear(); }
    // Adds a figure entry of the visible elements; it joins the last figure when it hangs under
    // the same element and `joinLast` is set. Returns the index of its figure.
    int add(const VisibleElement& part, bool joinLast);
    // Draws every figure into its image; the framebuffer bound before is bound again after.
    // width and height are the screen's pixels.
    void draw(int width, int height, MeshCache& meshes, TextureCache& textures);
    const Image& image(int figure) const { return figures_[static_cast<size_t>(figure)].image; }
    // Draw calls of the last draw (none for the images that were kept).
    int drawCalls() const { return drawCalls_; }

  private:
    struct Part {
        const MeshRenderer* renderer;
        Matrix4 toPixels;  // the mesh's space to screen pixels, depth in pixels away from the eye
    };
    struct Figure {
        const UiRect* host = nullptr;
        std::optional<Rectangle> clip;
        std::vector<Part> parts;
        Image image;
    };
    // What one part of an image was drawn from. The handles are weak, so that a mesh or texture
    // made anew at a freed one's address is not taken for it.
    struct PartState {
        std::weak_ptr<const Mesh> mesh;
        std::weak_ptr<const Texture> texture;
        bool hasMaterial = false;
        Color color;
        bool lit = false, transparent = false, doubleSided = false;
        Matrix4 toPixels;
        bool operator==(const PartState& other) const;
    };
    // What an image was drawn from, and the image.
    struct Source {
        int width = 0, height = 0;
        std::optional<Rectangle> clip;
        std::vector<PartState> parts;
        bool operator==(const Source& other) const = default;
    };
    struct Kept {
        Source from;
        Image image;
        bool valid = false;
    };
    static Source stateOf(const Figure& figure, int width, int height);
    void drawFigure(Figure& figure, InterfaceFigureImage& target, int width, int height,
                    MeshCache& meshes, TextureCache& textures);

    // Built when the first figure is drawn: most screens show none.
    BuiltOnFirstUse<InterfaceFigureShader> shader_;
    std::vector<Figure> figures_;
    // One image a figure, and what it was last drawn from.
    std::vector<std::unique_ptr<InterfaceFigureImage>> targets_;
    std::vector<Kept> kept_;
    int drawCalls_ = 0;
};

}  // namespace platform
