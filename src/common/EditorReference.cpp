/*
 * Logs each missing reference once, remembering those already written in one mutex-guarded set
 * that both functions share.
 */
#include "common/EditorReference.h"

#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace game {

namespace {

struct Reported {
    std::mutex mutex;
    std::set<std::string> keys;
};

Reported& reported() {
    static Reported shared;
    return shared;
}

}  // namespace

void reportMissing(const std::string& owner, const std::string& field) {
    std::string key = owner + ": " + field;
    {
        std::lock_guard lock(reported().mutex);
        // insert().second is false for a key already held, so a repeat returns before the log
        // line.
        if (!reported().keys.insert(key).second) return;
    }
    platform::log(key + " is missing; step skipped");
}

void forgetReportedMissing() {
    std::lock_guard lock(reported().mutex);
    reported().keys.clear();
}

}  // namespace game
