// The screen the game draws to, in real pixels. Headless runs use the 1280 x 720 reference screen,
// on which the interface is laid out; the window host sets the window's size.
#pragma once

namespace platform {

class Screen {
  public:
    static constexpr int kReferenceWidth = 1280;
    static constexpr int kReferenceHeight = 720;

    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Sizes below one pixel are taken as one.
    static void setSize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

  private:
    static inline int width_ = kReferenceWidth;
    static inline int height_ = kReferenceHeight;
};

}  // namespace platform
