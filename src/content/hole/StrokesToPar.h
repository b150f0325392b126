// The round against par, on the hole's display and in the hole-cleared window. It counts the
// strokes of this hole (every launch, the shots a continue grants included) from the shots the
// ball controller has left, and reads the hole's par from the display.
//
// Each cleared hole's strokes against par are stored by hole number (store::strokesAgainstPar); a
// round reaches hole k only by clearing holes 0 to k-1, each of which wrote its entry, so the
// round's standing before hole k is the sum of those entries. The display shows the standing over
// the holes played ("E" for even, "+2", "-1"), as a leaderboard does: the round before this hole
// while it is played, and the round with it from the moment the ball drops into the cup. Once the
// cleared window shows, it writes this hole's entry and the window says how the hole went and
// where the round stands.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace content {

class StrokesToPar : public platform::Behaviour {
  public:
    platform::Ref<platform::Text> roundText;    // the display's standing
    platform::Ref<platform::Text> clearedText;  // the cleared window's line
    platform::Ref<platform::SceneObject> clearedWindow;

    const char* kindName() const override { return "StrokesToPar"; }
    void start() override;
    void update() override;

    int strokes() const { return strokes_; }
    // 0 as "E", others with their sign: "+2", "-1".
    static std::string standingText(int strokesAgainstPar);

  private:
    // The round's standing before this hole, from the stored entries of the holes before it.
    static int standingBefore(int hole);

    int strokes_ = 0;
    int shotsLeft_ = -1;
    bool holed_ = false;
    bool recorded_ = false;
};

}  // namespace content
