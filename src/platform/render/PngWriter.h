// Writes RGBA8 pixels as a PNG file. The pixels come rows bottom to top, as sprites, textures and
// frame read-backs hold them; the file gets them top to bottom as images are stored.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// False when the size does not match the pixels (width * height * 4 bytes) or the file cannot be
// written.
bool writePng(const std::string& path, int width, int height, std::span<const uint8_t> rgba);

}  // namespace platform
