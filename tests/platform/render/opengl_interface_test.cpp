// The OpenGL backend's drawing of the interface, rendered offscreen: filled images show their fill
// in the right pixels (horizontal, vertical and radial, from each origin, with the sprite's
// texture coordinates kept), a panel over the whole window covers the scene behind it, canvas
// groups fade what is under them, masks cut their children, text draws inside its rectangle, and
// the last frame is written as a PNG the right way up. A plain opaque panel over the whole screen
// hides what lies below it and nothing else, sprites drawn far below their size are still read
// through their mip levels and show their texels at their size on whole pixels, a panel whose plain
// middle is drawn apart looks as its texture does, and a 3D figure's image is kept while the figure
// rests and drawn again as soon as anything of it changes.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/render/OffscreenRendering.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

using OpenGLInterfaceTest = OffscreenRendering;
using Fill = Image::FillMethod;
using Origin = Image::FillOrigin;

// A sprite of two halves: red on the left, blue on the right.
SpriteHandle twoHalves() {
    // Four bytes per pixel, red, green, blue, alpha, so 2 x 1 pixels take eight bytes. With a
    // single row, the order of rows cannot matter.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "halves";
    sprite->pixelWidth = 2;
    sprite->pixelHeight = 1;
    sprite->pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    return sprite;
}

using Texel = std::array<uint8_t, 4>;
constexpr int kSpriteTexels = 64;

// A sprite of kSpriteTexels x kSpriteTexels, each texel given by its column and row (from the
// bottom).
SpriteHandle squareSprite(const char* name, const std::function<Texel(int, int)>& texelAt) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->pixelWidth = sprite->pixelHeight = kSpriteTexels;
    for (int y = 0; y < kSpriteTexels; ++y) {
        for (int x = 0; x < kSpriteTexels; ++x) {
            const Texel texel = texelAt(x, y);
            sprite->pixels.insert(sprite->pixels.end(), texel.begin(), texel.end());
        }
    }
    return sprite;
}

// A checkerboard of single black and white texels, black at the bottom left.
SpriteHandle checkerSprite() {
    return squareSprite("checker", [](int x, int y) {
        const uint8_t level = (x + y) % 2 ? 255 : 0;
        return Texel{level, level, level, 255};
    });
}

// The screen point at fractions of an element's screen rectangle.
Vector2 inside(const Image& image, float fx, float fy) {
    // The result is in window pixels from the bottom left, as pixelAt expects. The window is half
    // the reference size, so a centred 400 x 200 image covers x 220 to 420 and y 130 to 230, and
    // (0.3, 0.5) gives (280, 180). Fractions are not clamped to the image.
    const Rectangle area = image.rect().screenRect();
    return {area.x + fx * area.width, area.y + fy * area.height};
}

