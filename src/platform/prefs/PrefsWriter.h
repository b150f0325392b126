// Writes the preferences file on a thread of its own, so that a save costs the frame only the
// making of the text. Writes are taken in order; a text posted while an earlier one still waits
// replaces it (only the newest contents matter). The outcome of each write is collected on the
// main thread, where the store reports it, so that log lines come from one thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class PrefsWriter {
  public:
    explicit PrefsWriter(std::string target);
    // Finishes the waiting write first: nothing posted is lost at exit.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    void post(std::string text, std::uint64_t generation);
    // Returns once every posted text has been written (or has failed).
    void wait();
    // True while a posted text has not been written yet.
    bool busy() const;

    struct Outcome {
        std::uint64_t generation = 0;
        // Empty on success.
        std::string error;
    };
    // The outcome of the newest write finished since the last call, if any.
    std::optional<Outcome> takeOutcome();

  private:
    void run();

    const std::string target_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;
    std::uint64_t pendingGeneration_ = 0;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<Outcome> outcome_;
    std::thread thread_;
};

}  // namespace platform
