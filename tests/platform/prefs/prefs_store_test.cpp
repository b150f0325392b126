// The preferences store: typed reads with defaults, the JSON file round trip, writing only when
// changed, recovery from bad files and unwritable folders, and atomic replacement when the
// writer is killed (SIGKILL at several saves, SIGXFSZ at exact bytes of its output).
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestFolder.h"

namespace platform {
namespace {

TEST_F(PrefsStoreTest, MissingKeysAndValuesOfAnotherTypeReadAsTheDefault) {
    PrefsStore store;
    store.setInt("HelpWindow", 3);
    store.setString("soundImag", "On");
    store.setFloat("volume", 0.5f);

    struct Case {
        const char* key;
        int expectedInt;
        const char* expectedString;
        float expectedFloat;
        bool present;
    };
    // Defaults used below: -7, "default", 2.5f.
    const Case cases[] = {
        {"HelpWindow", 3, "default", 2.5f, true},
        {"soundImag", -7, "On", 2.5f, true},
        {"volume", -7, "default", 0.5f, true},
        {"absent", -7, "default", 2.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, -7), c.expectedInt);
        EXPECT_EQ(store.getString(c.key, "default"), c.expectedString);
        EXPECT_EQ(store.getFloat(c.key, 2.5f), c.expectedFloat);
        EXPECT_EQ(store.hasKey(c.key), c.present);
    }
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getString("absent"), "");

    // A set replaces the value whatever type it had.
    store.setString("HelpWindow", "yes");
    EXPECT_EQ(store.getInt("HelpWindow", -7), -7);
    EXPECT_EQ(store.getString("HelpWindow"), "yes");

    store.deleteKey("HelpWindow");
    EXPECT_FALSE(store.hasKey("HelpWindow"));
    EXPECT_TRUE(store.hasKey("soundImag"));
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("soundImag"));
    EXPECT_FALSE(store.hasKey("volume"));
}

