// Hands out the interface's sprites by name, drawing each one the first time it is asked for and
// sharing that handle afterwards. Sprites are read-only, so one library can serve every scene:
// shared() is the game's (main thread only). Each holds no pixels until a renderer uploads it
// (which draws them again, and gives them back at the end of that frame): read them with
// pixelsNow().
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace content {

class SpriteLibrary {
  public:
    static SpriteLibrary& shared();

    // The sprite of that name (Sprites.h lists them); null for a name it does not know.
    platform::SpriteHandle get(const std::string& name);
    // Every sprite name it knows, in name order.
    static std::vector<std::string> names();

  private:
    std::map<std::string, platform::SpriteHandle> drawn_;
};

}  // namespace content
