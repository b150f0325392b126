// The random player: a gesture is chosen when the last one ends, each with its own length in
// frames, and the checks run once per frame on what the frame before left.
#include "platform/host/Monkey.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TextFormat.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/VisibleElements.h"

namespace platform {

namespace {

// A control may slide in from beyond the screen's edge: only one that stays off it this long
// is out of reach.
constexpr double kOffScreenSeconds = 5;

// Escape stands twice among the eight entries, so an even draw picks it 2 times in 8 and the other
// keys once in 8.
const Key kKeys[] = {Key::Escape,    Key::Escape, Key::Space, Key::Return,
                     Key::LeftShift, Key::A,      Key::S,     Key::Alpha1};
const char* const kAxes[] = {"Mouse X", "Mouse Y", "Mouse ScrollWheel"};

// One bad coordinate is enough to fail the point, whether it is NaN or an infinity.
bool finite(const Vector3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

}  // namespace

// The state comes from the seed alone, so the same seed gives the same sequence of draws. The
// sequence depends on the order of the calls too: a draw added or dropped anywhere shifts what
// follows it.
Monkey::Monkey(Engine& engine, std::uint64_t seed)
    : engine_(engine), state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

// splitmix64: the same numbers on every standard library, unlike its distributions.
std::uint64_t Monkey::next() {
    // The sums and products here are unsigned and meant to wrap at 64 bits.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Monkey::below(std::uint64_t count) {
    // A remainder by zero is undefined, so an empty range returns 0 first, without using up a
    // number.
    return count == 0 ? 0 : next() % count;
}

float Monkey::between(float low, float high) {
    // Dropping 11 of the 64 bits leaves 53, which a double holds exactly, so the share runs from 0
    // to just under 1. A share of 0.25 between -400 and 400 gives -200.
    const double share = static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
    return low + static_cast<float>(share) * (high - low);
}

// Narrows the visible elements to those a press would act on: they take input, have some area
// showing, and are either a raycast target or a button. With no event system the list is empty,
// which check() counts as nothing to press.
std::vector<Monkey::Target> Monkey::visibleControls() const {
    std::vector<Target> targets;
    const EventSystem* events = engine_.service<EventSystem>();
    if (!events) return targets;
    for (const VisibleElement& element : collectVisibleElements(engine_)) {
        SceneObject& object = *element.object;
        if (!element.interactable || !element.blocksRaycasts) continue;
        if (!element.raycastTarget && !object.getComponent<Button>()) continue;
        const Rectangle visible = element.visibleRect();
        if (visible.empty()) continue;
        const Vector2 centre = visible.center();
        SceneObject& control = EventSystem::controlOf(object);
        // The element may belong to a control further up, and something else may cover it. Asking
        // the event system what a press at this point reaches drops covered controls.
        if (events->pressTargetAt(centre) != &control) continue;
        targets.push_back({control.name(), centre});
    }
    return targets;
}

std::string Monkey::check() {
    // Positions come first, and the first fault found returns at once, so the checks below it do
    // not run for that frame.
    for (SceneObject* object : engine_.liveObjects()) {
        const Vector3 position = object->node().position();
        if (!finite(position))
            return "object " + object->name() + " is at " + toText(position) +
                   ", not a finite point";
    }
    const double now = engine_.clock().unscaledTime();
    const std::vector<Target> controls = visibleControls();
    // The stretch is measured from the last frame that had a control, or from time 0 until one is
    // seen. A control last seen at 100 s makes the run fail once the clock passes 160 s.
    if (!controls.empty()) lastControlSeen_ = now;
    if (now - lastControlSeen_ > kStuckSeconds) {
        return "no control within reach for more than " + toText(kStuckSeconds) + " s";
    }
    // Rebuilt on each check, so a control that came back or went away loses its start time and
    // begins again from zero if it leaves later.
    std::map<std::string, double> stillOff;
    for (const Target& control : controls) {
        const bool onScreen = control.point.x >= 0 && control.point.y >= 0 &&
                              control.point.x <= static_cast<float>(Screen::width()) &&
                              control.point.y <= static_cast<float>(Screen::height());
        if (onScreen) continue;
        auto since = offScreenSince_.find(control.name);
        // A control newly found outside starts its count now, so it cannot fail on this frame. One
        // that left at 20 s fails once the clock passes 25 s.
        const double start = since == offScreenSince_.end() ? now : since->second;
        if (now - start > kOffScreenSeconds) {
            return "control " + control.name + " has been off the screen at " +
                   toText(control.point) + " for more than " + toText(kOffScreenSeconds) + " s";
        }
        stillOff[control.name] = start;
    }
    offScreenSince_ = std::move(stillOff);
    for (const Check& extra : checks_) {
        std::string fault = extra(engine_);
        if (!fault.empty()) return fault;
    }
    return "";
}

// Call it once before each frame: it judges the frame just run, then sets up input for the next.
// After a fault it returns before setting input or counting a frame.
bool Monkey::beforeFrame() {
    // Noted ahead of the checks, so the scene where a fault turns up is in the summary as well.
    scenes_.insert(engine_.scenes().activeSceneName());
    // Before the first frame there is nothing to judge yet.
    if (frames_ > 0) {
        std::string fault = check();
        if (!fault.empty()) {
            fault_ = "frame " + std::to_string(frames_) + ", scene " +
                     engine_.scenes().activeSceneName() + ": " + fault;
            return false;
        }
    }
    // Both counters start at 0, so the first call picks a gesture too.
    if (step_ >= length_) begin();
    step();
    ++step_;
    ++frames_;
    return true;
}

// Picks the next gesture and puts the pointer where it starts.
void Monkey::begin() {
    Input& input = engine_.input();
    // Lets go of the pointer and of an overridden axis, so that nothing carries over into the new
    // gesture. A key needs no such step: its gesture releases it on its own last frame.
    input.setPointerHeld(false);
    if (!axis_.empty()) input.clearAxisOverride(axis_);
    axis_.clear();
    step_ = 0;
    move_ = {};
    // One roll from 0 to 99 shares out the gestures: below 65 aims at controls (40 taps, 15 holds,
    // 10 drags), then come 10 presses anywhere, 8 keys, 3 axes and 14 pauses.
    const std::uint64_t roll = below(100);
    const std::vector<Target> controls = roll < 65 ? visibleControls() : std::vector<Target>{};
    // Braced initialisers run left to right, so x takes its random number before y. Plain function
    // arguments would leave that order to the compiler and could change what a seed plays.
    Vector2 start{between(0, static_cast<float>(Screen::width())),
                  between(0, static_cast<float>(Screen::height()))};
    std::vector<Target> pressable;
    for (const Target& control : controls)
        if (!avoided_.contains(control.name)) pressable.push_back(control);
    // With no control to press, the random point above stays as the start.
    if (!pressable.empty()) start = pressable[below(pressable.size())].point;
    const EventSystem* events = engine_.service<EventSystem>();
    // The coin is tossed last, so a run with no favoured controls spends no number on it. When the
    // favourite cannot be located, the start chosen above stands.
    if (roll < 65 && events && !favoured_.empty() && below(2) == 0) {
        const std::string& name = favoured_[below(favoured_.size())];
        if (std::optional<Vector2> point = events->locateControl(name)) start = *point;
    }
    if (roll < 40) {
        // A tap: a control, or anywhere when none shows.
        gesture_ = Gesture::Tap;
        length_ = 2;
    } else if (roll < 55) {
        // A hold, long enough to fill and empty a power bar.
        gesture_ = Gesture::Hold;
        // Gives 2 to 241 frames; two is the least that fits a press and a release.
        length_ = 2 + static_cast<long long>(below(240));
    } else if (roll < 65) {
        gesture_ = Gesture::Drag;
        length_ = 2 + static_cast<long long>(below(30));
        move_ = {between(-400, 400), between(-200, 200)};
    } else if (roll < 75) {
        // A press and a drag anywhere: the aim arrow and other colliders in the world.
        gesture_ = roll < 70 ? Gesture::Tap : Gesture::Drag;
        length_ = gesture_ == Gesture::Tap ? 2 : 2 + static_cast<long long>(below(30));
        if (gesture_ == Gesture::Drag) move_ = {between(-400, 400), between(-200, 200)};
    } else if (roll < 83) {
        gesture_ = Gesture::Key;
        key_ = kKeys[below(std::size(kKeys))];
        length_ = 2;
    } else if (roll < 86) {
        gesture_ = Gesture::Axis;
        axis_ = kAxes[below(std::size(kAxes))];
        axisValue_ = between(-5, 5);
        length_ = 1 + static_cast<long long>(below(30));
    } else {
        gesture_ = Gesture::Idle;
        length_ = 1 + static_cast<long long>(below(120));
    }
    if (gesture_ != Gesture::Tap && gesture_ != Gesture::Hold && gesture_ != Gesture::Drag) return;
    // A press anywhere may land on a control to avoid too: then the monkey waits instead.
    const SceneObject* target = events ? events->pressTargetAt(start) : nullptr;
    if (target && avoided_.contains(target->name())) {
        // The length already drawn is kept, so the wait lasts as long as the gesture would have.
        gesture_ = Gesture::Idle;
        return;
    }
    // Done before step() presses in the same call, so the press lands on the chosen point.
    input.warpPointer(start);
}

// The gesture's input for the coming frame: the press on its first frame, the release on its
// last.
void Monkey::step() {
    Input& input = engine_.input();
    // A tap of length 2 presses at step 0 and releases at step 1, which is the last.
    const bool last = step_ + 1 >= length_;
    switch (gesture_) {
        case Gesture::Tap:
        case Gesture::Hold:
            input.setPointerHeld(!last);
            break;
        case Gesture::Drag:
            if (step_ > 0 && !last) {
                // The pointer moves only on the frames between press and release. With a length of
                // 5, steps 1, 2 and 3 each add a quarter of move_.
                const float share = 1.0f / static_cast<float>(length_ - 1);
                input.movePointer(input.pointerPosition() + move_ * share);
            }
            input.setPointerHeld(!last);
            break;
        case Gesture::Key:
            input.setKey(key_, !last);
            break;
        case Gesture::Axis:
            if (last) {
                input.clearAxisOverride(axis_);
            } else {
                input.setAxisOverride(axis_, axisValue_);
            }
            break;
        case Gesture::Idle:
            break;
    }
}

bool reportMonkey(const Monkey& monkey, std::uint64_t seed) {
    std::string scenes;
    for (const std::string& scene : monkey.scenesReached())
        scenes += " " + scene;
    std::printf("monkey seed %llu: %lld frames, scenes%s, faults %d\n",
                static_cast<unsigned long long>(seed), monkey.frames(), scenes.c_str(),
                monkey.fault().empty() ? 0 : 1);
    // Flushed so that the summary comes out ahead of the fault line when both streams go to the
    // same place.
    std::fflush(stdout);
    if (monkey.fault().empty()) return true;
    std::fprintf(stderr, "fairway: monkey seed %llu, %s\n", static_cast<unsigned long long>(seed),
                 monkey.fault().c_str());
    return false;
}

}  // namespace platform
