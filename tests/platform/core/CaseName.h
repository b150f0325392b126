// Test fixture: names each case of a parameterised test after its `name` field.
#pragma once

#include <string>

namespace platform::fixtures {

struct CaseName {
    template <typename TestInfo>
    std::string operator()(const TestInfo& test) const {
        return test.param.name;
    }
};

}  // namespace platform::fixtures
