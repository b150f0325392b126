// The how-to-play pages of the title menu's instructions window: a paged view of three pages
// (aim, club, shot) that snaps to one page at a time, with the previous and next buttons beside
// it and a row of page icons under it (ScrollSnapRect).
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

class ScrollSnapRect;

namespace content {

// Builds the view "HowToPlay" and its buttons "PreviousScreen" and "NextScreen" inside `window`
// (about 960 x 560 units); the pages are laid out when the window first shows.
ScrollSnapRect& buildInstructionPages(platform::Engine& engine, platform::Node& window);

}  // namespace content