TEST_F(OpenGLInterfaceTest, AFilledImageShowsItsFillInTheRightPixels) {
    struct FillCase {
        const char* name;
        Fill method;
        Origin origin;
        bool clockwise;
        float amount;
        Vector2 filled;  // fractions of the image's rectangle
        Vector2 empty;
    };
    // Radial fills sweep around the image's centre, starting at the origin's side. Clockwise from
    // the bottom goes towards the left, so a quarter fills the lower left; the other way it fills
    // the lower right. Clockwise from the left at 0.9 covers 324 degrees and leaves a 36 degree
    // gap just below the left side, where (0.1, 0.45) lies.
    const FillCase cases[] = {
        {"half from the left",
         Fill::Horizontal,
         Origin::Left,
         true,
         0.5f,
         {0.3f, 0.5f},
         {0.7f, 0.5f}},
        {"a third from the right",
         Fill::Horizontal,
         Origin::Right,
         true,
         0.3f,
         {0.9f, 0.5f},
         {0.6f, 0.5f}},
        {"a quarter from the bottom",
         Fill::Vertical,
         Origin::Bottom,
         true,
         0.25f,
         {0.5f, 0.1f},
         {0.5f, 0.4f}},
        {"half from the top", Fill::Vertical, Origin::Top, true, 0.5f, {0.5f, 0.8f}, {0.5f, 0.2f}},
        {"a clockwise quarter from the bottom",
         Fill::Radial,
         Origin::Bottom,
         true,
         0.25f,
         {0.25f, 0.25f},
         {0.75f, 0.25f}},
        {"the same the other way",
         Fill::Radial,
         Origin::Bottom,
         false,
         0.25f,
         {0.75f, 0.25f},
         {0.25f, 0.25f}},
        {"half anticlockwise from the top",
         Fill::Radial,
         Origin::Top,
         false,
         0.5f,
         {0.2f, 0.6f},
         {0.8f, 0.6f}},
        {"nearly all clockwise from the left",
         Fill::Radial,
         Origin::Left,
         true,
         0.9f,
         {0.9f, 0.1f},
         {0.1f, 0.45f}},
        {"nothing", Fill::Horizontal, Origin::Left, true, 0.0f, {-1, -1}, {0.5f, 0.5f}},
    };
    // There is no camera in this test, so whatever the bar leaves empty is expected to be black.
    SceneObject& canvas = addCanvas();
    Image& bar = addImage(canvas, "PowerBar", {0, 0}, {400, 200}, {1, 0.8f, 0, 1});
    bar.setType(Image::Type::Filled);
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One image serves all the cases. Every fill setting is written each time, so nothing
        // carries over from the case before, and draw() then renders a new frame with them.
        bar.setFillMethod(c.method);
        bar.setFillOrigin(c.origin);
        bar.setFillClockwise(c.clockwise);
        bar.setFillAmount(c.amount);
        const FramePixels frame = draw();
        // A negative x marks a case with no filled pixel to look at. At amount 0 only the empty
        // point is checked.
        if (c.filled.x >= 0) {
            EXPECT_TRUE(near(pixelAt(frame, inside(bar, c.filled.x, c.filled.y)), {1, 0.8f, 0, 1}))
                << "filled";
        }
        EXPECT_TRUE(near(pixelAt(frame, inside(bar, c.empty.x, c.empty.y)), Color::black()))
            << "empty";
    }

    // The fill cuts the sprite, it does not squeeze it: three quarters of a red-and-blue sprite
    // still show blue at 60 % of the way across.
    bar.setColor(Color::white());
    bar.setSprite(twoHalves());
    bar.setFillMethod(Fill::Horizontal);
    bar.setFillOrigin(Origin::Left);
    bar.setFillAmount(0.75f);
    const FramePixels frame = draw();
    // 0.65 is right of the sprite's middle and still inside the 0.75 fill, while 0.9 below is past
    // its end. The limit is looser here because the point is close to where red meets blue: under
    // linear filtering blue would be (0.65 - 0.25) / 0.5 = 0.8.
    EXPECT_GT(pixelAt(frame, inside(bar, 0.65f, 0.5f)).b, 0.6f);
    EXPECT_GT(pixelAt(frame, inside(bar, 0.1f, 0.5f)).r, 0.9f);
    EXPECT_TRUE(near(pixelAt(frame, inside(bar, 0.9f, 0.5f)), Color::black()));
    // A simple image ignores the fill amount.
    bar.setType(Image::Type::Simple);
    // The amount is still 0.75, and this same point was black in the frame before.
    EXPECT_GT(pixelAt(draw(), inside(bar, 0.9f, 0.5f)).b, 0.9f);
}

TEST_F(OpenGLInterfaceTest, AWindowCoveringPanelCoversTheSceneAndGroupsFadeIt) {
    Camera& camera = addCamera({0, 2, -8}, {0, 0, 0});
    camera.setClearMode(CameraClear::SolidColor);
    camera.setBackgroundColor({0.1f, 0.6f, 0.9f, 1});
    addBox("Box", {0, 0, 0}, {3, 3, 3}, {0.9f, 0.3f, 0.1f, 1});
    // Taken before any canvas exists. The later checks use it as the picture of what lies behind
    // the panel.
    const FramePixels scene = draw();

    SceneObject& canvas = addCanvas();
    SceneObject& pause = engine().createObject("PauseWindow", &canvas.node());
    UiRect::of(pause).stretchToParent();
    // The group sits on the same object as the image, so its alpha has to fade that object's own
    // graphic too.
    auto& group = pause.addComponent<CanvasGroup>();
    const Color panel{0.2f, 0.25f, 0.3f, 1};
    Image& cover = pause.addComponent<Image>();
    cover.setColor(panel);
    const FramePixels covered = draw();
    // Every seventh pixel each way gives 92 x 52 = 4784 samples. Those that differ from the panel
    // in the bare scene are counted, because a scene already of that colour would make the cover
    // check pass without proving anything. ASSERT stops at the first uncovered pixel instead of
    // reporting thousands.
    int differing = 0;
    for (int y = 0; y < kHeight; y += 7) {
        for (int x = 0; x < kWidth; x += 7) {
            const Vector2 point{static_cast<float>(x), static_cast<float>(y)};
            if (!near(pixelAt(scene, point), panel, 0.02f)) ++differing;
            ASSERT_TRUE(near(pixelAt(covered, point), panel, 0.01f)) << x << ", " << y;
        }
    }
    EXPECT_GT(differing, 1000) << "the scene behind was not already the panel's colour";

    group.setAlpha(0.5f);
    const Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    const Color behind = pixelAt(scene, middle);
    // The mix is expected in the values read back from the frame: a red of 0.6 behind the panel's
    // 0.2 would give 0.4.
    const Color half = Color::lerp(behind, panel, 0.5f);
    EXPECT_TRUE(near(pixelAt(draw(), middle), half, 0.02f)) << "half the panel over the box";
    // The group's alpha stays at 0.5, so the scene must come back in full and not dimmed.
    cover.setEnabled(false);
    EXPECT_TRUE(near(pixelAt(draw(), middle), behind, 0.01f)) << "a disabled image draws nothing";
}

