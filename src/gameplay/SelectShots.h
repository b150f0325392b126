// The club panel of a hole: the club choice (wood, iron, putter), the three distances of each club
// and the label of the chosen distance. The chosen distance is one of nine flags that the ball
// controller reads for the bounds and lift of the shot's power; the three putter distances also
// put the hole into putter mode. Every hole begins with 228 yards chosen, and a choice stays in
// force across shots and across opening and closing the panel.
//
// Panel levels: closed -> club choice (ShotActive, only while the ball is playable) -> sub-panel
// (a club button) -> Back returns one level per press, each press also offering an advert.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

class SelectShots : public platform::Behaviour {
  public:
    // The club panel of the running hole; stays readable after its scene is gone.
    static inline std::shared_ptr<SelectShots> instance;

    // Editor references, in the order the scene's editor lists them; every use checks them.
    platform::Ref<platform::SceneObject> shot;        // the club panel
    platform::Ref<platform::SceneObject> wood;        // sub-panel with 228, 250, 274
    platform::Ref<platform::SceneObject> iron;        // sub-panel with 142, 170, 195
    platform::Ref<platform::SceneObject> putter;      // sub-panel with 5.5, 8.5, 13
    platform::Ref<platform::SceneObject> shotclosed;  // the club choice (the club buttons)
    // Highlights of the distance buttons; exactly one is active after any choice.
    platform::Ref<platform::SceneObject> green_228;
    platform::Ref<platform::SceneObject> green_250;
    platform::Ref<platform::SceneObject> green_274;
    platform::Ref<platform::SceneObject> green_142;
    platform::Ref<platform::SceneObject> green_170;
    platform::Ref<platform::SceneObject> green_195;
    platform::Ref<platform::SceneObject> green_5_5;
    platform::Ref<platform::SceneObject> green_8_5;
    platform::Ref<platform::SceneObject> green_13;

    // Which sub-panel is open.
    bool iswood = false;
    bool isiron = false;
    bool isputter = false;
    // The club panel is open.
    bool isshotclosed = false;
    // The chosen distance; exactly one is set once the panel has started.
    bool is228 = false;
    bool is250 = false;
    bool is274 = false;
    bool is142 = false;
    bool is170 = false;
    bool is195 = false;
    bool is5_5 = false;
    bool is8_5 = false;
    bool is13 = false;
    platform::Ref<platform::Text> yd_text;  // label of the chosen distance ("228 YD"...)

    const char* kindName() const override { return "SelectShots"; }

    // Publishes the panel and chooses 228 yards.
    void start() override;

    // Opens the panel, only while the ball is at rest and the shot button is not held.
    void ShotActive();
    // The club buttons: open that club's sub-panel in place of the club choice.
    void WoodClub_Active();
    void IronClub_Active();
    void Putter_Active();
    // The distance buttons: choose that distance; they leave the panel open.
    void YD_228();
    void YD_250();
    void YD_274();
    void YD_142();
    void YD_170();
    void YD_195();
    void YD_5_5();
    void YD_8_5();
    void YD_13();
    // One level back (sub-panel -> club choice -> closed), then an advert offer.
    void Back();

    // A distance of the panel: its flag, highlight and label.
    struct Distance {
        bool SelectShots::*flag;
        platform::Ref<platform::SceneObject> SelectShots::*highlight;
        const char* highlightName;
        const char* label;
        bool putter;  // one of the putter's distances
    };

  private:
    // Chooses distance `index` of the panel's order (228, 250, 274, 142, 170, 195, 5.5, 8.5, 13).
    void choose(size_t index);
    void openClub(bool SelectShots::*open, platform::Ref<platform::SceneObject> SelectShots::*panel,
                  const char* panelName);
};
