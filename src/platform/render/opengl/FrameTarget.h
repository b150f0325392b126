// The framebuffer every frame is drawn into: a colour and a depth buffer of the screen's size,
// kept until the next frame. The window shows it by a copy (present), and the pixels of the last
// drawn frame can be read back at any time, for screenshots and tests, even after the window has
// swapped its own buffers.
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

    // Binds the framebuffer for drawing, made or remade at this size.
    void bind(int width, int height);
    // Copies the frame onto the default framebuffer (the window's back buffer) of that size,
    // stretched if the window's size has just changed.
    void present(int width, int height) const;
    // The last drawn frame; empty before the first.
    FramePixels read() const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void release();

    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
