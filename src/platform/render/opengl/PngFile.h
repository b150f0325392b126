// Writes frame pixels as a PNG file (with stb_image_write), top row first as image files have it.
#pragma once

#include <string>

#include "platform/render/opengl/FrameTarget.h"

namespace platform {

// Empty on success; otherwise a one-line reason. The alpha channel is written opaque: a frame
// is what the player sees, not a picture to lay over another.
std::string writePng(const std::string& path, const FramePixels& pixels);

}  // namespace platform
