/*
 * Attaches seeded random input to a loop that already exists and reports on it afterwards; without
 * a seed both functions do nothing and the run counts as good.
 */
#include "content/app/MonkeyRun.h"

#include "content/stress/StressChecks.h"

namespace app {

Exit startMonkey(Session& session) {
    if (!session.options.monkeySeed) return {};
    session.monkey.emplace(*session.engine, *session.options.monkeySeed);
    content::addStressChecks(*session.monkey);
    session.loop->setInputDriver([&session] { return session.monkey->beforeFrame(); });
    return {};
}

bool finishMonkey(Session& session) {
    return !session.monkey || platform::reportMonkey(*session.monkey, *session.options.monkeySeed);
}

}  // namespace app
