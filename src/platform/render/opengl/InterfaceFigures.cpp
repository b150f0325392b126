/*
 * Turns lists of mesh parts into small off-screen images, one per figure. add() gathers the parts
 * and their transforms; draw() then compares each figure's state with the one its slot was last
 * drawn from, and hands only the changed ones to drawFigure(). Figures, targets and kept records
 * are matched by index, so a figure that moves to another place in the list is compared with
 * whatever that slot held before. image() has something to show only after draw() has run for the
 * figures added since clear().
 */
#include "platform/render/opengl/InterfaceFigures.h"

#include "platform/render/opengl/OpenGLApi.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/MeshRenderer.h"
#include "platform/render/opengl/MeshCache.h"
#include "platform/render/opengl/SurfaceStyle.h"
#include "platform/render/opengl/TextureCache.h"

namespace platform {

namespace {

// The element's own space to screen pixels; depth is scaled as the two screen axes are on
// average, so that the figure keeps its proportions (and its lighting) in depth.
Matrix4 elementToPixels(const UiRect::ScreenMapping& mapping) {
    // The geometric mean of the two axis scales: 2 and 8 give a depth scale of 4. The absolute
    // value keeps the root real when one axis is mirrored.
    const float depth = std::sqrt(std::fabs(mapping.scale.x * mapping.scale.y));
    return Matrix4::translation({mapping.offset.x, mapping.offset.y, 0}) *
           Matrix4::scale({mapping.scale.x, mapping.scale.y, depth});
}

// Whole pixels: left, bottom, right, top (right and top excluded).
struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return right <= left || top <= bottom; }
    int width() const { return right - left; }
    int height() const { return top - bottom; }
    // Boxes that don't overlap leave right <= left or top <= bottom, so check empty() before using
    // width() or height(), which may then be negative.
    void cutTo(const PixelBox& other) {
        left = std::max(left, other.left);
        bottom = std::max(bottom, other.bottom);
        right = std::min(right, other.right);
        top = std::min(top, other.top);
    }
    // The pixels a rectangle touches, as the scissor of a mask cuts them.
    static PixelBox around(const Rectangle& area) {
        // Rounds outwards: x 10.2 with width 5.5 ends at 15.7 and gives the pixels 10 to 16, the
        // last excluded.
        return {static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                static_cast<int>(std::ceil(area.x + area.width)),
                static_cast<int>(std::ceil(area.y + area.height))};
    }
};

// The box around the figure's meshes in screen pixels, with its depth range.
struct FigureBounds {
    // Starts inside out, so that the first point replaces both ends and empty() holds until then.
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                -std::numeric_limits<float>::max()};
    bool empty() const { return min.x > max.x; }
    void include(const MeshCache::Bounds& box, const Matrix4& toPixels) {
        // The transform may turn the box, so all eight corners are taken. The bits of `corner`
        // pick the ends: 5 is max x, min y, max z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local{corner & 1 ? box.max.x : box.min.x,
                                corner & 2 ? box.max.y : box.min.y,
                                corner & 4 ? box.max.z : box.min.z};
            const Vector3 point = toPixels.multiplyPoint(local);
            min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
            max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
        }
    }
};

// Whether a transform mirrors, which turns the winding of every triangle.
template <typename T>
bool sameOwner(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) {
    // Compares the control blocks, not the addresses, so it still tells two objects apart after
    // one has expired. Two handles that never held anything count as equal.
    return !a.owner_before(b) && !b.owner_before(a);
}

bool mirrors(const Matrix4& m) {
    // The determinant of the upper left 3x3 part; the translation has no say in it. A scale of
    // (-1, 1, 1) gives -1, two mirrored axes give +1 and keep the winding.
    const float determinant = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                              m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                              m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return determinant < 0;
}

}  // namespace

int InterfaceFigures::add(const VisibleElement& part, bool joinLast) {
    // A new figure takes its host and clip from its first part; parts that join later add only
    // their mesh and transform.
    if (!joinLast || figures_.empty() || figures_.back().host != part.rect) {
        Figure figure;
        figure.host = part.rect;
        figure.clip = part.clip;
        figures_.push_back(std::move(figure));
    }
    figures_.back().parts.push_back(
        {part.figure, elementToPixels(part.mapping) * part.figureToElement});
    return static_cast<int>(figures_.size()) - 1;
}

bool InterfaceFigures::PartState::operator==(const PartState& other) const {
    return sameOwner(mesh, other.mesh) && sameOwner(texture, other.texture) &&
           hasMaterial == other.hasMaterial && color == other.color && lit == other.lit &&
           transparent == other.transparent && doubleSided == other.doubleSided &&
           toPixels == other.toPixels;
}

InterfaceFigures::Source InterfaceFigures::stateOf(const Figure& figure, int width, int height) {
    Source state{width, height, figure.clip, {}};
    state.parts.reserve(figure.parts.size());
    for (const Part& part : figure.parts) {
        PartState& kept = state.parts.emplace_back();
        kept.mesh = part.renderer->mesh();
        kept.toPixels = part.toPixels;
        const Material* material = part.renderer->material().get();
        // Without a material the defaults stay and hasMaterial is false, so gaining one later
        // counts as a change.
        if (!material) continue;
        const SurfaceStyle style = SurfaceStyle::of(*material);
        kept.hasMaterial = true;
        kept.texture = material->texture();
        kept.color = material->color();
        kept.lit = style.lit;
        kept.transparent = style.transparent;
        kept.doubleSided = style.doubleSided;
    }
    return state;
}