TEST_F(PrefsStoreTest, ValuesSurviveARoundTripThroughTheFileWithTheirTypes) {
    // The folder does not exist yet: the save creates it and its parents.
    std::string path = (folder_ / "data" / "fairway" / "prefs.json").string();
    const std::string unusual = "quote \" backslash \\ newline \n tab \t green \u00e9\u4e2d";
    {
        PrefsStore store(path);
        ASSERT_TRUE(store.load());
        store.setInt("HelpWindow", 1);
        store.setString("soundImag", "On");
        store.setInt("lowest", INT_MIN);
        store.setInt("highest", INT_MAX);
        store.setString("unusual", unusual);
        store.setString("empty", "");
        store.setFloat("volume", 0.9f);
        store.setFloat("whole", 150.0f);
        store.setFloat("tiny", -1e-7f);
        store.setInt("removed", 5);
        store.deleteKey("removed");
        store.save();
        EXPECT_FALSE(store.dirty());
    }
    // No temporary file is left beside the store.
    EXPECT_EQ(folderEntries(fs::path(path).parent_path()), std::vector<std::string>{"prefs.json"});

    // One JSON object; a number keeps its fraction so that it reads back as a number, not an
    // integer, and is written in its short form.
    auto document = nlohmann::json::parse(readFile(path));
    ASSERT_TRUE(document.is_object());
    EXPECT_TRUE(document["HelpWindow"].is_number_integer());
    EXPECT_TRUE(document["soundImag"].is_string());
    EXPECT_EQ(document["volume"].dump(), "0.9");
    EXPECT_EQ(document["whole"].dump(), "150.0");
    EXPECT_FALSE(document.contains("removed"));

    platform::LogCapture capture;
    PrefsStore loaded(path);
    ASSERT_TRUE(loaded.load());
    EXPECT_FALSE(loaded.dirty());
    EXPECT_EQ(loaded.getInt("HelpWindow"), 1);
    EXPECT_EQ(loaded.getString("soundImag"), "On");
    EXPECT_EQ(loaded.getInt("lowest"), INT_MIN);
    EXPECT_EQ(loaded.getInt("highest"), INT_MAX);
    EXPECT_EQ(loaded.getString("unusual"), unusual);
    EXPECT_TRUE(loaded.hasKey("empty"));
    EXPECT_EQ(loaded.getFloat("volume"), 0.9f);
    EXPECT_EQ(loaded.getFloat("whole"), 150.0f);
    EXPECT_EQ(loaded.getInt("whole", -1), -1);
    EXPECT_EQ(loaded.getFloat("tiny"), -1e-7f);
    EXPECT_FALSE(loaded.hasKey("removed"));
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(PrefsStoreTest, OnlyAChangedStoreWritesItsFile) {
    std::string path = pathOf("prefs.json");
    PrefsStore store(path);
    ASSERT_TRUE(store.load());
    EXPECT_FALSE(store.dirty());
    store.save();
    EXPECT_FALSE(fs::exists(path));

    store.setInt("HelpWindow", 1);
    EXPECT_TRUE(store.dirty());
    store.save();
    EXPECT_FALSE(store.dirty());
    ASSERT_TRUE(fs::exists(path));

    // Replace the file behind the store's back: a save that has nothing new must not touch it,
    // and setting a key to the value it already holds, or deleting a missing key, is no change.
    const std::string marker = "{\"marker\": 1}";
    writeFile(path, marker);
    store.save();
    store.setInt("HelpWindow", 1);
    store.deleteKey("absent");
    EXPECT_FALSE(store.dirty());
    store.save();
    EXPECT_EQ(readFile(path), marker);

    store.setInt("HelpWindow", 2);
    store.save();
    auto document = nlohmann::json::parse(readFile(path));
    EXPECT_EQ(document, nlohmann::json({{"HelpWindow", 2}}));

    // Loading leaves nothing to write.
    PrefsStore reloaded(path);
    ASSERT_TRUE(reloaded.load());
    EXPECT_FALSE(reloaded.dirty());

    // A store without a path keeps its values and forgets that they changed.
    PrefsStore memoryOnly;
    memoryOnly.setString("soundImag", "Off");
    EXPECT_TRUE(memoryOnly.dirty());
    memoryOnly.save();
    EXPECT_FALSE(memoryOnly.dirty());
    EXPECT_EQ(memoryOnly.getString("soundImag"), "Off");
}

TEST_F(PrefsStoreTest, TheObserverSeesEverySetWithTheValueAsText) {
    PrefsStore store;
    std::vector<std::pair<std::string, std::string>> writes;
    store.setWriteObserver([&](const std::string& key, const std::string& valueText) {
        writes.emplace_back(key, valueText);
    });
    store.setInt("level1score11", -3);
    store.setString("soundImag", "On");
    store.setFloat("volume", 0.9f);
    store.setFloat("distance", 150.0f);
    store.setInt("level1score11", -3);  // unchanged, still a write
    store.deleteKey("volume");

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"level1score11", "-3"}, {"soundImag", "On"},     {"volume", "0.9"},
        {"distance", "150"},     {"level1score11", "-3"},
    };
    EXPECT_EQ(writes, expected);
}

