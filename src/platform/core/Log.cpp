/*
 * Passes each written line to the registered sinks, in the order they were added and on the
 * writer's thread. The sink list, its ids and the delivery loop share one mutex, so a sink must
 * not write to the log or add or remove sinks: that would lock the same mutex twice. LogCapture
 * registers itself as a sink and stores lines under its own mutex until its destructor unregisters
 * it.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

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

Log::SinkId Log::addFileSink(const std::string& path, bool* opened) {
    auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    if (opened) *opened = file->is_open();
    // Ids start at 1, so 0 names no sink and removeSink(0) removes nothing.
    if (!file->is_open()) return 0;
    // std::function needs a copyable target and a stream can't be copied, so the lambda shares
    // ownership of it.
    return addSink([file](const std::string& line) { *file << line << '\n' << std::flush; });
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
    // Takes the log's mutex and so waits for a write in progress; after it the lambda can't touch
    // the members about to be destroyed.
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

std::optional<size_t> LogCapture::find(std::string_view text, size_t start) const {
    std::lock_guard lock(mutex_);
    for (size_t i = start; i < lines_.size(); ++i) {
        if (lines_[i] == text) return i;
    }
    return std::nullopt;
}

bool LogCapture::contains(std::string_view line) const {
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
