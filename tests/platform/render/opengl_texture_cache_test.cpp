// The sprites on the graphics card: a sprite that can draw its pixels again gives them back at
// the end of the frame that uploaded them and is drawn from the card after that, and another
// cache (another context) has them drawn again, held until that frame's end; a sprite that
// cannot keeps its pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/OffscreenRendering.h"
#include "platform/render/opengl/OpenGLApi.h"
#include "platform/render/opengl/TextureCache.h"

namespace platform {
namespace {

using OpenGLTextureCacheTest = OffscreenRendering;

// Red on the left, blue on the right.
const std::vector<uint8_t> kHalves = {255, 0, 0, 255, 0, 0, 255, 255};

std::shared_ptr<Sprite> halves() {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "halves";
    sprite->pixelWidth = 2;
    sprite->pixelHeight = 1;
    sprite->pixels = kHalves;
    return sprite;
}

TEST_F(OpenGLTextureCacheTest, ASpriteThatDrawsAgainGivesItsPixelsBackAndStillShows) {
    int drawings = 0;
    const std::shared_ptr<Sprite> drawsAgain = halves();
    drawsAgain->drawPixels = [&drawings] {
        ++drawings;
        return kHalves;
    };
    const std::shared_ptr<Sprite> keeps = halves();
    SceneObject& canvas = addCanvas();
    Image& upper = addImage(canvas, "Draws again", {0, 100}, {400, 100}, Color::white());
    Image& lower = addImage(canvas, "Keeps", {0, -100}, {400, 100}, Color::white());
    upper.setSprite(drawsAgain);
    lower.setSprite(keeps);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        const FramePixels pixels = draw();
        for (const Image* image : {&upper, &lower}) {
            const Rectangle area = image->rect().screenRect();
            const float y = area.y + area.height / 2;
            EXPECT_TRUE(near(pixelAt(pixels, {area.x + area.width * 0.1f, y}), {1, 0, 0, 1}));
            EXPECT_TRUE(near(pixelAt(pixels, {area.x + area.width * 0.9f, y}), {0, 0, 1, 1}));
        }
        EXPECT_TRUE(drawsAgain->pixels.empty());
        EXPECT_EQ(drawsAgain->pixels.capacity(), 0u) << "the memory itself is given back";
        EXPECT_EQ(keeps->pixels, kHalves);
        // A frame that differs, so that the next one is drawn again rather than kept.
        upper.setColor({1, 1, 1, frame == 0 ? 0.999f : 1.0f});
    }
    EXPECT_EQ(drawings, 0) << "the upload had the pixels it was given";

    TextureCache other(1.0f, false);
    const unsigned texture = other.sprite(drawsAgain);
    ASSERT_NE(texture, other.white());
    EXPECT_EQ(drawings, 1) << "another cache has them drawn again";
    std::vector<uint8_t> uploaded(kHalves.size());
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, uploaded.data());
    EXPECT_EQ(uploaded, kHalves);
    EXPECT_EQ(drawsAgain->pixels, kHalves) << "held to the frame's end, for the interface to read";
    other.releaseUnused();
    EXPECT_TRUE(drawsAgain->pixels.empty());
    EXPECT_EQ(other.sprite(drawsAgain), texture) << "uploaded once";
    EXPECT_EQ(drawings, 1);
}

}  // namespace
}  // namespace platform
