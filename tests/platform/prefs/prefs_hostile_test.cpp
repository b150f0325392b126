// The preferences store against what a player's disk may hold in its place: folders, devices,
// FIFOs, sockets, links (good, dangling, looping, to a device), files too large, entries of kinds
// the store does not keep, bad files one after another and temporaries left by killed writers;
// and saves made on the writer thread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsTestFolder.h"

namespace platform {
namespace {

unsigned typeOf(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & S_IFMT;
}

// A pid that no process holds: a child that has been waited for.
pid_t deadPid() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Bound under a short name (a socket's address is at most 107 bytes) and renamed into place.
bool makeSocket(const fs::path& path) {
    const std::string shortName =
        (fs::temp_directory_path() / ("fw" + std::to_string(::getpid()) + ".sock")).string();
    int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (handle < 0 || shortName.size() >= sizeof address.sun_path) return false;
    std::strcpy(address.sun_path, shortName.c_str());
    bool bound = ::bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(handle);
    return bound && ::rename(shortName.c_str(), path.c_str()) == 0;
}

// A character device of our own where we may make one (the null device's numbers); elsewhere a
// link to the machine's null device, which is what a store path naming it amounts to.
void makeDevice(const fs::path& path) {
    if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        fs::create_symlink("/dev/null", path);
}

using PrefsHostileTest = PrefsStoreTest;

// Nothing but a regular file is ever renamed, replaced or written: the store says so once, plays
// on in memory, and whatever was there is still there after a save.
TEST_F(PrefsHostileTest, SomethingOtherThanAFileIsLeftUntouchedAndTheStoreStaysInMemory) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        unsigned typeAfter;
        const char* reason;
    };
    const Case cases[] = {
        {"folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             writeFile(p / "inside", "kept");
         },
         S_IFDIR, "it is a folder, not a regular file"},
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, S_IFIFO,
         "it is a FIFO, not a regular file"},
        {"socket", [](const fs::path& p) { ASSERT_TRUE(makeSocket(p)); }, S_IFSOCK,
         "it is a socket, not a regular file"},
        {"device", makeDevice, 0, "it is a character device, not a regular file"},
        {"link to a folder",
         [](const fs::path& p) {
             fs::create_directory(p.parent_path() / "elsewhere");
             fs::create_symlink("elsewhere", p);
         },
         S_IFLNK, "it is a folder, not a regular file"},
        {"link loop",
         [](const fs::path& p) {
             fs::create_symlink(p.filename().string() + ".other", p);
             fs::create_symlink(p.filename(), p.string() + ".other");
         },
         S_IFLNK, "its symbolic links go round in a loop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const fs::path path = folder_ / "p.json";
        c.make(path);
        const unsigned typeBefore = typeOf(path);
        const auto entriesBefore = folderEntries(folder_);

        LogCapture capture;
        PrefsStore store(path.string());
        EXPECT_FALSE(store.load());
        EXPECT_FALSE(store.writesToFile());
        store.setInt("HelpWindow", 1);
        store.save();
        store.flush();
        EXPECT_EQ(store.getInt("HelpWindow"), 1);

        EXPECT_EQ(typeOf(path), c.typeAfter ? c.typeAfter : typeBefore);
        EXPECT_EQ(folderEntries(folder_), entriesBefore);
        if (c.typeAfter == S_IFDIR) {
            EXPECT_EQ(readFile(path / "inside"), "kept");
        }
        EXPECT_EQ(capture.lines(), std::vector<std::string>{"Preferences file " + path.string() +
                                                            " left untouched (" + c.reason +
                                                            "); keeping preferences in memory "
                                                            "only"});
    }
}

