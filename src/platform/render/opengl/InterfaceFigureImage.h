// The image that one interface figure is drawn into: a colour texture with a depth buffer of its
// own, kept from frame to frame. It only ever grows, in steps, so that a figure whose outline
// changes as it moves does not remake it every frame; a frame uses its lower-left part.
//
// The colour is stored red-green-blue-alpha, as sprites are. (A texture in the window surfaces'
// layout, as frame targets use, loses its alpha when Mesa's software rasteriser lays it over a
// frame without depth buffer on its fast path.)
#pragma once

namespace platform {

class InterfaceFigureImage {
  public:
    InterfaceFigureImage() = default;
    ~InterfaceFigureImage();
    InterfaceFigureImage(const InterfaceFigureImage&) = delete;
    InterfaceFigureImage& operator=(const InterfaceFigureImage&) = delete;

    // Binds the framebuffer for drawing, grown first to hold at least width x height pixels.
    void bind(int width, int height);
    unsigned colorTexture() const { return color_; }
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