TEST_F(PrefsStoreTest, ABadFileIsMovedAsideAndPlayStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"malformed", "{\"HelpWindow\": 1,, \"soundImag\": \"On\"}", "not valid JSON"},
        {"truncated", "{\"HelpWindow\": 1, \"soundImag\": \"O", "not valid JSON"},
        {"binary", std::string("\x00\xff\xfe\x7f{\x01\x80", 7), "not valid JSON"},
        {"array", "[{\"HelpWindow\": 1}]", "not a JSON object"},
        {"empty", "", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = pathOf(std::string(c.name) + ".json");
        std::string corrupt = path + ".corrupt";
        writeFile(path, c.bytes);
        writeFile(corrupt, "an older bad file");

        platform::LogCapture capture;
        PrefsStore store(path);
        EXPECT_FALSE(store.load());
        EXPECT_FALSE(store.hasKey("HelpWindow"));
        EXPECT_EQ(store.getInt("HelpWindow", -1), -1);
        EXPECT_FALSE(store.dirty());

        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(readFile(corrupt), c.bytes);
        // The bad file kept before is not written over: it moves one number on.
        EXPECT_EQ(readFile(corrupt + ".1"), "an older bad file");
        // One expected line a case. NOLINTBEGIN(performance-inefficient-string-concatenation)
        EXPECT_EQ(capture.lines(),
                  std::vector<std::string>{"Preferences file " + path + " is unreadable (" +
                                           c.reason + "); moved it to " + corrupt +
                                           " and started with an empty store"});
        // NOLINTEND(performance-inefficient-string-concatenation)

        // Play goes on: the next change writes a good file in its place.
        store.setInt("HelpWindow", 1);
        store.save();
        PrefsStore reloaded(path);
        EXPECT_TRUE(reloaded.load());
        EXPECT_EQ(reloaded.getInt("HelpWindow"), 1);
    }
}

TEST_F(PrefsStoreTest, EntriesOfUnsupportedKindsAreIgnoredWithOneLine) {
    std::string path = pathOf("prefs.json");
    writeFile(path,
              R"({"HelpWindow": 1, "soundImag": "On", "volume": 0.25, "flag": true,
                  "nothing": null, "list": [1, 2], "nested": {"a": 1}, "huge": 99999999999,
                  "below": -99999999999, "ModeNo": 2})");
    platform::LogCapture capture;
    PrefsStore store(path);
    EXPECT_TRUE(store.load());
    EXPECT_EQ(store.getInt("HelpWindow"), 1);
    EXPECT_EQ(store.getInt("ModeNo"), 2);
    EXPECT_EQ(store.getString("soundImag"), "On");
    EXPECT_EQ(store.getFloat("volume"), 0.25f);
    for (const char* key : {"flag", "nothing", "list", "nested", "huge", "below"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"Preferences file " + path +
                                       ": ignored 6 entries that are not integers, numbers or "
                                       "strings (below, flag, huge, list, nested, nothing)"});
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

TEST_F(PrefsStoreTest, AnUnwritableLocationIsReportedOnceAndValuesStayInMemory) {
    // A folder cannot be created under a regular file, whoever runs the test.
    fs::path blocker = folder_ / "blocker";
    writeFile(blocker, "a file, not a folder");
    std::string path = (blocker / "fairway" / "prefs.json").string();

    platform::LogCapture capture;
    PrefsStore store(path);
    EXPECT_TRUE(store.load());
    for (int frame = 1; frame <= 5; ++frame) {
        store.setInt("HelpWindow", frame);
        store.save();
        store.save();
    }
    EXPECT_EQ(store.getInt("HelpWindow"), 5);
    EXPECT_TRUE(store.dirty());

    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string start = "Preferences file " + path + " cannot be written (";
    const std::string end = "); keeping preferences in memory only";
    EXPECT_EQ(lines[0].substr(0, start.size()), start);
    ASSERT_GE(lines[0].size(), end.size());
    EXPECT_EQ(lines[0].substr(lines[0].size() - end.size()), end);

    // Once the location can be written, the next change reaches the file.
    fs::remove(blocker);
    store.setString("soundImag", "Off");
    store.save();
    EXPECT_FALSE(store.dirty());
    PrefsStore reloaded(path);
    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.getInt("HelpWindow"), 5);
    EXPECT_EQ(reloaded.getString("soundImag"), "Off");
    EXPECT_EQ(capture.lines().size(), 1u);
}

// A store large enough that one save takes many write calls, so that a kill lands inside one.
constexpr int killTestEntries = 4000;

std::string entryValue(const std::string& version, int index) {
    // The versions differ in length, so a file mixing them would not parse as either.
    std::string padding(version == "new" ? 48 : 8, version[0]);
    return version + "-" + std::to_string(index) + "-" + padding;
}

