// Editor references and class-wide instances are checked before every use: a missing one skips
// the step and writes one diagnostic line (once per owner and field, so a per-frame step does not
// flood the log).
#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace game {

// Writes "OWNER: FIELD is missing; step skipped" the first time a given owner and field miss.
void reportMissing(const std::string& owner, const std::string& field);
// Forgets the misses reported so far, so that each of them is written again on its next miss
// (a test process starts every test afresh with it).
void forgetReportedMissing();

// The referenced object, or null after reporting it missing.
template <typename T>
T* require(const platform::Ref<T>& reference, const char* owner, const char* field) {
    if (T* object = reference.get()) return object;
    reportMissing(owner, field);
    return nullptr;
}

// A class-wide instance, or null after reporting it missing.
template <typename T>
T* require(const std::shared_ptr<T>& instance, const char* owner, const char* field) {
    if (instance) return instance.get();
    reportMissing(owner, field);
    return nullptr;
}

}  // namespace game
