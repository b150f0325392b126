/*
 * Copies the frame's pixels, makes each one opaque and passes them to the PNG writer, turning a
 * failure into a message.
 */
#include "platform/render/opengl/PngFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/render/PngWriter.h"

namespace platform {

std::string writePng(const std::string& path, const FramePixels& pixels) {
    if (pixels.empty()) return "no frame has been drawn yet";
    std::vector<uint8_t> opaque = pixels.rgba;
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    // Cleared so that an older error is not given as the reason.
    errno = 0;
    if (!writePng(path, pixels.width, pixels.height, opaque)) {
        return "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : "");
    }
    return "";
}

}  // namespace platform
