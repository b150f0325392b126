// The backend that draws nothing: headless runs, where the scene is still built as it would be
// seen (meshes, materials, cameras) but no frame is made.
#pragma once

#include "platform/render/RenderBackend.h"

namespace platform {

class NoneRenderBackend : public RenderBackend {
  public:
    const char* name() const override { return "none"; }
    bool draws() const override { return false; }
    void drawFrame(const RenderFrame&) override {}
};

}  // namespace platform
