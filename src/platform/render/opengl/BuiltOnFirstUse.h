// A drawer (or shader) built the first time a frame needs it rather than when the backend starts,
// so that a screen holds no compiled program it never draws with: on a software renderer each
// one keeps half a megabyte to a megabyte of generated code. The build happens once for the
// backend's life (one context), a short stall on the first frame that needs it and never again.
// One that does not build is logged once and left out of every frame from then on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace platform {

template <typename Drawer>
class BuiltOnFirstUse {
  public:
    template <typename... Arguments>
    explicit BuiltOnFirstUse(Arguments... arguments)
        : make_([=] { return std::make_unique<Drawer>(arguments...); }) {}

    // The drawer, built now if this is the first call; null when it does not build.
    Drawer* get() {
        if (!drawer_ && !failed_) {
            std::unique_ptr<Drawer> drawer = make_();
            if (drawer->valid()) {
                drawer_ = std::move(drawer);
            } else {
                failed_ = true;
                const std::string& reason = drawer->error();
                log("The OpenGL renderer leaves out what does not build: " +
                    (reason.empty() ? std::string("an incomplete framebuffer") : reason));
            }
        }
        return drawer_.get();
    }
    // The drawer if it is built, without building it.
    Drawer* ifBuilt() const { return drawer_.get(); }

  private:
    std::function<std::unique_ptr<Drawer>()> make_;
    std::unique_ptr<Drawer> drawer_;
    bool failed_ = false;
};

}  // namespace platform
