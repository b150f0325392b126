#include "common/EditorReference.h"

#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace game {

void reportMissing(const std::string& owner, const std::string& field) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::string key = owner + ": " + field;
    {
        std::lock_guard lock(mutex);
        if (!reported.insert(key).second) return;
    }
    platform::log(key + " is missing; step skipped");
}

}  // namespace game
