/*
 * Passes text to a single writer thread through a one-place slot guarded by the mutex. A post
 * fills the slot and wakes the loop, which empties it, writes with the lock released, then stores
 * an outcome for the caller to collect.
 */
#include "platform/prefs/PrefsWriter.h"

#include <exception>
#include <utility>

#include "platform/prefs/PrefsFile.h"

namespace platform {

PrefsWriter::PrefsWriter(std::string target) : target_(std::move(target)) {
    thread_ = std::thread([this] { run(); });
}

PrefsWriter::~PrefsWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The join must come after the flag and the wake-up, and outside the lock, because the loop
    // needs the mutex to see the flag and finish.
    thread_.join();
}

void PrefsWriter::post(std::string text, std::uint64_t generation) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(text);
        pendingGeneration_ = generation;
    }
    wake_.notify_one();
}

void PrefsWriter::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

bool PrefsWriter::busy() const {
    std::lock_guard lock(mutex_);
    return pending_ || writing_;
}

std::optional<PrefsWriter::Outcome> PrefsWriter::takeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void PrefsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // A text still waiting at the stop is written before the thread ends.
        if (!pending_) return;
        // The text is moved out and the slot emptied before unlocking, so a post during the write
        // fills the slot without touching the text being written.
        std::string text = std::move(*pending_);
        pending_.reset();
        const std::uint64_t generation = pendingGeneration_;
        writing_ = true;
        lock.unlock();
        std::string error;
        try {
            error = prefsfile::replaceFileAtomically(target_, text);
        } catch (const std::exception& exception) {
            error = exception.what();
        }
        lock.lock();
        writing_ = false;
        outcome_ = Outcome{generation, std::move(error)};
        // If a newer text arrived during the write, waiters stay asleep and the loop writes that
        // one first.
        if (!pending_) idle_.notify_all();
    }
}

}  // namespace platform
