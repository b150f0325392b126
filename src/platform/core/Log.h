// The engine's log: plain diagnostic lines, written exactly as given, to any number of sinks.
// Thread-safe: any thread may write; sinks are called under one lock, in the order lines arrive.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log {
  public:
    using Sink = std::function<void(const std::string& line)>;
    using SinkId = int;

    // The process-wide log.
    static Log& shared();

    void write(std::string_view line);

    SinkId addSink(Sink sink);
    void removeSink(SinkId id);
    // Sinks writing to standard output and to a file; false if the file cannot be opened.
    SinkId addStandardOutputSink();
    // The file sink creates the file's folder if it is missing and appends to the file, which it
    // keeps to a bounded size: once it passes kMaxFileBytes it becomes FILE.1 (replacing the one
    // before) and a new FILE starts, so the log never holds more than two such files. Lines are
    // buffered and reach the file at least once every kFlushSeconds of writing, when the sink is
    // removed and at exit, not one write per line.
    SinkId addFileSink(const std::string& path, bool* opened = nullptr);
    static constexpr long long kMaxFileBytes = 2LL * 1024 * 1024;
    static constexpr double kFlushSeconds = 1.0;

  private:
    std::mutex mutex_;
    std::vector<std::pair<SinkId, Sink>> sinks_;
    SinkId nextId_ = 1;
};

// Writes one line to the shared log.
void log(std::string_view line);

// Collects every line written while it lives; for tests and the script runner.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    size_t size() const;
    // The index of the first line equal to text at or after start, if there is one.
    std::optional<size_t> find(std::string_view text, size_t start) const;
    bool contains(std::string_view line) const;
    size_t count(std::string_view line) const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    Log::SinkId id_;
};

}  // namespace platform
