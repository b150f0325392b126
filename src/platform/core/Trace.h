// The trace channel: engine events, one a line, "F<frame> <event>" (scene loads, animation
// triggers, sounds, time scale, store writes, text and sprite changes, sky changes, adverts, quit).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Trace {
  public:
    using Sink = std::function<void(const std::string& line)>;

    void setSink(Sink sink) { sink_ = std::move(sink); }
    bool enabled() const { return static_cast<bool>(sink_); }
    void setFrame(uint64_t frame) { frame_ = frame; }
    void event(std::string_view text) const {
        if (!sink_) return;
        sink_("F" + std::to_string(frame_) + " " + std::string(text));
    }

  private:
    Sink sink_;
    uint64_t frame_ = 0;
};

}  // namespace platform