void InterfaceFigures::draw(int width, int height, MeshCache& meshes, TextureCache& textures) {
    drawCalls_ = 0;
    if (figures_.empty()) return;
    // Both lists grow together and are not shrunk here, so a slot keeps its image and record when
    // fewer figures are shown for a while.
    while (targets_.size() < figures_.size()) {
        targets_.push_back(std::make_unique<InterfaceFigureImage>());
        kept_.emplace_back();
    }
    // Only the figures that changed since their image was drawn are drawn again.
    std::vector<size_t> changed;
    for (size_t i = 0; i < figures_.size(); ++i) {
        Source now = stateOf(figures_[i], width, height);
        Kept& kept = kept_[i];
        if (kept.valid && kept.from == now) {
            figures_[i].image = kept.image;
            continue;
        }
        // The record stays invalid until the image is really drawn: if the shader is unavailable
        // below, the next draw tries again.
        kept.from = std::move(now);
        kept.valid = false;
        changed.push_back(i);
    }
    if (changed.empty()) return;
    const InterfaceFigureShader* shader = shader_.get();
    if (!shader) return;
    // Draw and read framebuffers can be bound separately, so both are remembered.
    GLint drawFramebuffer = 0, readFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    shader->use();
    for (const size_t i : changed) {
        drawFigure(figures_[i], *targets_[i], width, height, meshes, textures);
        kept_[i].image = figures_[i].image;
        kept_[i].valid = true;
    }
    // These go to fixed values, not to what the caller had set; only the framebuffer bindings are
    // restored. The viewport and the program are not put back.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
}

void InterfaceFigures::drawFigure(Figure& figure, InterfaceFigureImage& target, int width,
                                  int height, MeshCache& meshes, TextureCache& textures) {
    // An early return below leaves texture 0. draw() keeps that result too, so a figure off the
    // screen is not tried again until its state changes.
    figure.image = {};
    FigureBounds bounds;
    struct Drawn {
        const Part* part;
        const MeshCache::Buffers* buffers;
        const Material* material;
    };
    std::vector<Drawn> drawn;
    for (const Part& part : figure.parts) {
        const Material* material = part.renderer->material().get();
        const MeshCache::Buffers* buffers = meshes.buffers(part.renderer->mesh());
        if (!material || !buffers) continue;
        for (const MeshCache::Part& piece : buffers->parts)
            bounds.include(piece.bounds, part.toPixels);
        drawn.push_back({&part, buffers, material});
    }
    if (bounds.empty()) return;
    PixelBox box = PixelBox::around(
        Rectangle::fromCorners({bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}));
    box.cutTo({0, 0, width, height});
    if (figure.clip) box.cutTo(PixelBox::around(*figure.clip));
    if (box.empty()) return;

    // The box is already cut to the screen and the clip, which bounds the image's size: 6 screen
    // pixels make 12 image pixels.
    const int imageWidth = box.width() * kSamples, imageHeight = box.height() * kSamples;
    target.bind(imageWidth, imageHeight);
    glViewport(0, 0, imageWidth, imageHeight);
    // glClear obeys the scissor and the depth mask, so the clear stays within this image's part of
    // the target and needs depth writes on.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, imageWidth, imageHeight);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Straight on, over the figure's pixels, its depth range a little wider than its box.
    const Matrix4 projection = Matrix4::orthographic(
        static_cast<float>(box.left), static_cast<float>(box.right), static_cast<float>(box.bottom),
        static_cast<float>(box.top), bounds.min.z - 1.0f, bounds.max.z + 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Opaque surfaces first; blended ones over them, leaving the depth as it is.
    for (const bool blendedPass : {false, true}) {
        // Colours are premultiplied, hence GL_ONE for the source: half-transparent red (0.5, 0, 0,
        // 0.5) over opaque white gives (1, 0.5, 0.5, 1). Blended parts are drawn in list order,
        // not sorted by depth.
        if (blendedPass) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
        }
        for (const Drawn& item : drawn) {
            const SurfaceStyle style = SurfaceStyle::of(*item.material);
            if (style.transparent != blendedPass) continue;
            if (style.doubleSided) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            }
            const Matrix4& toPixels = item.part->toPixels;
            // A mirroring transform turns the triangles' winding, and without this switch culling
            // would drop the front faces.
            glFrontFace(mirrors(toPixels) ? GL_CW : GL_CCW);
            // draw() has already obtained the shader and made it current, which this call relies
            // on.
            shader_.ifBuilt()->setSurface(projection * toPixels, toPixels, item.material->color(),
                                          style.lit, !style.transparent);
            glBindTexture(GL_TEXTURE_2D, textures.texture(item.material->texture()));
            glBindVertexArray(item.buffers->vertexArray);
            glDrawElements(GL_TRIANGLES, item.buffers->indexCount, item.buffers->indexType(),
                           nullptr);
            ++drawCalls_;
        }
    }
    // The blended pass turned depth writes off.
    glDepthMask(GL_TRUE);
    figure.image.texture = target.colorTexture();
    figure.image.area = {static_cast<float>(box.left), static_cast<float>(box.bottom),
                         static_cast<float>(box.width()), static_cast<float>(box.height())};
    // The share of the target that the image fills: 48 pixels in a target 64 wide give 0.75.
    figure.image.uv = {0, 0, static_cast<float>(imageWidth) / static_cast<float>(target.width()),
                       static_cast<float>(imageHeight) / static_cast<float>(target.height())};
}

}  // namespace platform