TEST_F(OpenGLInterfaceTest, MasksCutTheirChildrenAndTextStaysInItsRectangle) {
    SceneObject& canvas = addCanvas();
    Image& window = addImage(canvas, "Viewport", {0, 0}, {400, 200}, {0.2f, 0.2f, 0.2f, 1});
    auto& mask = window.object().addComponent<Mask>();
    // Wider than its mask but less tall. In pixels the content covers x 120 to 520 and y 155 to
    // 205, the mask x 220 to 420 and y 130 to 230. So (140, 180) is cut off, and (320, 220) shows
    // only the mask's own graphic.
    Image& content = addImage(window.object(), "Content", {0, 0}, {800, 100}, {1, 0, 0, 1});
    FramePixels frame = draw();
    EXPECT_TRUE(near(pixelAt(frame, inside(window, 0.9f, 0.5f)), {1, 0, 0, 1}));
    EXPECT_TRUE(near(pixelAt(frame, inside(content, 0.05f, 0.5f)), Color::black()))
        << "cut off outside the mask";
    EXPECT_TRUE(near(pixelAt(frame, inside(window, 0.5f, 0.9f)), {0.2f, 0.2f, 0.2f, 1}));
    mask.setShowMaskGraphic(false);
    EXPECT_TRUE(near(pixelAt(draw(), inside(window, 0.5f, 0.9f)), Color::black()))
        << "the mask's own graphic hidden";
    // The count below goes by the red channel, so the red content would be taken for letters
    // outside the text's rectangle.
    content.setEnabled(false);

    // A child of the canvas and not of the mask, which would cut it off: its rectangle covers y
    // 285 to 325 in pixels, above the mask's top at 230.
    SceneObject& label = engine().createObject("ShotText", &canvas.node());
    UiRect& area = UiRect::of(label);
    area.setAnchoredPosition({0, 250});
    area.setSizeDelta({600, 80});
    auto& text = label.addComponent<Text>("Shot 1 of 5: 228 yards");
    text.setFontSize(40);
    text.setAlignment(TextAlignment::MiddleCenter);
    frame = draw();
    const Rectangle box = area.screenRect();
    int inked = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Only pixels with at least half red count as ink, which passes over faint edges. No
            // colour is set on the text, so this relies on its default being light.
            if (frame.at(x, y)[0] < 128) continue;
            // Tests the pixel's centre, so a pixel on the border belongs to the side that holds
            // its centre.
            const Vector2 point{x + 0.5f, y + 0.5f};
            box.contains(point) ? ++inked : ++outside;
        }
    }
    EXPECT_GT(inked, 300) << "the letters are drawn";
    EXPECT_EQ(outside, 0);
}

