/*
 * Connects the autoplay to the loop as its input driver, then turns its final status into a
 * printed card and a success flag.
 */
#include "content/app/AutoplayRun.h"

#include <cstdio>
#include <iostream>

namespace app {

Exit startAutoplay(Session& session) {
    if (!session.game.autoplay) return {};
    session.autoplay.emplace(content::AutoplaySettings{.course = session.game.course.value_or(1),
                                                       .golfer = session.game.golfer,
                                                       .weather = session.game.weather,
                                                       .seed = session.options.seed});
    // The driver keeps a reference to session, so session must outlive the loop's use of it. It
    // answers true only while the autoplay is Running.
    session.loop->setInputDriver([&session] {
        return session.autoplay->beforeFrame(*session.engine) == content::Autoplay::Status::Running;
    });
    return {};
}

bool finishAutoplay(content::Autoplay& autoplay) {
    // Still Running here means the loop ended first, so the card is closed before printing.
    if (autoplay.status() == content::Autoplay::Status::Running) autoplay.closeCard();
    autoplay.scoreCard().print(std::cout);
    std::cout << std::flush;
    if (autoplay.status() != content::Autoplay::Status::Failed) return true;
    std::fprintf(stderr, "fairway: %s\n", autoplay.failure().c_str());
    return false;
}

}  // namespace app
