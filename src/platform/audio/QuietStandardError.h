// Opening a sound device on a machine without a sound card makes the sound libraries below the
// game (ALSA's, most of all) print several lines of their own on standard error; the game says it
// once, in its log. For the life of this guard the error stream goes nowhere.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

class QuietStandardError {
  public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)), nothing_(::open("/dev/null", O_WRONLY)) {
        std::fflush(stderr);
        if (saved_ >= 0 && nothing_ >= 0) dup2(nothing_, STDERR_FILENO);
    }
    ~QuietStandardError() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
        if (nothing_ >= 0) close(nothing_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
    int nothing_;
};

}  // namespace platform