TEST_F(OpenGLInterfaceTest, APanelOverTheWholeScreenHidesWhatIsBelowItAndNothingElse) {
    Camera& camera = addCamera({0, 2, -8}, {0, 0, 0});
    camera.setClearMode(CameraClear::SolidColor);
    const Color sky{0.1f, 0.6f, 0.9f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    const Color grey{0.2f, 0.25f, 0.3f, 1};
    camera.setBackgroundColor(sky);
    SceneObject& canvas = addCanvas();
    Image& below = addImage(canvas, "Below", {-300, 0}, {200, 200}, red);
    Image& frame = addImage(canvas, "Frame", {0, 0}, {1280, 720}, Color::white());
    frame.setEnabled(false);
    Image& cover = addImage(frame.object(), "Cover", {0, 0}, {1280, 720}, grey);
    Image& above = addImage(canvas, "Above", {300, 0}, {200, 200}, green);
    const Vector2 topLeft{4, kHeight - 4.0f}, topRight{kWidth - 4.0f, kHeight - 4.0f};
    const Vector2 rightEdge{kWidth - 4.0f, kHeight / 2.0f};

    struct Case {
        const char* name;
        std::function<void()> change;
        Color atBelow, atTopLeft, atTopRight, atRightEdge;
    };
    const Case cases[] = {
        {"plain and opaque", [] {}, grey, grey, grey, grey},
        {"see-through",
         [&] {
             cover.setColor({grey.r, grey.g, grey.b, 0.5f});
         },
         Color::lerp(red, grey, 0.5f), Color::lerp(sky, grey, 0.5f), Color::lerp(sky, grey, 0.5f),
         Color::lerp(sky, grey, 0.5f)},
        {"a sprite's own picture",
         [&] {
             cover.setColor(Color::white());
             cover.setSprite(twoHalves());
         },
         red,
         red,
         {0, 0, 1, 1},
         {0, 0, 1, 1}},
        {"short of the right edge",
         [&] {
             UiRect::of(cover.object()).setAnchoredPosition({-20, 0});
             UiRect::of(cover.object()).setSizeDelta({1240, 720});
         },
         grey, grey, sky, sky},
        {"cut by a mask below the top",
         [&] {
             frame.setEnabled(true);
             frame.object().addComponent<Mask>().setShowMaskGraphic(false);
             UiRect::of(frame.object()).setAnchoredPosition({0, -60});
             UiRect::of(frame.object()).setSizeDelta({1280, 600});
             // The panel itself still over the whole screen.
             UiRect::of(cover.object()).setAnchoredPosition({0, 60});
         },
         grey, sky, sky, grey},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.change();
        const FramePixels drawn = draw();
        EXPECT_TRUE(near(pixelAt(drawn, inside(below, 0.5f, 0.5f)), test.atBelow, 0.05f))
            << "below";
        EXPECT_TRUE(near(pixelAt(drawn, inside(above, 0.5f, 0.5f)), green, 0.05f)) << "above";
        EXPECT_TRUE(near(pixelAt(drawn, topLeft), test.atTopLeft, 0.05f)) << "top left";
        EXPECT_TRUE(near(pixelAt(drawn, topRight), test.atTopRight, 0.05f)) << "top right";
        EXPECT_TRUE(near(pixelAt(drawn, rightEdge), test.atRightEdge, 0.05f)) << "right edge";
        // Back to a plain opaque panel over the whole screen (the mask comes last).
        UiRect::of(cover.object()).setAnchoredPosition({0, 0});
        UiRect::of(cover.object()).setSizeDelta({1280, 720});
        cover.setSprite(nullptr);
        cover.setColor(grey);
    }
}

TEST_F(OpenGLInterfaceTest, ASpriteIsAveragedFarBelowItsSizeAndShowsItsTexelsAtIt) {
    // A checkerboard of single black and white texels. Read through its mip levels, any part of
    // it drawn at a sixth of its size is an even grey; read from its first level alone, it would
    // show scattered black and white. At its size (a texel to a pixel) on whole pixels each pixel
    // is its texel exactly; half a pixel off, every pixel's centre lies between four texels, which
    // filtering averages to grey again.
    const SpriteHandle checker = checkerSprite();
    struct Case {
        const char* name;
        Vector2 size, position;  // on the reference canvas, twice the screen's pixels
        bool texels;             // each pixel its texel; else grey
    };
    constexpr float kAtItsSize = 2 * kSpriteTexels;
    const Case cases[] = {
        {"far below it both ways", {20, 20}, {0, 0}, false},
        {"far below it one way, the other nearly at it", {120, 20}, {0, 0}, false},
        {"at it on whole pixels", {kAtItsSize, kAtItsSize}, {0, 0}, true},
        {"at it half a pixel off both ways", {kAtItsSize, kAtItsSize}, {1, 1}, false}};
    SceneObject& canvas = addCanvas();
    Image& image = addImage(canvas, "Checker", {0, 0}, {20, 20}, Color::white());
    image.setSprite(checker);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UiRect::of(image.object()).setSizeDelta(test.size);
        UiRect::of(image.object()).setAnchoredPosition(test.position);
        const FramePixels frame = draw();
        const Rectangle area = image.rect().screenRect();
        const auto left = static_cast<int>(std::ceil(area.x));
        const auto bottom = static_cast<int>(std::ceil(area.y));
        for (int y = bottom + 1; y < static_cast<int>(area.y + area.height) - 1; ++y) {
            for (int x = left + 1; x < static_cast<int>(area.x + area.width) - 1; ++x) {
                if (test.texels) {
                    const uint8_t level = (x - left + y - bottom) % 2 ? 255 : 0;
                    ASSERT_EQ(frame.at(x, y)[0], level) << x << ", " << y;
                } else {
                    ASSERT_TRUE(near(pixelAt(frame, {x + 0.5f, y + 0.5f}),
                                     Color{0.5f, 0.5f, 0.5f, 1}, 0.12f))
                        << x << ", " << y;
                }
            }
        }
    }
}

