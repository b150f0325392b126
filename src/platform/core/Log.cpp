/*
 * Copies each line to the registered sinks while holding the log's mutex, so every sink sees lines
 * in the same order. Sinks run inside that lock, so a sink must not log or add or remove sinks
 * itself, as the mutex is not recursive. A file sink's closure owns its open file, while a capture
 * only lends its address and must unregister before it goes.
 */
#include "platform/core/Log.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {

Log& Log::shared() {
    static Log instance;
    return instance;
}

void Log::write(std::string_view line) {
    std::string text(line);
    std::lock_guard lock(mutex_);
    for (auto& [id, sink] : sinks_)
        sink(text);
}

Log::SinkId Log::addSink(Sink sink) {
    std::lock_guard lock(mutex_);
    // Ids start at 1 and are not reused after a removal, so 0 is free to mean that no sink was
    // added.
    SinkId id = nextId_++;
    sinks_.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(SinkId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

Log::SinkId Log::addStandardOutputSink() {
    return addSink([](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
}

namespace {

// A log file of bounded size, written through a buffer.
class LogFile {
  public:
    explicit LogFile(std::string path) : path_(std::move(path)) {}
    ~LogFile() {
        if (file_) std::fclose(file_);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool open() {
        // A folder that cannot be made is not reported here; the fopen below then fails and gives
        // the result.
        std::error_code ignored;
        const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
        // Only a regular file is rotated: a log sent to a device or a pipe is written as it is.
        struct stat status {};
        // A path that does not exist yet counts as rotatable, since fopen will create a regular
        // file there.
        rotates_ = ::stat(path_.c_str(), &status) != 0 || S_ISREG(status.st_mode);
        if (rotates_ && ::stat(path_.c_str(), &status) == 0 && status.st_size >= Log::kMaxFileBytes)
            rotate();
        file_ = std::fopen(path_.c_str(), "a");
        if (!file_) return false;
        // Appending keeps the old content, so its size counts towards the limit.
        written_ = rotates_ && ::stat(path_.c_str(), &status) == 0 ? status.st_size : 0;
        lastFlush_ = std::chrono::steady_clock::now();
        return true;
    }

    void write(const std::string& line) {
        if (!file_) return;
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fputc('\n', file_);
        written_ += static_cast<long long>(line.size()) + 1;
        // Checked after the write, so a line is never split between files: at 2,097,100 bytes, a
        // 60-character line adds 61, and the resulting 2,097,161 passes the 2,097,152 limit.
        if (rotates_ && written_ >= Log::kMaxFileBytes) {
            std::fclose(file_);
            rotate();
            file_ = std::fopen(path_.c_str(), "a");
            written_ = 0;
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        // Time is looked at only when a line arrives, so the last lines before a quiet spell stay
        // buffered until the next write or the close.
        if (std::chrono::duration<double>(now - lastFlush_).count() >= Log::kFlushSeconds) {
            std::fflush(file_);
            lastFlush_ = now;
        }
    }

  private:
    void rotate() { std::rename(path_.c_str(), (path_ + ".1").c_str()); }

    std::string path_;
    std::FILE* file_ = nullptr;
    bool rotates_ = true;
    long long written_ = 0;
    std::chrono::steady_clock::time_point lastFlush_;
};

}  // namespace

Log::SinkId Log::addFileSink(const std::string& path, bool* opened) {
    // Shared because std::function needs a copyable closure and LogFile cannot be copied; dropping
    // the last copy closes the file.
    auto file = std::make_shared<LogFile>(path);
    const bool ready = file->open();
    if (opened) *opened = ready;
    if (!ready) return 0;
    return addSink([file](const std::string& line) { file->write(line); });
}

void log(std::string_view line) {
    Log::shared().write(line);
}

LogCapture::LogCapture() {
    id_ = Log::shared().addSink([this](const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // Waits for any write in progress, so no sink call can touch lines_ once this returns.
    Log::shared().removeSink(id_);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

size_t LogCapture::size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

// A start past the end finds nothing; pass the last result plus one to continue a search.
std::optional<size_t> LogCapture::find(std::string_view text, size_t start) const {
    std::lock_guard lock(mutex_);
    for (size_t i = start; i < lines_.size(); ++i) {
        if (lines_[i] == text) return i;
    }
    return std::nullopt;
}

bool LogCapture::contains(std::string_view line) const {
    // Takes no lock here because count() locks the same mutex.
    return count(line) > 0;
}

size_t LogCapture::count(std::string_view line) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count(lines_.begin(), lines_.end(), line));
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace platform
