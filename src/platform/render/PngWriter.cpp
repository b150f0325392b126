// Writes RGBA8 pixels as a PNG file through stb_image_write; the one file that compiles its
// implementation (with internal linkage, so no other library's copy can clash with it).
#include "platform/render/PngWriter.h"

#include <algorithm>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

bool writePng(const std::string& path, int width, int height, std::span<const uint8_t> rgba) {
    if (width <= 0 || height <= 0) return false;
    const size_t stride = static_cast<size_t>(width) * 4;
    if (rgba.size() != stride * static_cast<size_t>(height)) return false;
    // Top row first, without touching stb's global flip switch.
    std::vector<uint8_t> flipped(rgba.size());
    for (int row = 0; row < height; ++row) {
        const auto source = rgba.subspan(static_cast<size_t>(height - 1 - row) * stride, stride);
        std::copy(source.begin(), source.end(),
                  flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * stride));
    }
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(),
                          static_cast<int>(stride)) != 0;
}

}  // namespace platform