// A 64 x 64 sprite: a clear border, a red rim, and inside it rows of one colour each, running
// evenly from `bottom` to `top` (or in one step halfway up); its corners cut off, as a rounded
// panel's are.
SpriteHandle panelSprite(const Texel& bottom, const Texel& top, bool step = false) {
    return squareSprite("panel", [&](int x, int y) {
        const int last = kSpriteTexels - 1;
        const int edge = std::min({x, y, last - x, last - y});
        const int corner = std::min(x, last - x) + std::min(y, last - y);
        Texel texel{0, 0, 0, 0};
        if (edge >= 4 && corner >= 12) {
            const int rise = step ? (y < kSpriteTexels / 2 ? 0 : last) : y;
            for (size_t c = 0; c < 4; ++c)
                texel[c] = static_cast<uint8_t>(bottom[c] + (top[c] - bottom[c]) * rise / last);
        } else if (edge >= 2 && corner >= 10) {
            texel = {230, 40, 30, 255};
        }
        return texel;
    });
}

TEST_F(OpenGLInterfaceTest, APanelsPlainMiddleLooksAsItsSpriteDoesAtEverySize) {
    // The same sprite beside itself as a filled image all but full, which is always drawn from
    // its texture alone: every pixel of the two must match.
    Camera& camera = addCamera({0, 2, -8}, {0, 0, 0});
    camera.setClearMode(CameraClear::SolidColor);
    camera.setBackgroundColor({0.1f, 0.6f, 0.9f, 1});
    struct Case {
        const char* name;
        SpriteHandle sprite;
        Vector2 size;  // on the reference canvas, twice the screen's pixels
        Color tint;
    };
    const SpriteHandle face = panelSprite({20, 40, 60, 210}, {120, 150, 170, 210});
    const SpriteHandle frame = panelSprite({0, 0, 0, 0}, {0, 0, 0, 0});
    const Case cases[] = {
        {"at its size", face, {128, 128}, Color::white()},
        {"three times its size", face, {384, 384}, Color::white()},
        {"squeezed into a bar", face, {400, 28}, Color::white()},
        {"at a fifth of its size", face, {24, 24}, Color::white()},
        {"tinted", face, {200, 120}, {1, 0.5f, 0.8f, 0.6f}},
        {"a frame with a clear middle", frame, {256, 200}, Color::white()},
        {"a face in two halves",
         panelSprite({20, 40, 60, 210}, {120, 150, 170, 210}, true),
         {256, 200},
         Color::white()},
    };
    SceneObject& canvas = addCanvas();
    Image& simple = addImage(canvas, "Simple", {-200, 0}, {128, 128}, Color::white());
    Image& filled = addImage(canvas, "Filled", {200, 0}, {128, 128}, Color::white());
    filled.setType(Image::Type::Filled);
    filled.setFillMethod(Fill::Horizontal);
    filled.setFillOrigin(Origin::Left);
    filled.setFillAmount(0.99999f);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (Image* image : {&simple, &filled}) {
            image->setSprite(test.sprite);
            image->setColor(test.tint);
            UiRect::of(image->object()).setSizeDelta(test.size);
        }
        const FramePixels drawn = draw();
        const Rectangle left = simple.rect().screenRect();
        const int offset = static_cast<int>(filled.rect().screenRect().x - left.x);
        int worst = 0;
        for (int y = static_cast<int>(left.y); y < static_cast<int>(left.y + left.height); ++y) {
            for (int x = static_cast<int>(left.x); x < static_cast<int>(left.x + left.width) - 1;
                 ++x) {
                for (int c = 0; c < 3; ++c)
                    worst =
                        std::max(worst, std::abs(drawn.at(x, y)[c] - drawn.at(x + offset, y)[c]));
            }
        }
        EXPECT_LE(worst, 3) << "levels apart at most";
    }
}

