// A framebuffer that frames are drawn into: a colour texture (and, when asked, a depth buffer),
// kept until the next frame. The frame's own target has the screen's size; the window shows it by
// a copy (present), and the pixels of the last drawn frame can be read back at any time, for
// screenshots and tests, even after the window has swapped its own buffers. A smaller target
// holds the 3D world when it is drawn at a reduced size; its colour texture is then stretched
// onto the frame's target.
//
// On desktop OpenGL the colour is stored blue-green-red-alpha, the layout of window surfaces,
// which Mesa's software rasteriser copies and filters on a fast path of its own when the target
// has no depth buffer; OpenGL ES 3.0 has no such texture format and keeps red-green-blue-alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// RGBA8 pixels, rows from bottom to top, as OpenGL reads them.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // Red, green, blue and alpha of one pixel, x to the right and y up from the bottom row.
    const uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the framebuffer for drawing, made or remade at this size, with a depth buffer or
    // without.
    void bind(int width, int height, bool depth);
    // Binds, for drawing that reads and writes no depth, the same colour texture without the depth
    // buffer (the last bind's size). Mesa's software rasteriser draws the interface over a
    // full-size world in about a third less time so, though the interface neither tests nor
    // writes depth.
    void bindColorOnly();
    // Copies the frame onto the default framebuffer (the window's back buffer) of that size,
    // stretched if the window's size has just changed.
    void present(int width, int height) const;
    // The last drawn frame; empty before the first.
    FramePixels read() const;
    // The colour texture (0 before the first bind).
    unsigned colorTexture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void release();

    unsigned framebuffer_ = 0;
    // The colour texture alone, made the first time it is bound when the target has depth.
    unsigned colorOnlyFramebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool hasDepth_ = false;
};

}  // namespace platform