// A linked store stays linked: it is read through the link and written beside its target.
TEST_F(PrefsHostileTest, ALinkedStoreIsWrittenThroughToItsTarget) {
    struct Case {
        const char* name;
        bool targetExists;
    };
    for (const Case c : {Case{"link", true}, Case{"dangling link", false}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "real");
        const fs::path target = folder_ / "real" / "prefs.json";
        const fs::path link = folder_ / "prefs.json";
        if (c.targetExists) writeFile(target, R"({"HelpWindow": 1})");
        fs::create_symlink("real/prefs.json", link);

        LogCapture capture;
        {
            PrefsStore store(link.string());
            EXPECT_TRUE(store.load());
            EXPECT_EQ(store.getInt("HelpWindow", -1), c.targetExists ? 1 : -1);
            store.setString("soundImag", "Off");
            store.save();
        }
        EXPECT_EQ(typeOf(link), static_cast<unsigned>(S_IFLNK));
        auto document = nlohmann::json::parse(readFile(target));
        EXPECT_EQ(document["soundImag"], "Off");
        EXPECT_EQ(document.contains("HelpWindow"), c.targetExists);
        EXPECT_EQ(folderEntries(folder_), (std::vector<std::string>{"prefs.json", "real"}));
        EXPECT_EQ(folderEntries(folder_ / "real"), std::vector<std::string>{"prefs.json"});
        EXPECT_TRUE(capture.lines().empty());
    }
}

// A file past the size limit is kept aside like any bad file; a store that would grow past it is
// not written.
TEST_F(PrefsHostileTest, AFileOverTheSizeLimitIsMovedAsideAndTheStoreNeverGrowsPastIt) {
    const std::string path = pathOf("prefs.json");
    const std::string big =
        "{\"HelpWindow\": 1, \"pad\": \"" + std::string(size_t{1024} * 1024, 'x') + "\"}";
    writeFile(path, big);
    LogCapture capture;
    PrefsStore store(path);
    EXPECT_FALSE(store.load());
    EXPECT_FALSE(store.hasKey("HelpWindow"));
    EXPECT_EQ(readFile(path + ".corrupt"), big);
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"Preferences file " + path +
                                       " is unreadable (larger than 1 MiB); moved it to " + path +
                                       ".corrupt and started with an empty store"});

    store.setInt("HelpWindow", 1);
    store.save();
    ASSERT_TRUE(fs::exists(path));
    store.setString("pad", std::string(size_t{1024} * 1024, 'y'));
    store.save();
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(nlohmann::json::parse(readFile(path)), nlohmann::json({{"HelpWindow", 1}}));
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_NE(capture.lines()[1].find("cannot be written (the store would be larger than 1 MiB)"),
              std::string::npos);
}

// Entries the store cannot hold are dropped only after the file that held them is kept aside,
// once, at the first save.
TEST_F(PrefsHostileTest, EntriesOfOtherKindsAreKeptAsideBeforeTheFirstSaveThatDropsThem) {
    const std::string path = pathOf("prefs.json");
    const std::string original = R"({"HelpWindow": 1, "flag": true, "list": [1, 2]})";
    writeFile(path, original);
    writeFile(path + ".corrupt", "an older bad file");
    LogCapture capture;
    PrefsStore store(path);
    ASSERT_TRUE(store.load());
    // Loading alone changes nothing on disk.
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(readFile(path + ".corrupt"), "an older bad file");

    store.setInt("HelpWindow", 2);
    store.save();
    EXPECT_EQ(readFile(path + ".corrupt"), original);
    EXPECT_EQ(readFile(path + ".corrupt.1"), "an older bad file");
    EXPECT_EQ(nlohmann::json::parse(readFile(path)), nlohmann::json({{"HelpWindow", 2}}));
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[1], "Preferences file " + path + ": kept a copy at " + path +
                                      ".corrupt of the entries that are not integers, numbers or "
                                      "strings before saving over them");

    // Later saves have nothing more to keep.
    store.setInt("HelpWindow", 3);
    store.save();
    EXPECT_EQ(readFile(path + ".corrupt"), original);
    EXPECT_FALSE(fs::exists(path + ".corrupt.2"));
}