TEST_F(OpenGLInterfaceTest, AFiguresImageIsKeptWhileItRestsAndRedrawnWhenItChanges) {
    SceneObject& canvas = addCanvas();
    Image& window = addImage(canvas, "Window", {0, 0}, {400, 300}, {0.2f, 0.2f, 0.2f, 1});
    SceneObject& figure = engine().createObject("Figure", &window.object().node());
    figure.node().setLocalScale({100, 100, 100});
    auto& mesh = figure.addComponent<MeshRenderer>();
    mesh.setMesh(boxMesh({1, 1, 1}));
    const MaterialHandle material = colored("Figure", {0.9f, 0.15f, 0.1f, 1});
    mesh.setMaterial(material);
    const Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    const auto reddish = [](Color c) { return c.r > c.g + 0.2f && c.r > c.b + 0.2f; };
    const auto greenish = [](Color c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };

    ASSERT_TRUE(reddish(pixelAt(draw(), middle)));
    const int drawing = renderer().lastDrawCalls().interface;
    ASSERT_TRUE(reddish(pixelAt(draw(), middle))) << "the kept image is laid over the window";
    const int resting = renderer().lastDrawCalls().interface;
    EXPECT_EQ(resting, drawing - 1) << "the box is not drawn again";

    // Where the box's first size covers and a smaller one would not.
    const Vector2 offMiddle{middle.x + 15, middle.y};
    const auto dark = [](Color c) { return c.r < 0.3f && c.g < 0.3f; };
    struct Case {
        const char* name;
        std::function<void()> change;
        Vector2 at;
        std::function<bool(Color)> there;
    };
    const Case cases[] = {
        {"its colour",
         [&] {
             material->setColor({0.1f, 0.9f, 0.15f, 1});
         },
         middle, greenish},
        {"its place",
         [&] {
             figure.node().setLocalPosition({150, 0, 0});
         },
         middle, dark},
        {"back in its place",
         [&] {
             figure.node().setLocalPosition({0, 0, 0});
         },
         middle, greenish},
        {"its mesh",
         [&] {
             mesh.setMesh(boxMesh({0.3f, 0.3f, 0.3f}));
         },
         offMiddle, dark},
        {"its material",
         [&] {
             mesh.setMaterial(colored("Other", {0.9f, 0.15f, 0.1f, 1}));
         },
         middle, reddish},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.change();
        EXPECT_TRUE(test.there(pixelAt(draw(), test.at))) << "drawn again";
        EXPECT_EQ(renderer().lastDrawCalls().interface, drawing);
        EXPECT_TRUE(test.there(pixelAt(draw(), test.at))) << "kept";
        EXPECT_EQ(renderer().lastDrawCalls().interface, resting);
    }
}

TEST_F(OpenGLInterfaceTest, TheLastFrameIsWrittenAsAPngTheRightWayUp) {
    SceneObject& canvas = addCanvas();
    // Covers the upper half of the 1280 x 720 reference, y 360 to 720, and leaves the lower half
    // black.
    addImage(canvas, "Top", {0, 180}, {1280, 360}, {1, 0, 0, 1});
    const std::string path = ::testing::TempDir() + "fairway_frame.png";
    // Has to run before the first draw(), while the backend still has no frame to save.
    EXPECT_EQ(renderer().saveLastFrame(path), "no frame has been drawn yet");
    draw();
    ASSERT_EQ(renderer().saveLastFrame(path), "");
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which the row arithmetic
    // below depends on; channels receives the file's own count.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    const unsigned char* topRow = pixels;
    // A PNG starts with its top row, while the frame's rows count from the bottom, so saving has
    // to reverse them. Unreversed, the two red checks would come out swapped. The last row starts
    // at byte 359 * 640 * 4 = 919040.
    const unsigned char* bottomRow = pixels + static_cast<size_t>(height - 1) * width * 4;
    EXPECT_EQ(topRow[0], 255) << "red on top, as on the screen";
    EXPECT_EQ(bottomRow[0], 0);
    EXPECT_EQ(bottomRow[3], 255) << "opaque";
    stbi_image_free(pixels);
    std::filesystem::remove(path);
    // A frame exists by now, so only the missing folder can make this fail, and the failure has to
    // come back as text.
    EXPECT_NE(renderer().saveLastFrame("/nonexistent-folder/frame.png"), "");
}

}  // namespace
}  // namespace platform
