// The setup menu's button handlers: the three tab buttons, the weather and course choices, the
// next button that starts the course load and the first-visit popup. The choice flags of this
// visit to the menu and the hole counter stay readable through the class-wide `instance` after
// the menu's scene is gone: the course scenes label the hole and advance the counter through it.
#pragma once

#include <memory>

#include "common/SetupChoice.h"

#include "common/StoreKeys.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class HomeButns : public platform::Behaviour, public game::CourseChoice {
  public:
    // The last setup menu; set once before its first frame (with CourseChoice::published).
    static inline std::shared_ptr<HomeButns> instance;

    platform::Ref<platform::SceneObject> characterobj;  // the golfer panel
    platform::Ref<platform::SceneObject> weatherobj;    // the weather panel
    platform::Ref<platform::SceneObject> golffobj;      // the course panel
    platform::Ref<platform::SceneObject> sunnyobj;      // markers of the weather choice
    platform::Ref<platform::SceneObject> rainyobj;
    platform::Ref<platform::SceneObject> cloudyobj;
    platform::Ref<platform::SceneObject> select1;  // markers of the course choice
    platform::Ref<platform::SceneObject> select2;
    // issunny, israiny, iscloudy, ispebbleBeach, ishighMeadows (CourseChoice): the choice flags.
    platform::Ref<platform::AnimationController> popupanim;  // the first-visit popup
    bool isSelect_Golfcource_1 = false;  // the course load takes "Mode1"; cleared as it begins
    bool isSelect_Golfcource_2 = false;  // the course load takes "Mode2"; cleared as it begins
    // next_int (CourseChoice): the hole counter.

    // Entering the menu: the course choice is reset, the first course is taken unless another
    // is picked, the golfer panel and the stored weather show, the start hole is stored and the
    // popup opens on the very first visit.
    void start() override;

    // Tab buttons: each shows its panel, hides the other two, clicks and is an ad break.
    void Select_Character();
    void Select_Weather();
    void Select_GolfCource();
    // Weather buttons: store the choice (store::setWeather), set its flag, show its marker,
    // click.
    void Sunny();
    void Rainy();
    void Cloudy();
    // Course buttons: store the choice (store::setCourse), steer the course load, show the
    // marker, click.
    void Golfcource_1();
    void Golfcource_2();
    // Starts the course load on the menu's loading screen and clicks.
    void Next();
    void popupClose();

  private:
    using Weather = store::Weather;
    // The flags and markers of one weather; the store is left alone.
    void showWeather(Weather weather);
    void chooseWeather(Weather weather);
    // The first course ("Mode1") or the second ("Mode2").
    void chooseCourse(bool first);
    void showPanel(const platform::Ref<platform::SceneObject>& shown, const char* shownField);
};