// Bad files one after another are all kept, newest first, up to the bound.
TEST_F(PrefsHostileTest, BadFilesInARowAreKeptUpToTheBound) {
    const std::string path = pathOf("prefs.json");
    for (int round = 1; round <= 7; ++round) {
        writeFile(path, "bad file " + std::to_string(round));
        PrefsStore store(path);
        EXPECT_FALSE(store.load());
    }
    const std::vector<std::string> expected = {"prefs.json.corrupt", "prefs.json.corrupt.1",
                                               "prefs.json.corrupt.2", "prefs.json.corrupt.3",
                                               "prefs.json.corrupt.4"};
    EXPECT_EQ(folderEntries(folder_), expected);
    EXPECT_EQ(readFile(path + ".corrupt"), "bad file 7");
    EXPECT_EQ(readFile(path + ".corrupt.4"), "bad file 3");
}

// Temporaries of writers that are gone are removed; those of live processes, of other stores
// and anything but a regular file stay.
TEST_F(PrefsHostileTest, StaleTemporariesOfTheStoreAreRemovedOnLoad) {
    const std::string path = pathOf("prefs.json");
    writeFile(path, R"({"HelpWindow": 1})");
    const std::string dead = std::to_string(deadPid());
    const std::string deadToo = std::to_string(deadPid());
    writeFile(path + ".tmp." + dead, "{\"Help");
    writeFile(path + ".tmp." + deadToo, "");
    writeFile(path + ".tmp." + std::to_string(::getpid()), "a save of this process");
    writeFile(path + ".tmp.1", "a save of process 1, which is running");
    writeFile(pathOf("other.json.tmp." + dead), "another store's");
    writeFile(path + ".tmp." + dead + "x", "not a pid");
    fs::create_directory(pathOf("prefs.json.tmp.999999999"));

    LogCapture capture;
    PrefsStore store(path);
    ASSERT_TRUE(store.load());
    EXPECT_EQ(store.getInt("HelpWindow"), 1);
    std::vector<std::string> expected = {
        "other.json.tmp." + dead,       "prefs.json",
        "prefs.json.tmp." + dead + "x", "prefs.json.tmp.1",
        "prefs.json.tmp.999999999",     "prefs.json.tmp." + std::to_string(::getpid())};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(folder_), expected);
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"Preferences file " + path +
                                       ": removed 2 temporary files left by saves that were cut "
                                       "short"});
}

// On the writer thread: the newest contents reach the file, nothing set before the store goes
// away is lost, and a failure is reported once, on the main thread.
TEST_F(PrefsHostileTest, BackgroundSavesWriteTheNewestContentsAndFinishAtExit) {
    const std::string path = pathOf("prefs.json");
    {
        PrefsStore store(path);
        store.setBackgroundSaves(true);
        ASSERT_TRUE(store.load());
        for (int frame = 1; frame <= 200; ++frame) {
            store.setInt("frame", frame);
            store.save();
        }
        store.flush();
        EXPECT_FALSE(store.dirty());
        EXPECT_EQ(nlohmann::json::parse(readFile(path))["frame"], 200);
        // A change right before the end: the destructor saves it.
        store.setInt("frame", 201);
    }
    EXPECT_EQ(nlohmann::json::parse(readFile(path))["frame"], 201);
    EXPECT_EQ(folderEntries(folder_), std::vector<std::string>{"prefs.json"});

    fs::path blocker = folder_ / "blocker";
    writeFile(blocker, "a file, not a folder");
    LogCapture capture;
    PrefsStore store((blocker / "prefs.json").string());
    store.setBackgroundSaves(true);
    for (int frame = 1; frame <= 5; ++frame) {
        store.setInt("frame", frame);
        store.flush();
    }
    EXPECT_TRUE(store.dirty());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("cannot be written"), std::string::npos);
    fs::remove(blocker);
    store.setInt("frame", 6);
    store.flush();
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(nlohmann::json::parse(readFile(blocker / "prefs.json"))["frame"], 6);
}

}  // namespace
}  // namespace platform
