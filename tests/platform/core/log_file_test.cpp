// The log file: its folder made when missing, every line there once the sink goes, and a bounded
// size across runs and within one (the file turns into FILE.1 and a new one starts).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const fs::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("fairway-log-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // Writes the lines through a file sink of its own, as one run of the game does.
    void run(const fs::path& path, const std::vector<std::string>& lines) {
        bool opened = false;
        Log log;
        Log::SinkId id = log.addFileSink(path.string(), &opened);
        ASSERT_TRUE(opened);
        for (const auto& line : lines)
            log.write(line);
        log.removeSink(id);
    }
    fs::path folder_;
};

TEST_F(LogFileTest, AMissingFolderIsMadeAndRunsAppend) {
    const fs::path path = folder_ / "new" / "fairway" / "fairway.log";
    run(path, {"first run", "Scene0"});
    run(path, {"second run"});
    EXPECT_EQ(linesOf(path), (std::vector<std::string>{"first run", "Scene0", "second run"}));
    EXPECT_FALSE(fs::exists(path.string() + ".1"));
}

TEST_F(LogFileTest, TheLogKeepsToTwoFilesOfBoundedSize) {
    const fs::path path = folder_ / "fairway.log";
    const std::string padding(100, 'x');
    // Three times the bound in numbered lines, over two runs.
    const long long lineBytes = static_cast<long long>(padding.size()) + 8;
    const int total = static_cast<int>(3 * Log::kMaxFileBytes / lineBytes);
    std::vector<std::string> lines;
    for (int index = 0; index < total; ++index) {
        std::ostringstream line;
        line << index << ' ' << padding;
        lines.push_back(line.str());
    }
    run(path, std::vector<std::string>(lines.begin(), lines.begin() + total / 2));
    run(path, std::vector<std::string>(lines.begin() + total / 2, lines.end()));

    ASSERT_TRUE(fs::exists(path.string() + ".1"));
    EXPECT_LE(static_cast<long long>(fs::file_size(path)), Log::kMaxFileBytes);
    EXPECT_LE(static_cast<long long>(fs::file_size(path.string() + ".1")),
              Log::kMaxFileBytes + lineBytes);
    // The two files hold the newest lines, in order, with none missing between them.
    std::vector<std::string> kept = linesOf(path.string() + ".1");
    for (const auto& line : linesOf(path))
        kept.push_back(line);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), lines.back());
    const auto first = std::find(lines.begin(), lines.end(), kept.front());
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(kept, std::vector<std::string>(first, lines.end()));

    // A run that starts on a file already at the bound turns it aside first.
    std::ofstream(path, std::ios::trunc) << std::string(Log::kMaxFileBytes, 'y') << '\n';
    run(path, {"fresh"});
    EXPECT_EQ(linesOf(path), std::vector<std::string>{"fresh"});
    EXPECT_EQ(fs::file_size(path.string() + ".1"), static_cast<uintmax_t>(Log::kMaxFileBytes + 1));
}

}  // namespace
}  // namespace platform
