// The interface of a hole: one canvas on the 1280 x 720 reference screen with the heads-up display
// (shot controls, power bar, shots, score, hole, par, weather and course), the club panel, the
// hole banner, the instructions and help panels, the water message, the continue offer, the
// failed panel, the hole-cleared window and the pause window, drawn and pressed in that order
// (the pause window above everything). Every button is named after the method its click calls;
// the shot button is "ShotButton".
#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BallControl;
class SelectShots;

namespace content {

// The weather icons of the display and of the cleared window.
struct WeatherSprites {
    platform::SpriteHandle sunny;
    platform::SpriteHandle rainy;
    platform::SpriteHandle cloudy;
};

// What the hole's behaviours are wired to. The pointers are valid while the scene lives.
struct HoleInterface {
    platform::SceneObject* canvas = nullptr;

    // The three shot controls: the club-panel button, the shot button and the power bar.
    platform::SceneObject* clubButton = nullptr;
    platform::SceneObject* shotButton = nullptr;
    platform::SceneObject* powerBar = nullptr;
    platform::Image* powerFill = nullptr;

    platform::Text* shots = nullptr;
    platform::Text* score = nullptr;
    platform::Text* holeNumber = nullptr;
    platform::Text* par = nullptr;
    // The round's strokes against par, and the cleared window's line on the hole and the round.
    platform::Text* toPar = nullptr;
    platform::Text* clearedToPar = nullptr;
    platform::Text* weatherWord = nullptr;
    platform::Image* weatherIcon = nullptr;
    platform::Text* courseName = nullptr;

    // The empty slot of the hole's map, in the top-right corner under the pause button; the hole
    // builder draws the map into it (HoleMap.h).
    platform::SceneObject* map = nullptr;

    // The club panel's behaviour, on the canvas.
    std::shared_ptr<SelectShots> clubPanel;

    platform::AnimationController* holeBanner = nullptr;
    platform::Text* holeTitle = nullptr;
    platform::AnimationController* instructions = nullptr;
    platform::AnimationController* help = nullptr;
    platform::AnimationController* waterMessage = nullptr;
    platform::AnimationController* continueOffer = nullptr;
    platform::AnimationController* failed = nullptr;

    // The hole-cleared window, hidden until the cup's countdown shows it.
    platform::SceneObject* levelClear = nullptr;
    std::vector<platform::Text*> scoreRows;  // one per hole number
    platform::Text* clearedWeatherWord = nullptr;
    platform::Image* clearedWeatherIcon = nullptr;
    platform::Text* clearedCourseName = nullptr;
    platform::SceneObject* firstGolferPose = nullptr;
    platform::SceneObject* secondGolferPose = nullptr;

    platform::SceneObject* pauseWindow = nullptr;
};

// Builds the canvas inside the caller's build batch and binds every button to the controller
// and the club panel.
HoleInterface buildHoleInterface(platform::Engine& engine,
                                 const std::shared_ptr<BallControl>& controller,
                                 const WeatherSprites& sprites);

}  // namespace content
