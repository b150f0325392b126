// Bookkeeping of which collider pairs touch, step by step, so that each entry and each exit is
// reported exactly once. Colliders are known by their registration ids; a pair is keyed with the
// smaller id first, and events come out in key order (exits before entries), which keeps the
// delivery order independent of memory addresses.
//
// A new pair enters when its surfaces come within kTouchDistance; a pair that touches stays until
// they are more than kReleaseDistance apart or the pair is no longer observed.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"

namespace platform {

class ContactTracker {
  public:
    static constexpr float kTouchDistance = 0.001f;
    static constexpr float kReleaseDistance = 0.01f;

    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        uint64_t first = 0;
        uint64_t second = 0;
        Kind kind = Kind::CollisionEnter;
        // For a collision entry: the points, with normals from `second` towards `first`.
        std::vector<ContactPoint> points;
    };

    // During a step's scan: the two colliders are this close (negative when overlapping). Points
    // are oriented from `second` towards `first` whatever the argument order.
    void observe(uint64_t first, uint64_t second, bool trigger, float distance,
                 std::vector<ContactPoint> points);
    // Ends the scan: the exits and entries since the previous step.
    std::vector<Event> finishStep();
    // Drops every pair of a collider that left the world, without an exit event.
    void forget(uint64_t colliderId);

    bool touching(uint64_t first, uint64_t second) const;
    size_t pairCount() const { return touching_.size(); }

  private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Observation {
        bool trigger = false;
        float distance = 0;
        std::vector<ContactPoint> points;
    };

    std::map<Key, bool> touching_;  // the pairs touching after the last step; value: trigger
    std::map<Key, Observation> observed_;
};

}  // namespace platform
