/*
 * Turns the distances reported for collider pairs into enter and exit events by comparing them
 * with the pairs that touched after the previous step. observe() gathers a scan into observed_,
 * and finishStep() weighs it against touching_, replaces touching_ and empties observed_. Every
 * observe() of a step must therefore come before its finishStep().
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace platform {

void ContactTracker::observe(uint64_t first, uint64_t second, bool trigger, float distance,
                             std::vector<ContactPoint> points) {
    // Normals run from the second collider to the first, so swapping the sides must flip them: a
    // report for (7, 3) is stored under (3, 7) with its normals negated.
    if (first > second) {
        std::swap(first, second);
        for (ContactPoint& point : points)
            point.normal = -point.normal;
    }
    auto [entry, inserted] = observed_.try_emplace(Key{first, second});
    Observation& observation = entry->second;
    // The closest report decides both distance and trigger flag. A new entry starts at distance 0,
    // which would beat any positive gap, so `inserted` forces the first report in.
    if (inserted || distance < observation.distance) {
        observation.trigger = trigger;
        observation.distance = distance;
    }
    // Several manifolds of one pair (parts of a compound shape) pool their points.
    observation.points.insert(observation.points.end(), points.begin(), points.end());
}

std::vector<ContactTracker::Event> ContactTracker::finishStep() {
    std::map<Key, bool> touching;
    std::vector<Event> exits;
    std::vector<Event> entries;
    const auto exitOf = [](const Key& key, bool trigger) {
        return Event{key.first, key.second, trigger ? Kind::TriggerExit : Kind::CollisionExit, {}};
    };
    for (auto& [key, observation] : observed_) {
        const auto before = touching_.find(key);
        const bool wasTouching = before != touching_.end();
        // The two limits stop a pair at the edge from flickering: a gap of 0.005 keeps a touching
        // pair but does not start a new one.
        const float limit = wasTouching ? kReleaseDistance : kTouchDistance;
        if (observation.distance > limit) continue;
        touching.emplace(key, observation.trigger);
        if (wasTouching && before->second == observation.trigger) continue;
        // A collider that became a trigger (or stopped being one) ends the old kind of touch.
        if (wasTouching) exits.push_back(exitOf(key, before->second));
        Event entry{key.first,
                    key.second,
                    observation.trigger ? Kind::TriggerEnter : Kind::CollisionEnter,
                    {}};
        if (!observation.trigger) {
            // Only the points that actually touch describe the contact.
            for (const ContactPoint& point : observation.points) {
                if (point.separation <= kReleaseDistance) entry.points.push_back(point);
            }
        }
        entries.push_back(std::move(entry));
    }
    // Catches pairs that were not observed and pairs that drifted past the release distance. A
    // pair that changed kind is in `touching`, so it does not exit twice.
    for (const auto& [key, trigger] : touching_) {
        if (!touching.contains(key)) exits.push_back(exitOf(key, trigger));
    }
    // Two loops filled the exits, so together they are out of key order; the entries already
    // follow the map's order.
    std::sort(exits.begin(), exits.end(), [](const Event& a, const Event& b) {
        return std::pair{a.first, a.second} < std::pair{b.first, b.second};
    });
    exits.insert(exits.end(), std::make_move_iterator(entries.begin()),
                 std::make_move_iterator(entries.end()));
    touching_ = std::move(touching);
    observed_.clear();
    return exits;
}

// Both maps are cleared of the id, so a call between observe() and finishStep() leaves no entry
// for the collider either.
void ContactTracker::forget(uint64_t colliderId) {
    std::erase_if(touching_, [colliderId](const auto& entry) {
        return entry.first.first == colliderId || entry.first.second == colliderId;
    });
    std::erase_if(observed_, [colliderId](const auto& entry) {
        return entry.first.first == colliderId || entry.first.second == colliderId;
    });
}

bool ContactTracker::touching(uint64_t first, uint64_t second) const {
    if (first > second) std::swap(first, second);
    return touching_.contains(Key{first, second});
}

}  // namespace platform
