/*
 * Assembles the title menu: one canvas with a backdrop, a title, a play area, a row of round
 * buttons and two pop-ups, plus a music object outside the canvas. The Sound component is the hub:
 * the how-to-play, exit and pop-up answer buttons call its methods, and the builders store in it
 * the groups and controllers it works on. The play area's clicks go to a levle_page instead, and
 * the speaker button's to its own SoundControl. The Sound must therefore exist before the builders
 * run.
 */
#include "content/scenes/HomeScene.h"

#include "audio/BGSoundScript.h"
#include "audio/Sound.h"
#include "audio/SoundControl.h"
#include "content/assets/SpriteLibrary.h"
#include "content/scenes/InstructionPages.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneSounds.h"
#include "menus/levle_page.h"
#include "platform/audio/AudioSource.h"

namespace content {

using platform::Engine;
using platform::Node;
using platform::SceneObject;

namespace {

// Build index of the setup menu "Course".
constexpr int kSetupMenuScene = 2;

// Covers y 40 to 300 above the canvas middle (170 plus or minus 130), 40 units clear of the play
// group, whose top edge lies at 0. It only fills a field, so a plain reference to the Sound is
// enough; builders that connect clicks to it need the shared pointer.
void buildTitle(Engine& engine, Node& canvas, Sound& sound) {
    auto& title = makeGroup(engine, canvas, "TitleGroup", centred({0, 170}, {1000, 260}));
    makeImage(engine, title.node(), "TitleFlag", SpriteLibrary::shared().get("flag"),
              centred({-330, 20}, {170, 170}));
    makeMenuText(engine, title.node(), "Title", "FAIRWAY", centred({70, 20}, {600, 150}), 112);
    makeMenuText(engine, title.node(), "Subtitle", "Choose a golfer, a sky and a course",
                 centred({0, -95}, {900, 50}), 30);
    sound.part_1 = title;
}

// PLAY alone, or, while a round is under way, PLAY (a new round) beside CONTINUE.
void buildPlayButton(Engine& engine, Node& canvas, Sound& sound) {
    const platform::Vector2 buttonSize{340, 120};
    // The group is as wide as the pair needs: buttons 340 wide at -200 and 200 reach from -370 to
    // 370, with 60 units between them.
    auto& play = makeGroup(engine, canvas, "PlayGroup", centred({0, -70}, {760, 140}));
    auto levels = engine.createObject("LevelPage", &play.node())
                      .addComponent<levle_page>()
                      .sharedAs<levle_page>();
    // Both variants fill the same group and their buttons overlap, so only one of them may be
    // active at a time.
    auto& alone = makeGroup(engine, play.node(), "NewRound", Placement::fill());
    connectWith(makeMenuButton(engine, alone.node(), "SceneChange2", "PLAY",
                               centred({0, 0}, buttonSize), 48)
                    .onClick(),
                levels, &levle_page::SceneChange, kSetupMenuScene);
    auto& pair = makeGroup(engine, play.node(), "ResumeRound", Placement::fill());
    connectWith(makeMenuButton(engine, pair.node(), "SceneChange2", "NEW ROUND",
                               centred({-200, 0}, buttonSize), 40)
                    .onClick(),
                levels, &levle_page::SceneChange, kSetupMenuScene);
    connect(makeMenuButton(engine, pair.node(), "Continue", "CONTINUE",
                           centred({200, 0}, buttonSize), 44)
                .onClick(),
            levels, &levle_page::Continue);
    // The single PLAY button is the starting state. The levle_page gets both variants, so the
    // choice between them can be made there.
    pair.setActive(false);
    levels->newRound = alone;
    levels->resumeRound = pair;
    sound.part_2 = play;
}

void buildButtonRow(Engine& engine, Node& canvas, const std::shared_ptr<Sound>& sound) {
    auto& row = makeGroup(engine, canvas, "ButtonRow", pinned({0.5f, 0}, {0, 40}, {520, 120}));
    auto& sprites = SpriteLibrary::shared();
    const platform::Vector2 size{110, 110};

    // The button starts with the speaker_on picture, which also makes makeIconButton create the
    // "Icon" child looked up below; with a null sprite there would be no such child and soundImg
    // would stay unset.
    auto& soundButton = makeIconButton(engine, row.node(), "TurnSound", sprites.get("speaker_on"),
                                       "", centred({-180, 0}, size));
    auto control = soundButton.object().addComponent<SoundControl>().sharedAs<SoundControl>();
    if (Node* icon = soundButton.node().find("Icon"))
        control->soundImg = *icon->object().getComponent<platform::Image>();
    control->On = sprites.get("speaker_on");
    control->Off = sprites.get("speaker_off");
    connect(soundButton.onClick(), control, &SoundControl::TurnSound);

    // A null icon makes makeIconButton show the text instead.
    connect(makeIconButton(engine, row.node(), "Instruction", nullptr, "?", centred({0, 0}, size))
                .onClick(),
            sound, &Sound::Instruction);
    connect(
        makeIconButton(engine, row.node(), "Exit", nullptr, "X", centred({180, 0}, size)).onClick(),
        sound, &Sound::Exit);
    sound->part_3 = row;
}

// The two trigger names are the only link between this pop-up's controller and the code that fires
// them through exitanim, so a renamed trigger must change on both sides. YES and NO are 230 wide
// and pinned 50 units from the window's sides, which leaves 40 units between them in the 600-unit
// window.
void buildExitPopup(Engine& engine, Node& canvas, const std::shared_ptr<Sound>& sound) {
    auto popup = makeMenuPopup(engine, canvas, "ExitPopup", "isexit", "isexitclose", {600, 320},
                               "Leave the game?");
    Node& window = popup.window->node();
    connect(
        makeMenuButton(engine, window, "Yes", "YES", pinned({0, 0}, {50, 40}, {230, 90})).onClick(),
        sound, &Sound::Yes);
    connect(
        makeMenuButton(engine, window, "No", "NO", pinned({1, 0}, {-50, 40}, {230, 90})).onClick(),
        sound, &Sound::No);
    sound->exitanim = *popup.controller;
}

// The window size and the GOT IT button are tied to the positions in buildInstructionPages: the
// button's top is 120 units above the window's bottom edge, just under the page icons. Change them
// together.
void buildInstructionsPopup(Engine& engine, Node& canvas, const std::shared_ptr<Sound>& sound) {
    auto popup = makeMenuPopup(engine, canvas, "InstructionsPopup", "isinstrct", "isinstrctclose",
                               {960, 580}, "How to play");
    Node& window = popup.window->node();
    buildInstructionPages(engine, window);
    connect(makeMenuButton(engine, window, "CloseInstruct", "GOT IT",
                           pinned({0.5f, 0}, {0, 30}, {260, 90}))
                .onClick(),
            sound, &Sound::CloseInstruct);
    sound->InstructAnim = *popup.controller;
}

// The music starts by itself as its object is made and loops; only the first copy survives.
void buildMusic(Engine& engine) {
    auto& music = engine.createObject("BGMusic");
    auto& source = music.addComponent<platform::AudioSource>();
    source.setClip(musicClip());
    source.setLoop(true);
    source.setPlayOnAwake(true);
    music.addComponent<BGSoundScript>();
}

}  // namespace

void buildHomeScene(Engine& engine) {
    // Made first, because the builders below store their parts in it or connect clicks to it.
    auto sound = buildSoundPlayer(engine).sharedAs<Sound>();
    auto& canvas = makeMenuCanvas(engine, "HomeCanvas");
    Node& node = canvas.node();
    makePanel(engine, node, "Background", Placement::fill(), kMenuBackdrop, false);
    buildTitle(engine, node, *sound);
    buildPlayButton(engine, node, *sound);
    buildButtonRow(engine, node, sound);
    // The pop-ups come after the other canvas parts, so that they are drawn over the title, the
    // play area and the button row.
    buildExitPopup(engine, node, sound);
    buildInstructionsPopup(engine, node, sound);
    buildBackKey(engine);
    buildMusic(engine);
}

}  // namespace content
