// A course hole built from a layout: the playing surfaces or the terrain, the tee (the start point
// `initialpos`), the flag with its cup volume (tagged "cup"), water volumes (tagged "water"),
// "camrot" volumes, the ball with its rigid body, air drag, BallControl and its trail in flight,
// the two golfers with their animation controllers and standing points and orbit cameras, the
// chase camera, the aim arrow with Rotateclub, the splash of a water entry, the hole's sound
// player, its rain effect (off until rainy weather switches it on), the scene's light dimmed to
// the stored weather (WeatherLight) and its interface with the hole's map.
// Every hole of a course is one layout; the builder knows nothing of a particular one.
//
// World units are metres; y is up. The layout's positions are on the ground (y of the surface
// top); the builder lifts the ball and the markers onto it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cameras/CelebrationFraming.h"
#include "content/hole/HoleGolfers.h"
#include "content/hole/HoleInterface.h"
#include "content/hole/HoleTerrain.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Color.h"

class BallControl;

namespace content {

class BallTrail;
class HoleMap;

// Degrees the aim arrow turns per unit of sideways pointer movement ("Mouse X", a tenth of a
// reference pixel's): 0.3 degrees a pixel, so a nudge of 3 or 4 pixels moves the aim by a degree
// and one swipe across the 1280-pixel screen turns it more than a full circle.
inline constexpr float kAimSpeed = 3.0f;

// A flat playing surface: a box whose top face is the ground.
struct Surface {
    std::string name = "Green";
    platform::Vector3 centre;           // of the top face
    platform::Vector3 size{40, 1, 40};  // x width, y thickness, z length
    platform::Color color{0.24f, 0.62f, 0.24f, 1};
    float friction = 0.6f;
    // Metres: a rolling ball slows by about rollingFriction * g / radius per second.
    float rollingFriction = 0.02f;
};

// A water hazard: a trigger volume (tagged "water") and its surface, `depth` below the ground.
struct WaterVolume {
    platform::Vector3 centre;        // of the water surface, on the ground
    platform::Vector2 size{10, 10};  // x, z
    float depth = 1;
    // Drawn as a sheet at its surface; water the terrain's sea already shows is left undrawn.
    bool drawn = true;
};

// A trigger volume tagged "camrot", which the ball notes as it passes.
struct CameraVolume {
    platform::Vector3 centre;
    platform::Vector3 size{10, 10, 10};
};

// The golf ball: a sphere with a dynamic rigid body.
struct BallSettings {
    float radius = 0.1f;
    float mass = 1;     // kilograms
    float drag = 0.1f;  // velocity *= 1 / (1 + drag * step) before every physics step
    float angularDrag = 1.0f;
    float bounciness = 0.3f;
    float friction = 0.6f;
    // Air resistance (AirDrag): deceleration coefficient * speed^airDragExponent; 0 for none.
    float airDrag = 0;
    float airDragExponent = 2;
    // Angular drag while the ball touches the ground (GroundGrip, with angularDrag in the air);
    // 0 keeps angularDrag everywhere.
    float groundAngularDrag = 0;
    // Metres per second below which the ball may fall asleep; 0 keeps the engine's threshold.
    float sleepVelocity = 0;
};

struct HoleLayout {
    std::string name = "Hole";
    // The course the hole belongs to, as its display and cleared window name it until they show
    // the stored choice; empty leaves the ball controller's default.
    std::string course;
    std::vector<Surface> surfaces{Surface{}};
    // The ground of a course hole, beside or instead of the flat surfaces.
    std::optional<HoleTerrain> terrain;
    platform::Vector3 tee{0, 0, -15};  // the start point, on the ground
    platform::Vector3 flag{0, 0, 15};  // the cup's centre, on the ground
    float cupRadius = 0.3f;
    std::vector<WaterVolume> water;
    std::vector<CameraVolume> cameraVolumes;
    BallSettings ball;
    // The chase camera's distance behind and height above the ball.
    float cameraDistance = 10;
    float cameraHeight = 5;
    // Where each golfer stands, in the ball's own axes (x right of the line, z along it): where
    // its driver meets the ball once the re-arm has turned it.
    platform::Vector3 firstGolferStand = golferStand(0);
    platform::Vector3 secondGolferStand = golferStand(1);
};

// What the builder made, for the course that grows on it and for tests.
struct HoleObjects {
    platform::SceneObject* ball = nullptr;
    std::shared_ptr<BallControl> controller;
    BallTrail* trail = nullptr;
    platform::SceneObject* tee = nullptr;
    platform::SceneObject* flag = nullptr;
    platform::SceneObject* cup = nullptr;
    std::vector<platform::SceneObject*> water;
    std::vector<platform::SceneObject*> cameraVolumes;
    platform::SceneObject* terrain = nullptr;
    platform::SceneObject* arrow = nullptr;
    platform::SceneObject* camera = nullptr;
    platform::SceneObject* firstGolfer = nullptr;
    platform::SceneObject* secondGolfer = nullptr;
    // The cameras that circle each golfer once the hole is cleared, in golfer order.
    std::vector<platform::SceneObject*> orbitRigs;
    // The rain effect, inactive until the weather switches it on.
    platform::SceneObject* rain = nullptr;
    HoleInterface interface;
    // The map in the interface's corner.
    HoleMap* map = nullptr;
};

// Builds the hole as one build batch: the behaviours have their creation step once all of it
// exists.
// The cameras that circle the golfer once the hole ends keep out of these (the props that a
// course puts on the hole after building it).
void keepCirclingCamerasClear(const HoleObjects& hole, const std::vector<ClearSphere>& spheres);

HoleObjects buildHoleScene(platform::Engine& engine, const HoleLayout& layout);

// A flat practice green with the tee 30 m short of the flag and no water; the course scenes build
// it until their real holes arrive.
HoleLayout flatPracticeHole();

}  // namespace content