void fill(PrefsStore& store, const std::string& version) {
    for (int index = 0; index < killTestEntries; ++index) {
        store.setString("entry" + std::to_string(index), entryValue(version, index));
    }
}

// The file loads cleanly and holds every entry of one version, the old or the new.
::testing::AssertionResult holdsOneWholeVersion(const std::string& path,
                                                const std::string& onlyVersion = "") {
    platform::LogCapture capture;
    PrefsStore survivor(path);
    // The writer's temporary, if the kill left one, is cleared away by the load, with one line.
    const std::vector<std::string> cleared = {
        "Preferences file " + path +
        ": removed 1 temporary files left by saves that were cut short"};
    if (!survivor.load() || (!capture.lines().empty() && capture.lines() != cleared) ||
        fs::exists(path + ".corrupt")) {
        return ::testing::AssertionFailure() << "the file did not load cleanly";
    }
    for (const auto& name : folderEntries(fs::path(path).parent_path())) {
        if (name.find(".tmp.") != std::string::npos) {
            return ::testing::AssertionFailure()
                   << "a temporary is left beside the store: " << name;
        }
    }
    std::string version = survivor.getString("entry0").substr(0, 3);
    if (version != "old" && version != "new") {
        return ::testing::AssertionFailure() << "no known version in the file";
    }
    if (!onlyVersion.empty() && version != onlyVersion) {
        return ::testing::AssertionFailure() << "the file holds the " << version << " version";
    }
    int wrong = 0;
    for (int index = 0; index < killTestEntries; ++index) {
        if (survivor.getString("entry" + std::to_string(index)) != entryValue(version, index)) {
            ++wrong;
        }
    }
    if (wrong > 0) return ::testing::AssertionFailure() << wrong << " entries differ";
    return ::testing::AssertionSuccess();
}

TEST_F(PrefsStoreTest, AWriterKilledAtAnyPointLeavesTheOldOrTheNewFile) {
    std::string path = pathOf("prefs.json");
    for (int killAfter : {1, 2, 4, 8, 16}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " saves began");
        {
            PrefsStore old(path);
            fill(old, "old");
            old.save();
        }
        int signals[2];
        ASSERT_EQ(::pipe(signals), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer: alternately saves the new and the old contents, announcing each save
            // just before it starts. It never returns into the test framework.
            ::close(signals[0]);
            PrefsStore writer(path);
            for (int round = 0;; ++round) {
                fill(writer, round % 2 == 0 ? "new" : "old");
                char started = 1;
                if (::write(signals[1], &started, 1) != 1) ::_exit(1);
                writer.save();
            }
        }
        ::close(signals[1]);
        int announced = 0;
        char started = 0;
        while (announced < killAfter && ::read(signals[0], &started, 1) == 1)
            ++announced;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(signals[0]);
        ASSERT_EQ(announced, killAfter) << "the writer stopped on its own";
        ASSERT_TRUE(WIFSIGNALED(status));

        EXPECT_TRUE(holdsOneWholeVersion(path));
    }
}

// The same fault at exact points: a file size limit kills the writer (SIGXFSZ) as its output
// reaches a chosen number of bytes, from the first byte to the last of the new file.
TEST_F(PrefsStoreTest, AWriterKilledPartWayThroughItsOutputLeavesTheOldFile) {
    std::string path = pathOf("prefs.json");
    std::string reference = pathOf("reference.json");
    {
        PrefsStore newer(reference);
        fill(newer, "new");
        newer.save();
    }
    const auto newSize = static_cast<rlim_t>(fs::file_size(reference));
    for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, newSize / 2, newSize - 1}) {
        SCOPED_TRACE("killed at byte " + std::to_string(limit));
        {
            PrefsStore old(path);
            fill(old, "old");
            old.save();
        }
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit noCore{0, 0};
            rlimit fileSize{limit, limit};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
            PrefsStore writer(path);
            fill(writer, "new");
            writer.save();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        EXPECT_TRUE(holdsOneWholeVersion(path, "old"));
    }
}

}  // namespace
}  // namespace platform
