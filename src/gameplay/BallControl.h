// The ball controller, the hub of a hole. It lives on the ball's scene object, beside the ball's
// rigid body, renderer and trigger volume, and holds the hole's play state: the shots left, the
// power of the next shot, the flags of the shot cycle and the references to the hole's interface,
// golfers, cameras and panels. The hole's other behaviours reach it through `instance`.
//
// One shot: ready (the ball faces the flag, the shot controls are shown) -> holding (the power bar
// swings while the shot button is held) -> released (the golfer swings) -> launched 1 s later (one
// push along the ball's own axes) -> in flight -> at rest, when the x component of the ball's spin
// reads exactly 0: the re-arm faces the flag again and shows the controls.
//
// The members are split by concept over several files:
//   BallControl.cpp          creation, the per-frame sequence, the re-arm, putter mode, golfers
//   BallControlShot.cpp      the press, the power and points step, the release and the launch
//   BallControlOutcome.cpp   the trigger handler: cup, water, the continue offer, failure
//   BallControlCleared.cpp   the hole-cleared window: records and score card
//   BallControlControls.cpp  the hole's opening, help, instructions, pause, retry, next, home
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/StoreKeys.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class RigidBody;
}

class BallControl : public platform::Behaviour {
  public:
    // The controller of the running hole; stays readable after its scene is gone.
    static inline std::shared_ptr<BallControl> instance;

    // Fields in the order the hole scene's editor lists them. Editor references are empty until
    // the scene fills them; every use checks them.
    platform::Vector3 direction;    // from the ball to the flag, at creation and at each re-arm
    platform::Quaternion Rotation;  // the look rotation along `direction`: facing the flag
    platform::Ref<platform::Image> content;               // the fill image of the power bar
    std::vector<platform::Ref<platform::Text>> levArray;  // score-card rows, one per hole number
    platform::Ref<platform::Node> arrowObj;           // the aim arrow's node, brought to the ball
    platform::Ref<platform::Node> Flag;               // the hole's flag; faced at creation
    platform::Ref<platform::Node> varlo;              // the first golfer
    platform::Ref<platform::Node> denrik;             // the second golfer
    platform::Ref<platform::SceneObject> btngolf;     // shot control (the shot button)
    platform::Ref<platform::SceneObject> arrow;       // the aim arrow, carrying Rotateclub
    platform::Ref<platform::SceneObject> LevelClear;  // the hole-cleared window
    platform::Ref<platform::SceneObject> pauseWindow;
    platform::Ref<platform::SceneObject> camera_obj;     // the hole's main camera
    platform::Ref<platform::SceneObject> healthbar_obj;  // shot control: the power bar
    platform::Ref<platform::SceneObject> forceBtn;       // shot control
    platform::Ref<platform::SceneObject> initialpos;     // the hole's start point (the tee)
    platform::Template dipParticle;                      // splash effect, copied at a water entry
    std::vector<platform::Ref<platform::SceneObject>> camRot;  // orbit camera rig per golfer
    platform::Ref<platform::SceneObject> varlo_LevelClear;     // golfer poses in the cleared window
    platform::Ref<platform::SceneObject> denrik_LevelClear;
    platform::Ref<platform::Text> scoreText;               // the points, after each launch
    platform::Ref<platform::Text> level_1_scoretext;       // read by no operation
    platform::Ref<platform::Text> level_1_total;           // read by no operation
    platform::Ref<platform::Text> Level_1_distText;        // read by no operation
    platform::Ref<platform::Text> shotText;                // the shots left
    platform::Ref<platform::Text> sunnycloudy_Text;        // weather word of the heads-up display
    platform::Ref<platform::Text> golfcource1_Text;        // course name of the heads-up display
    platform::Ref<platform::Text> sunnyleveltext;          // weather word of the cleared window
    platform::Ref<platform::Text> golfcourcelevelText;     // course name of the cleared window
    platform::Ref<platform::Text> holeTextanim;            // hole title of the banner ("Hole 1"...)
    platform::Ref<platform::Text> parText;                 // par of the hole ("03"...)
    platform::Ref<platform::Text> Holetext;                // hole number ("1"...)
    platform::Ref<platform::Image> sunnycloudy_img;        // weather icon of the heads-up display
    platform::Ref<platform::Image> sunnycloudyLevelc_img;  // weather icon of the cleared window
    platform::SpriteHandle sunnysprite;
    platform::SpriteHandle rainysprite;
    platform::SpriteHandle cloudysprite;
    platform::MaterialHandle sunny_mat;  // skies
    platform::MaterialHandle cloudy_mat;
    platform::MaterialHandle rainy_mat;
    bool iscamrot = false;         // the ball passed a "camrot" volume; read by no operation
    bool isground = false;         // the ball may be played: the club panel may open
    bool isbtnup = false;          // a release happened; the next frame hides `btngolf`
    bool ispointer = false;        // the shot button is held
    bool isarrowactive = false;    // launched: the re-arm is due once the ball rests
    bool isfillamount = false;     // the power bar is full and now emptying
    bool isputter_active = false;  // putter mode entered for the chosen putter distance
    bool iswater_drowned = false;  // in water, waiting for the water reset
    bool isvideo = false;          // the continue offer is open or has been refused
    bool isNext = false;           // set by Next; read by no operation
    bool isLevelclear = false;     // the ball is in the cup
    int score = 0;                 // points gathered by the timing of the power bar
    int start = 0;                 // read by no operation
    int end = 0;                   // read by no operation
    int now = 0;                   // read by no operation
    int int_Shot = 0;              // shots left
    int levelcounter_failed = 0;   // raised at each launch; read by no operation
    int next_int = 0;              // 0 at creation; read by no operation
    int drowned_int = 0;           // water entries in this hole
    float rotationDamping = 3;     // read by no operation (the chase camera has its own)
    float zforce = 100;            // forward force of the next shot, in physics force units
    float yforce = 0;              // lift force of the next shot
    float FillAmount = 0;          // fill of the power bar, 0 to 1
    float distance = 0;            // from the ball to the start point, in world units
    platform::Ref<platform::Node> camerapos;  // standing point of the first golfer
    platform::Ref<platform::Node> denrikpos;  // standing point of the second golfer
    platform::Ref<platform::AnimationController> varlogolf_anim;
    platform::Ref<platform::AnimationController> denrikgolf_anim;
    platform::Ref<platform::AnimationController> videoAnim;   // continue offer panel
    platform::Ref<platform::AnimationController> FailedAnim;  // failed panel
    platform::Ref<platform::AnimationController> holeanim;    // hole banner
    platform::Ref<platform::AnimationController> waterAnim;   // water message panel
    platform::Ref<platform::AnimationController> InstAnim;    // instructions panel
    platform::Ref<platform::AnimationController> Helpanim;    // help panel
    bool isdrawRay = false;                                   // read by no operation
    bool ishole = false;      // the hole's opening has ended; play has begun
    bool isinstrctn = false;  // instructions closed or not needed; starts the opening

