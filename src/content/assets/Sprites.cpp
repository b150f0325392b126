// The interface's frames: the raised buttons (rectangular and round), the power bar's frame and
// fill, the translucent panel, the opaque window and the choice frame. A raised control is drawn as
// its drop shadow, a darker lip (the face's shape lowered), the face with a top-to-bottom gradient
// and a soft gloss on its top.
#include "content/assets/Sprites.h"

#include "content/assets/PixelCanvas.h"
#include "content/assets/SignedDistance.h"

namespace content {

namespace {

using namespace drawing;

struct RaisedColours {
    Color faceTop;
    Color faceBottom;
    Color lip;
    float gloss;  // alpha of the gloss at its top
};

// `face(point)` is the face's shape at rest; it is drawn `press` pixels lower, on a lip `lift`
// pixels lower than the resting face. `top` and `bottom` are the face's extent at rest (for the
// gradient); the gloss is `glossShape(point)`, drawn over the pressed face.
template <typename Face, typename Gloss>
void drawRaised(PixelCanvas& canvas, Face face, Gloss glossShape, float top, float bottom,
                float lift, float press, const RaisedColours& colours) {
    const auto lowered = [&](float by) {
        return [&face, by](Vector2 p) { return face(p + Vector2{0, by}); };
    };
    canvas.fillSoft(lowered(lift + 3), rgb(0x000000, 0.25f), 4);
    canvas.fill(lowered(lift), colours.lip);
    canvas.fill(
        lowered(press),
        LinearGradient{{0, top - press}, {0, bottom - press}, colours.faceTop, colours.faceBottom});
    const float glossTop = top - press - 4;
    canvas.fill(
        [&](Vector2 p) {
            return glossShape(p + Vector2{0, press});
        },
        LinearGradient{
            {0, glossTop}, {0, glossTop - 22}, rgb(0xFFFFFF, colours.gloss), rgb(0xFFFFFF, 0.04f)});
}

const RaisedColours kGreen{rgb(0x7CD67F), rgb(0x3FA547), rgb(0x2A7A31), 0.35f};
const RaisedColours kGreenPressed{rgb(0x5FBF63), rgb(0x36913D), rgb(0x2A7A31), 0.2f};
const RaisedColours kBlue{rgb(0x5CCBFA), rgb(0x1E88D8), rgb(0x14589A), 0.35f};

platform::SpriteHandle drawButton(const char* name, float press, const RaisedColours& colours) {
    PixelCanvas canvas(256, 96);
    const auto face = [](Vector2 p) { return roundedBox(p, {128, 52}, {120, 38}, 28); };
    const auto gloss = [](Vector2 p) { return roundedBox(p, {128, 76}, {106, 9}, 9); };
    drawRaised(canvas, face, gloss, 90, 14, 7, press, colours);
    return canvas.toSprite(name);
}

// The dark rounded panel with a faint light rim; `opacity` of its face.
platform::SpriteHandle drawPanel(const char* name, float opacity, float rim) {
    PixelCanvas canvas(256, 256);
    const auto panel = [](Vector2 p) { return roundedBox(p, {128, 128}, {126, 126}, 32); };
    canvas.fill(panel,
                LinearGradient{{0, 254}, {0, 2}, rgb(0x2A3646, opacity), rgb(0x161D27, opacity)});
    canvas.fill([&](Vector2 p) { return outline(panel(p) + 1.0f, 1.0f); }, rgb(0xFFFFFF, rim));
    return canvas.toSprite(name);
}

// A gold frame `width` x `height` pixels with 12 pixels of room for its glow on every side.
platform::SpriteHandle drawFrame(const char* name, int width, int height) {
    PixelCanvas canvas(width, height);
    const Vector2 centre = canvas.centre();
    const Vector2 half = centre - Vector2{12, 12};
    const auto frame = [&](Vector2 p) { return roundedBox(p, centre, half, 22); };
    const auto line = [&](Vector2 p) { return outline(frame(p), 3); };
    canvas.fillSoft(line, rgb(0xFFC93C, 0.55f), 8);
    const float top = static_cast<float>(height) - 12;
    canvas.fill(line, LinearGradient{{0, top}, {0, 12}, rgb(0xFFE082), rgb(0xF5A623)});
    return canvas.toSprite(name);
}

}  // namespace

platform::SpriteHandle makeButton() {
    return drawButton("button", 0, kGreen);
}

platform::SpriteHandle makePressedButton() {
    return drawButton("button_pressed", 5, kGreenPressed);
}

platform::SpriteHandle makeRoundButton() {
    PixelCanvas canvas(128, 128);
    const auto face = [](Vector2 p) { return circle(p, {64, 68}, 54); };
    const auto gloss = [](Vector2 p) { return ellipse(p, {64, 98}, {34, 15}); };
    drawRaised(canvas, face, gloss, 122, 14, 6, 0, kBlue);
    return canvas.toSprite("round_button");
}

platform::SpriteHandle makePowerBarFrame() {
    PixelCanvas canvas(256, 64);
    const auto outer = [](Vector2 p) { return roundedBox(p, {128, 32}, {126, 30}, 30); };
    canvas.fill(outer, LinearGradient{{0, 62}, {0, 2}, rgb(0x2B3A4C, 0.85f), rgb(0x151C26, 0.85f)});
    canvas.fill([&](Vector2 p) { return outline(outer(p) + 1.5f, 1.5f); }, rgb(0xFFFFFF, 0.85f));
    // The track under the fill, a little darker at its top as if sunk into the frame.
    const auto track = [](Vector2 p) { return roundedBox(p, {128, 32}, {120, 24}, 24); };
    canvas.fill(track, LinearGradient{{0, 56}, {0, 8}, rgb(0x000000, 0.55f), rgb(0x000000, 0.3f)});
    return canvas.toSprite("power_bar_frame");
}

platform::SpriteHandle makePowerBarFill() {
    PixelCanvas canvas(240, 48);
    const auto bar = [](Vector2 p) { return roundedBox(p, {120, 24}, {119.5f, 23.5f}, 23.5f); };
    // Green at low power, yellow in the middle, red at full.
    const auto heat = [](Vector2 p) {
        const float t = p.x / 240.0f;
        return t < 0.5f ? Color::lerp(rgb(0x43C44B), rgb(0xFDD835), t * 2.0f)
                        : Color::lerp(rgb(0xFDD835), rgb(0xE53935), t * 2.0f - 1.0f);
    };
    canvas.fill(bar, heat);
    canvas.fill(
        [](Vector2 p) {
            return roundedBox(p, {120, 35}, {108, 7}, 7);
        },
        LinearGradient{{0, 42}, {0, 28}, rgb(0xFFFFFF, 0.45f), rgb(0xFFFFFF, 0.08f)});
    return canvas.toSprite("power_bar_fill");
}

platform::SpriteHandle makePanel() {
    return drawPanel("panel", 0.82f, 0.16f);
}

platform::SpriteHandle makeWindow() {
    return drawPanel("window", 1.0f, 0.22f);
}

platform::SpriteHandle makeFrame() {
    return drawFrame("frame", 192, 256);
}

platform::SpriteHandle makeWideFrame() {
    return drawFrame("frame_wide", 256, 176);
}

}  // namespace content
