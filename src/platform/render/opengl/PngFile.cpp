#include "platform/render/opengl/PngFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

// The one translation unit that holds stb_image_write's code.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace platform {

std::string writePng(const std::string& path, const FramePixels& pixels) {
    if (pixels.empty()) return "no frame has been drawn yet";
    // Frame rows run bottom to top, image rows top to bottom.
    const size_t stride = static_cast<size_t>(pixels.width) * 4;
    std::vector<uint8_t> rows(pixels.rgba.size());
    for (int y = 0; y < pixels.height; ++y) {
        const uint8_t* from = pixels.rgba.data() + static_cast<size_t>(y) * stride;
        std::copy(from, from + stride,
                  rows.data() + static_cast<size_t>(pixels.height - 1 - y) * stride);
    }
    for (size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    errno = 0;
    if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, rows.data(),
                        static_cast<int>(stride))) {
        return "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
    }
    return "";
}

}  // namespace platform