    const char* kindName() const override { return "BallControl"; }

    // Creation and the per-frame sequence (BallControl.cpp).
    void awake() override;
    void update() override;
    platform::Routine DelayHoleAnim();
    platform::Routine DelayPutterAnim();

    // The shot (BallControlShot.cpp): bound to the shot button's press and release.
    void OnPointerDown();
    void OnPointerUp();
    platform::Routine GolfSound();
    platform::Routine Delay_Pointerup();

    // The outcome of a hole (BallControlOutcome.cpp).
    void onTriggerEnter(platform::Collider& other) override;
    void Video();
    void YesVideo();
    void NoVideo();
    void Level_Failed();
    platform::Routine Delay_Water();
    platform::Routine waterAnimDelay();
    platform::Routine waterDelay();
    platform::Routine delay_LevelCleared();
    platform::Routine delay_LevelFailed();

    // The hole-cleared window (BallControlCleared.cpp).
    void Level_Cleared();

    // The in-hole controls (BallControlControls.cpp): bound to the hole's buttons.
    void CloseInstruct();
    void CloseHelp();
    void Pause();
    void Continue();
    void Retry();
    void Next();
    void Home();
    platform::Routine Delay_Hole();
    platform::Routine DelayHelp();

    // Whether a player could mean the shot controls now (the shot button, the aim arrow, the
    // club panel): the hole is open and the ball lies ready, and no window or panel is in the
    // way (the cup, the continue offer or the failure, the pause, the instructions, the water
    // reset, an advert). The controls ask before they act.
    bool shotMayBePlayed() const;

    // The course ends once the advanced hole number reaches this: all ten templates are played.
    static constexpr int kHolesPerCourse = store::kHolesPerCourse;

  private:
    // When the golfer is placed; each moment turns it by its own offset from its own reading of
    // the ball's rotation.
    enum class GolferMoment { PutterEntry, ReArm, PutterAnimationEnd };

    // The selected golfer's index, read afresh; -1 (no golfer) when nobody published a choice.
    int golferIndex() const;
    platform::Ref<platform::Node> golferNode(int index) const;
    platform::Ref<platform::AnimationController> golferAnimation(int index) const;
    // The straight-line distance from the ball to the start point; `distance` unchanged when
    // the start point is missing.
    void measureDistance();
    // The ball's own rigid body, or null with one diagnostic line.
    platform::RigidBody* ballBody();
    // The at-rest test: the x component of the ball's spin reads exactly 0.
    bool spinStopped();
    void faceFlag(const platform::Node& flag);
    void reArm();
    void enterPutterMode();
    // Turns the golfer from the ball's rotation and moves it to its standing point; an index
    // other than 0 or 1 places nobody.
    void placeGolfer(int golfer, GolferMoment moment);
    void showHoleLabels();
    void powerAndPointsStep();
    void playClickSound();

    // The outcome of a hole (BallControlOutcome.cpp).
    void enterCup();
    void enterWater();
    // Moves the ball to a point and holds it there, resting on the ground beneath (never inside
    // it).
    void restBallAt(const platform::Vector3& point);
    // Enables the CameraRotation on `object`; a missing one skips with a diagnostic line.
    static void enableCircling(platform::SceneObject& object, const char* field);
    // The hole-cleared window (BallControlCleared.cpp).
    void showGolferPose(int golfer);
    void writeRecord(int hole);
    void showScoreCard();
    void showClearedLabels();

    // A water reset is waiting out its two seconds: the per-frame check asks for one in every
    // frame while the ball is drowned, and only the first of them runs, so a shot played after
    // the ball is back on the tee is not frozen again by a late one.
    bool waterResetPending_ = false;
    // The instructions panel is open: from its opening trigger to its close button. (The help
    // panel is a hint over the middle of the screen: play goes on around it.)
    bool instructionsOpen_ = false;
    // A release was taken and its launch has not happened yet.
    bool launchPending_ = false;

    // Checked uses of editor references: a missing one skips the step with one diagnostic line
    // naming the field.
    static void setActive(const platform::Ref<platform::SceneObject>& object, bool active,
                          const char* field);
    static void fire(const platform::Ref<platform::AnimationController>& controller,
                     const char* trigger, const char* field);
    static void show(const platform::Ref<platform::Text>& text, const std::string& value,
                     const char* field);
    static void showFill(const platform::Ref<platform::Image>& image, float amount,
                         const char* field);
};
