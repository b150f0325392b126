// What a host with a drawing context gives the engine: the OpenGL renderer on the current
// context, presenting to its window or canvas, and the OpenAL sound (the none backend, and one
// log line, when there is no sound device).
#pragma once

#include <string>

#include "platform/render/OpenGLRenderBackend.h"

namespace platform {

class Engine;

// The renderer the engine now draws with; null, with the reason, when it cannot start (the
// engine is then left as it was).
OpenGLRenderBackend* attachDeviceBackends(Engine& engine, OpenGLRenderSettings drawing,
                                          std::string* error);

}  // namespace platform
