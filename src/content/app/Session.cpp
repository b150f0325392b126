/*
 * Both functions print the message after the command's name and differ only in the status they
 * return.
 */
#include "content/app/Session.h"

#include <cstdio>

namespace app {

Exit usageError(const std::string& message) {
    std::fprintf(stderr, "fairway: %s\n", message.c_str());
    return 2;
}

Exit runFailure(const std::string& message) {
    std::fprintf(stderr, "fairway: %s\n", message.c_str());
    return 1;
}

}  // namespace app
