// Scripted runs: the parser (with errors that name FILE:LINE) and the runner's frame-by-frame
// semantics: frames, seconds, keys, axes, pointer commands through a control locator, log checks,
// store writes and quitting.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"

namespace platform {
namespace {

using Kind = ScriptCommand::Kind;
using Lines = std::vector<std::string>;

// parseScript is given the script's text directly; this path labels its errors and is kept as
// script.path, and no file of that name has to exist.
const char* const kPath = "play.script";

// Parses a line that must hold exactly one valid command. ASSERT cannot be used in a function that
// returns a value, so the checks are EXPECTs and a failed parse falls back to a default command
// instead of calling front() on an empty list.
ScriptCommand parseOne(const std::string& line) {
    ParsedScript parsed = parseScript(line, kPath);
    EXPECT_EQ(parsed.error, "") << line;
    EXPECT_EQ(parsed.script.commands.size(), 1u) << line;
    return parsed.script.commands.empty() ? ScriptCommand{} : parsed.script.commands.front();
}

// What one line should parse to. count holds the frames of frames, hold, drag and axis, and the
// frame limit of until; number holds the seconds or the axis value. Fields a command does not use
// are expected to stay empty or 0.
struct ParseCase {
    std::string line;
    Kind kind;
    std::string name;
    long long count;
    double number;
};

TEST(ScriptParserTest, ReadsEveryCommand) {
    // An unquoted number at the end of until is its frame limit, and without one the limit is
    // 20000. Quotes keep a number in the text: "hole 9" waits for that whole line, and "hole 9" 40
    // waits for it at most 40 frames. An underscore in an axis name stands for a space, so Mouse_X
    // becomes Mouse X. The last case has spaces, a tab and a carriage return around the command,
    // which must all be dropped.
    const ParseCase cases[] = {
        {"frames 5", Kind::Frames, "", 5, 0},
        {"seconds 1.5", Kind::Seconds, "", 0, 1.5},
        {"tap ShotButton", Kind::Tap, "ShotButton", 0, 0},
        {"press Arrow", Kind::Press, "Arrow", 0, 0},
        {"release", Kind::Release, "", 0, 0},
        {"hold ShotButton 30", Kind::Hold, "ShotButton", 30, 0},
        {"drag Arrow 10 -20 5", Kind::Drag, "Arrow", 5, 0},
        {"key Escape", Kind::KeyTap, "", 0, 0},
        {"keydown LeftShift", Kind::KeyDown, "", 0, 0},
        {"keyup A", Kind::KeyUp, "", 0, 0},
        {"axis Mouse_X 0.5 3", Kind::Axis, "Mouse X", 3, 0.5},
        {"axis \"Mouse ScrollWheel\" -1 2", Kind::Axis, "Mouse ScrollWheel", 2, -1},
        {"until Change the Scene..", Kind::Until, "Change the Scene..", 20000, 0},
        {"until Scene0 300", Kind::Until, "Scene0", 300, 0},
        {"until \"hole 9\"", Kind::Until, "hole 9", 20000, 0},
        {"until \"hole 9\" 40", Kind::Until, "hole 9", 40, 0},
        {"expect golf1 True", Kind::Expect, "golf1 True", 0, 0},
        {"expect \"Scrollbar0.9\"", Kind::Expect, "Scrollbar0.9", 0, 0},
        {"prefs HelpWindow 1", Kind::Prefs, "HelpWindow", 0, 0},
        {"screenshot docs/title menu.png", Kind::Screenshot, "docs/title menu.png", 0, 0},
        {"screenshot \"hole 1.png\"", Kind::Screenshot, "hole 1.png", 0, 0},
        {"quit", Kind::Quit, "", 0, 0},
        {"  \tframes 2  \r", Kind::Frames, "", 2, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptCommand command = parseOne(c.line);
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.name, c.name);
        EXPECT_EQ(command.count, c.count);
        // Exact comparison works because 1.5, 0.5 and -1 have exact binary forms. The offsets of a
        // drag are not in number but in dx and dy, which the next test reads.
        EXPECT_EQ(command.number, c.number);
        EXPECT_EQ(command.line, 1);
    }
}

TEST(ScriptParserTest, ReadsKeysOffsetsAndStoreValues) {
    EXPECT_EQ(parseOne("key Space").key, Key::Space);
    // A digit on its own names the key of the top row, so 7 gives Alpha7.
    EXPECT_EQ(parseOne("keydown 7").key, Key::Alpha7);
    ScriptCommand drag = parseOne("drag Arrow 10 -20.5 4");
    EXPECT_EQ(drag.dx, 10.0f);
    EXPECT_EQ(drag.dy, -20.5f);

    struct StoreCase {
        std::string line, key, value;
    };
    // An unquoted value runs to the end of the line, spaces included, and quotes around a key or
    // value are removed. In "prefs a a" key and value are the same word, which catches a parser
    // that finds the value by searching for its text and stops at the key.
    const StoreCase stores[] = {
        {"prefs HelpWindow 1", "HelpWindow", "1"},
        {"prefs soundImag On", "soundImag", "On"},
        {"prefs soundImag \"On\"", "soundImag", "On"},
        {"prefs greeting Hello there", "greeting", "Hello there"},
        {"prefs a a", "a", "a"},
        {"prefs \"two words\" On", "two words", "On"},
        {"prefs \"two words\" \"x y\"", "two words", "x y"},
    };
    for (const StoreCase& c : stores) {
        SCOPED_TRACE(c.line);
        ScriptCommand command = parseOne(c.line);
        EXPECT_EQ(command.name, c.key);
        EXPECT_EQ(command.value, c.value);
    }
}

TEST(ScriptParserTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    ParsedScript parsed = parseScript("# opening\n\nframes 1\r\n   # indented\nquit\n", kPath);
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.script.commands.size(), 2u);
    EXPECT_EQ(parsed.script.commands[0].line, 3);
    EXPECT_EQ(parsed.script.commands[1].line, 5);
    EXPECT_EQ(parsed.script.path, kPath);
}

TEST(ScriptParserTest, AnErrorNamesTheFileAndLine) {
    struct ErrorCase {
        std::string text, error;
    };
    const ErrorCase cases[] = {
        {"frames", "play.script:1: frames takes one number"},
        {"frames 1\nframes -1", "play.script:2: frames needs a whole number, 0 to 10000000"},
        {"frames 1.5", "play.script:1: frames needs a whole number, 0 to 10000000"},
        {"seconds soon", "play.script:1: seconds needs a number of seconds, 0 to 100000"},
        {"# note\n\njump", "play.script:3: unknown command jump"},
        {"tap", "play.script:1: tap takes a control name"},
        {"release now", "play.script:1: release takes nothing"},
        {"hold ShotButton 0",
         "play.script:1: hold takes a control name and a number of frames, 1 to 10000000"},
        {"drag Arrow 1 2",
         "play.script:1: drag takes a control name, DX, DY (pixels, -10000 to 10000) and a number "
         "of frames, 1 to 10000000"},
        {"key Tab", "play.script:1: unknown key Tab"},
        {"keyup", "play.script:1: keyup takes one key"},
        {"axis Mouse_Z 1 2", "play.script:1: unknown axis Mouse_Z"},
        {"axis Mouse_X 1 0",
         "play.script:1: axis takes an axis name, a value (-1000 to 1000) and a number of frames, "
         "1 to 10000000"},
        {"until Scene 0", "play.script:1: until needs a frame limit, 1 to 10000000"},
        {"until", "play.script:1: until needs a log line to wait for"},
        {"expect", "play.script:1: expect needs a log line"},
        {"prefs HelpWindow", "play.script:1: prefs takes a key and a value"},
        {"quit now", "play.script:1: quit takes nothing"},
        {"screenshot", "play.script:1: screenshot needs a file to write"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(parseScript(c.text, kPath).error, c.error) << c.text;
}

// Every number is finite and within its bound: a run that waits forever, or feeds the game an
// infinite axis, is refused before it starts.
TEST(ScriptParserTest, NumbersOutOfTheirRangeOrNotFiniteAreRefused) {
    // Each group catches a different slip. A nan compares false with both bounds, so a plain
    // "below or above" test would let it through. 1e308 is finite but far out of range, and
    // 99999999999999999999 does not fit in 64 bits, so it must be refused and not wrap round to
    // some smaller count.
    const char* const refused[] = {
        "seconds inf",
        "seconds 1e308",
        "seconds nan",
        "seconds -0.5",
        "seconds 100001",
        "frames 10000001",
        "frames 99999999999999999999",
        "hold ShotButton 10000001",
        "axis Mouse_X nan 2",
        "axis Mouse_X inf 2",
        "axis Mouse_X -1001 2",
        "axis Mouse_Y 0.5 10000001",
        "drag Arrow nan 0 5",
        "drag Arrow 0 -inf 5",
        "drag Arrow 10001 0 5",
        "drag Arrow 1 1 0",
        "until Scene0 10000001",
    };
    for (const char* line : refused) {
        const std::string error = parseScript(line, kPath).error;
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        // An accepted line has an empty error and gives npos, which fails it.
        EXPECT_EQ(error.rfind("play.script:1: ", 0), 0u) << line << " gave " << error;
    }
    // The bounds themselves are in range.
    const char* const accepted[] = {
        "seconds 100000",
        "seconds 0",
        "frames 10000000",
        "frames 0",
        "axis Mouse_X -1000 1",
        "axis Mouse_X 1000 10000000",
        "drag Arrow -10000 10000 1",
        "until Scene0 10000000",
    };
    for (const char* line : accepted)
        EXPECT_EQ(parseScript(line, kPath).error, "") << line;
}

TEST(ScriptParserTest, LoadsAFileAndReportsOneItCannotRead) {
    const std::string path = ::testing::TempDir() + "script_test_load.script";
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before loadScript opens it.
    std::ofstream(path) << "frames 2\nbogus\n";
    EXPECT_EQ(loadScript(path).error, path + ":2: unknown command bogus");
    // With the file gone, the same path must now give the system's own reason in the message, with
    // no line number because nothing was parsed.
    std::remove(path.c_str());
    EXPECT_EQ(loadScript(path).error,
              path + ": cannot read the script (No such file or directory)");

    // Nothing but a regular file is read: a folder is not an empty script, and a FIFO with no
    // writer does not hold the start.
    const std::string folder = ::testing::TempDir() + "script_test_folder";
    const std::string fifo = ::testing::TempDir() + "script_test_fifo";
    ::mkdir(folder.c_str(), 0700);
    ::unlink(fifo.c_str());
    // mkfifo fails if the path exists, so a FIFO left by an earlier run is unlinked first. The
    // folder needs no such step: mkdir's result is ignored and a leftover folder serves as well.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& other : {folder, fifo}) {
        // Opening a FIFO to read normally blocks until a writer comes, so a loader that opens
        // before it checks the file's type would hang here instead of failing.
        ParsedScript parsed = loadScript(other);
        EXPECT_EQ(parsed.error, other + ": cannot read the script (not a regular file)");
        EXPECT_TRUE(parsed.script.commands.empty());
    }
    ::rmdir(folder.c_str());
    ::unlink(fifo.c_str());
}

// Records, for every frame, what the game sees of the input, and writes log lines at set frames.
class InputProbe : public Behaviour {
  public:
    // Keyed by frame counted from origin.
    std::map<uint64_t, std::string> linesToWrite;
    // The engine's frame count goes on from one run to the next. Setting this to the count just
    // before a run makes the run's first frame number 1 in linesToWrite.
    uint64_t origin = 0;
    // One entry a frame, empty when the frame had no input, so its size is also the number of
    // frames seen.
    Lines seen;

    // Builds one text for the frame from the words that apply. The cases compare it exactly, so
    // the order of the checks below is part of what they expect: changing it breaks them.
    void update() override {
        Engine& engine = *Engine::current();
        Input& input = engine.input();
        // frameCount() already includes the frame being run, so the key 2 means the second frame
        // after origin.
        if (auto line = linesToWrite.find(engine.frameCount() - origin); line != linesToWrite.end())
            log(line->second);
        std::string frame;
        // Puts a space before each word but the first: "down" and then "held" gives "down held".
        auto add = [&frame](const std::string& word) {
            frame += (frame.empty() ? "" : " ") + word;
        };
        if (input.getKeyDown(Key::Space)) add("down");
        if (input.getKey(Key::Space)) add("held");
        if (input.getKeyUp(Key::Space)) add("up");
        if (float x = input.getAxis("Mouse X"); x != 0) add("x=" + toText(x));
        if (input.pointerWentDown()) add("press" + toText(input.pointerPosition()));
        if (input.pointerDelta() != Vector2{}) add("move" + toText(input.pointerDelta()));
        if (input.pointerHeld()) add("pointer");
        if (input.pointerWentUp()) add("lift");
        seen.push_back(frame);
    }
};

// Runs scripts against one engine that lives for the whole test. Frame count, stored values, time
// scale, pointer position and trace therefore carry over between calls to run, and tests that call
// it several times measure differences or clear what they recorded.
class ScriptRunTest : public ::testing::Test {
  protected:
    ScriptRunTest() {
        engine.trace().setSink([this](const std::string& line) { trace.push_back(line); });
    }

    // Runs a script to its end with frames of the given length; returns the exit status.
    int run(const std::string& text, float frameLength = 1.0f / 60) {
        ParsedScript parsed = parseScript(text, kPath);
        EXPECT_EQ(parsed.error, "");
        // A new loop for each run starts again at the script's first command with its own frame
        // count at 0. The nullopt means no frame limit, so a script has to end by itself.
        FrameLoop loop(engine, parsed.script, std::nullopt);
        if (withLocator) loop.setControlLocator(locator);
        int status = runHeadless(loop, frameLength);
        // The loop is local to this function, so what the tests check afterwards is copied out
        // before it goes.
        framesRun = loop.framesRun();
        failure = loop.failure();
        return status;
    }

    // Only "ShotButton" can be pressed, at (100, 200).
    bool withLocator = true;
    // The point is where the pointer goes down; nullopt says the control cannot be pressed, which
    // fails the command.
    ScriptRunner::ControlLocator locator = [](const std::string& name) -> std::optional<Vector2> {
        if (name == "ShotButton") return Vector2{100, 200};
        return std::nullopt;
    };
    long long framesRun = 0;
    std::string failure;
    Lines trace;
    // Declared after trace and so destroyed before it: the sink set in the constructor writes to
    // trace, which must outlive the engine. The probe comes last because it is created through the
    // engine.
    Engine engine;
    InputProbe& probe = engine.createObject("Probe").addComponent<InputProbe>();
};

TEST_F(ScriptRunTest, EachCommandTakesItsFrames) {
    struct FramesCase {
        std::string script;
        long long frames;
    };
    // A press and a release take a frame each, so tap is 2, hold 3 is 3 held frames and the
    // release, and drag over 4 is the press, 4 moves and the release, 6 in all. prefs and expect
    // take no frame, and nothing after quit runs.
    const FramesCase cases[] = {
        {"", 0},
        {"frames 0", 0},
        {"frames 3", 3},
        {"frames 2\nframes 3", 5},
        {"seconds 1", 60},
        {"seconds 0.5\nseconds 0", 30},
        {"key Space", 2},
        {"keydown Space\nkeyup Space", 2},
        {"tap ShotButton", 2},
        {"press ShotButton\nrelease", 2},
        {"hold ShotButton 3", 4},
        {"drag ShotButton 10 0 4", 6},
        {"axis Mouse_X 1 3", 3},
        {"prefs HelpWindow 1\nexpect nothing", 0},
        {"quit\nframes 5", 0},
    };
    for (const FramesCase& c : cases) {
        long long before = static_cast<long long>(engine.frameCount());
        // The status is not checked, because "expect nothing" fails its run on purpose; only the
        // frames used matter here.
        run(c.script);
        EXPECT_EQ(static_cast<long long>(engine.frameCount()) - before, c.frames) << c.script;
    }
}

TEST_F(ScriptRunTest, SecondsCountUnscaledTimeWhateverTheFrameLength) {
    struct SecondsCase {
        float frameLength;
        const char* script;
        long long frames;
    };
    // The wait ends with the first frame that reaches the given time: at 0.3 s a frame, three
    // frames make 0.9 and the fourth passes 1.
    const SecondsCase cases[] = {
        {0.25f, "seconds 1", 4},
        // Five float frames of 0.01 s fall a hair short of 0.05 and still count.
        {0.01f, "seconds 0.05", 5},
        {0.3f, "seconds 1", 4},
        // Frames longer than 1/3 s count as 1/3 s.
        {1.0f, "seconds 1", 3},
    };
    // Scaled time stands still at 0, so a wait that counted it would never end.
    engine.clock().setTimeScale(0);
    for (const SecondsCase& c : cases) {
        EXPECT_EQ(run(c.script, c.frameLength), 0);
        EXPECT_EQ(framesRun, c.frames) << c.script << " at " << c.frameLength;
    }
}

TEST_F(ScriptRunTest, KeysAxesAndPressesReachTheGameFrameByFrame) {
    struct InputCase {
        std::string script;
        Lines seen;
    };
    // Going down and being held show in the same frame, and the release shows in the next one
    // without "held". Releasing a key that is not down still takes its frame but reports nothing.
    // The drag of 10, -20 over 2 frames moves 5, -10 in each, after a frame that only presses.
    const InputCase cases[] = {
        {"key Space", {"down held", "up"}},
        {"keydown Space\nframes 2\nkeyup Space", {"down held", "held", "held", "up"}},
        {"keyup Space", {""}},
        {"axis Mouse_X 0.5 2\nframes 1", {"x=0.5", "x=0.5", ""}},
        // Presses go to the point the locator gives for the control.
        {"tap ShotButton", {"press(100.00, 200.00) pointer", "lift"}},
        {"press ShotButton\nframes 1\nrelease",
         {"press(100.00, 200.00) pointer", "pointer", "lift"}},
        {"hold ShotButton 2", {"press(100.00, 200.00) pointer", "pointer", "lift"}},
        // The pointer's movement also shows on the "Mouse X" axis, a tenth of a pixel a unit.
        {"drag ShotButton 10 -20 2",
         {"press(100.00, 200.00) pointer", "x=0.5 move(5.00, -10.00) pointer",
          "x=0.5 move(5.00, -10.00) pointer", "lift"}},
    };
    for (const InputCase& c : cases) {
        // The probe records for as long as the engine lives, so without this the frames of earlier
        // cases would be compared too.
        probe.seen.clear();
        EXPECT_EQ(run(c.script), 0);
        EXPECT_EQ(probe.seen, c.seen) << c.script;
    }
    // The press was at 100, 200 and the drag added 10, -20. Letting go leaves the pointer where it
    // is.
    EXPECT_EQ(engine.input().pointerPosition(), (Vector2{110, 180})) << "where the drag ended";
}

TEST_F(ScriptRunTest, AControlThatCannotBePressedFailsTheRun) {
    // With the locator only unknown names fail; without one there is nothing to find a control by,
    // so even ShotButton must fail with the same message.
    for (bool located : {true, false}) {
        withLocator = located;
        for (std::string command : {"tap Hidden", "press Hidden", "hold Hidden 2",
                                    "drag Hidden 1 1 1", "tap ShotButton"}) {
            // The locator does find ShotButton, so this pair would succeed.
            if (located && command == "tap ShotButton") continue;
            EXPECT_EQ(run("frames 1\n" + command), 1) << command;
            EXPECT_EQ(framesRun, 1);
            // Cuts the second word out: "hold Hidden 2" becomes "Hidden 2" and then "Hidden". With
            // no second space find gives npos and substr keeps the whole rest.
            std::string name = command.substr(command.find(' ') + 1);
            name = name.substr(0, name.find(' '));
            EXPECT_EQ(failure, "play.script:2: no visible control named " + name);
            EXPECT_FALSE(engine.input().pointerHeld());
        }
    }
}

TEST_F(ScriptRunTest, LogChecksReadOnFromTheirLastMatch) {
    // "ready" is written in frames 2 and 4, "go" in frame 5.
    probe.linesToWrite = {{2, "ready"}, {4, "ready"}, {5, "go"}};
    struct CheckCase {
        const char* name;
        std::string script;
        int status;
        long long frames;
        std::string failure;
    };
    // A match moves the reading position past its line. After 6 frames two checks use up the
    // "ready" of frames 2 and 4, so the third fails; after "until go" in frame 5 both are already
    // behind. A line written in the limit's last frame still counts: "until ready 2" succeeds,
    // while a limit of 1 fails.
    const CheckCase cases[] = {
        {"UntilWaitsForTheLine", "until ready", 0, 2, ""},
        {"ALineAlreadyWrittenCounts", "frames 6\nexpect go", 0, 6, ""},
        {"EachLineMatchesOnce", "frames 6\nexpect ready\nexpect ready\nexpect ready", 1, 6,
         "play.script:4: expected the log line \"ready\""},
        {"ChecksDoNotLookBack", "until go\nexpect ready", 1, 5,
         "play.script:2: expected the log line \"ready\""},
        {"UntilAfterUntilWaitsForTheNextLine", "until ready\nuntil ready", 0, 4, ""},
        {"UntilFailsAfterItsLimit", "until ready 1", 1, 1,
         "play.script:1: the log line \"ready\" was not written within 1 frames"},
        {"UntilMeetsItsLimitExactly", "until ready 2", 0, 2, ""},
        {"UntilMatchesWholeLinesOnly", "until read 10", 1, 10,
         "play.script:1: the log line \"read\" was not written within 10 frames"},
    };
    for (const CheckCase& c : cases) {
        // Must be set before each run, or the probe's lines would come at the wrong frames. The
        // lines of earlier runs must not count either: "until ready 1" would otherwise match an
        // old "ready" and succeed.
        probe.origin = engine.frameCount();
        EXPECT_EQ(run(c.script), c.status) << c.name;
        EXPECT_EQ(framesRun, c.frames) << c.name;
        EXPECT_EQ(failure, c.failure) << c.name;
    }
}

TEST_F(ScriptRunTest, StoreWritesAreTypedAndTraced) {
    // A value is stored as an integer only if all of it is a whole number: -3 is one, while 12abc
    // stays a string in spite of its leading digits.
    EXPECT_EQ(run("prefs HelpWindow 1\nprefs soundImag On\nprefs level -3\nprefs name 12abc\n"
                  "frames 1\nprefs HelpWindow 0"),
              0);
    PrefsStore& prefs = engine.prefs();
    EXPECT_EQ(prefs.getInt("HelpWindow"), 0);
    EXPECT_EQ(prefs.getString("soundImag"), "On");
    EXPECT_EQ(prefs.getInt("level"), -3);
    EXPECT_EQ(prefs.getString("name"), "12abc");
    EXPECT_EQ(prefs.getInt("name", 99), 99) << "a value that is not a whole number is a string";
    // The number after F is the engine's frame count at the write: 0 for those before the first
    // frame, 1 for the one after "frames 1".
    EXPECT_EQ(trace, (Lines{"F0 prefs HelpWindow 1", "F0 prefs soundImag On", "F0 prefs level -3",
                            "F0 prefs name 12abc", "F1 prefs HelpWindow 0"}));
}

TEST_F(ScriptRunTest, QuitEndsTheRunAtOnce) {
    // "expect never" would fail the run if it were reached, so a status of 0 shows that the
    // commands after quit are dropped.
    EXPECT_EQ(run("frames 2\nquit\nframes 5\nexpect never"), 0);
    EXPECT_EQ(framesRun, 2);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(trace, (Lines{"F2 quit"}));
}

TEST_F(ScriptRunTest, ScreenshotsGoToTheWriterBetweenFramesAndItsFailureEndsTheRun) {
    std::vector<std::pair<std::string, long long>> written;
    std::string problem;
    // Returns the problem as text, empty for success. It captures problem by reference, so the
    // assignment further down turns this same writer into a failing one.
    auto writer = [&](const std::string& path) {
        written.emplace_back(path, static_cast<long long>(engine.frameCount()));
        return problem;
    };
    const std::string script = "frames 2\nscreenshot a.png\nframes 1\nscreenshot b.png\n";
    ParsedScript parsed = parseScript(script, kPath);
    FrameLoop loop(engine, parsed.script, std::nullopt);
    loop.setScreenshotWriter(writer);
    EXPECT_EQ(runHeadless(loop, 1.0f / 60), 0);
    using Shots = std::vector<std::pair<std::string, long long>>;
    // Each picture is asked for after the frames before it are complete, at counts 2 and 3, and
    // the total stays at the 3 frames the script names.
    EXPECT_EQ(written, (Shots{{"a.png", 2}, {"b.png", 3}})) << "no frame of its own";
    EXPECT_EQ(loop.framesRun(), 3);

    problem = "cannot write b.png";
    FrameLoop failing(engine, parseScript("screenshot b.png\nframes 5", kPath).script,
                      std::nullopt);
    failing.setScreenshotWriter(writer);
    EXPECT_EQ(runHeadless(failing, 1.0f / 60), 1);
    // The writer's own text is put after the script's line and the command, so the message tells
    // both where and why.
    EXPECT_EQ(failing.failure(), "play.script:1: screenshot b.png: cannot write b.png");

    // run gives its loop no screenshot writer, so the command fails before any picture is
    // attempted.
    EXPECT_EQ(run("screenshot c.png"), 1) << "a run with nothing to draw with";
    EXPECT_EQ(failure,
              "play.script:1: screenshots need a renderer (the window host, or an OpenGL "
              "context for headless runs)");
}

TEST_F(ScriptRunTest, TheFrameLimitAndAGameQuitAlsoEndTheRun) {
    // The limit of 3 cuts the script off with 7 frames left, and that still counts as a normal end
    // with status 0.
    FrameLoop limited(engine, parseScript("frames 10", kPath).script, 3);
    EXPECT_EQ(runHeadless(limited, 1.0f / 60), 0);
    EXPECT_EQ(limited.framesRun(), 3);

    struct Quitter : Behaviour {
        void update() override {
            // This compares the engine's count, which stands at 3 after the limited run above, so
            // the quit comes in the third frame of the next loop.
            if (Engine::current()->frameCount() == 6) Engine::current()->quit();
        }
    };
    engine.createObject("Quitter").addComponent<Quitter>();
    // With neither a script nor a limit, it is the game's own quit that ends this run; without it
    // the loop would go on.
    FrameLoop quitting(engine, std::nullopt, std::nullopt);
    EXPECT_EQ(runHeadless(quitting, 1.0f / 60), 0);
    EXPECT_EQ(quitting.framesRun(), 3) << "frames 4, 5 and 6";
    EXPECT_FALSE(quitting.frame(1.0f / 60)) << "no frame runs once the run is over";
}

}  // namespace
}  // namespace platform
