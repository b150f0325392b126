// web_icons FOLDER: draws the web page's icons (a golf ball at rest before a flag on a green)
// with the game's own sprite drawing, at the sizes a phone's home screen asks for, as
// FOLDER/icon-SIZE.png. The whole picture keeps to the middle four fifths, so that a phone may
// cut it to a circle or a rounded square ("maskable").
#include <cstdio>
#include <string>

#include "content/assets/PixelCanvas.h"
#include "content/assets/SignedDistance.h"
#include "platform/render/PngWriter.h"

namespace {

using namespace content::drawing;

PixelCanvas drawIcon(int size) {
    PixelCanvas canvas(size, size);
    const float s = static_cast<float>(size);
    const Vector2 whole{s * 0.5f, s * 0.5f};
    // Sky over a green, edge to edge.
    canvas.fill(
        [&](Vector2 p) {
            return roundedBox(p, whole, {s * 0.5f, s * 0.5f}, 0.0f);
        },
        LinearGradient{{0, s}, {0, s * 0.35f}, rgb(0x7fc8f8), rgb(0xd8f0ff)});
    canvas.fill(
        [&](Vector2 p) {
            return ellipse(p, {s * 0.5f, s * 0.05f}, {s * 0.95f, s * 0.42f});
        },
        LinearGradient{{0, s * 0.45f}, {0, 0}, rgb(0x5cb85c), rgb(0x2e7d32)});
    // The flag: a pole and a red pennant.
    canvas.fill(
        [&](Vector2 p) {
            return capsule(p, {s * 0.62f, s * 0.30f}, {s * 0.62f, s * 0.82f}, s * 0.012f);
        },
        rgb(0xf5f5f5));
    const Vector2 pennant[] = {
        {s * 0.62f, s * 0.82f}, {s * 0.80f, s * 0.75f}, {s * 0.62f, s * 0.68f}};
    canvas.fill([&](Vector2 p) { return polygon(p, pennant); }, rgb(0xe53935));
    // The ball with its shadow and a few dimples.
    const Vector2 ball{s * 0.40f, s * 0.33f};
    const float radius = s * 0.16f;
    canvas.fillSoft(
        [&](Vector2 p) {
            return ellipse(p, {ball.x + radius * 0.25f, ball.y - radius * 0.95f},
                           {radius * 1.05f, radius * 0.3f});
        },
        rgb(0x1b5e20, 0.6f), s * 0.02f);
    canvas.fill([&](Vector2 p) { return circle(p, ball, radius); },
                RadialGradient{{ball.x - radius * 0.35f, ball.y + radius * 0.35f},
                               radius * 1.4f,
                               rgb(0xffffff),
                               rgb(0xc9ccd1)});
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const Vector2 dimple{ball.x + column * radius * 0.45f + row * radius * 0.2f,
                                 ball.y + row * radius * 0.45f};
            canvas.fill([&](Vector2 p) { return circle(p, dimple, radius * 0.09f); },
                        rgb(0xa0a4ab, 0.7f));
        }
    }
    return canvas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_icons FOLDER\n");
        return 2;
    }
    for (int size : {192, 512}) {
        const PixelCanvas canvas = drawIcon(size);
        const std::string path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
        if (!platform::writePng(path, size, size, canvas.toRgba8())) {
            std::fprintf(stderr, "web_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
