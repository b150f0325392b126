// The interface's sprites, drawn at start-up from signed-distance shapes: clean anti-aliased
// shapes with soft shadows and gentle gradients. Each call draws its sprite anew (well under a
// millisecond to a few); SpriteLibrary keeps one of each. Every sprite carries its pixels (RGBA8,
// rows bottom to top) and its pixel size as its native size; the names below are the sprites'.
#pragma once

#include "platform/render/Sprite.h"

namespace content {

// Weather icons, 128 x 128: "sunny", "cloudy", "rainy".
platform::SpriteHandle makeSunnyIcon();
platform::SpriteHandle makeCloudyIcon();
platform::SpriteHandle makeRainyIcon();

// A green rounded button, 256 x 96, raised on a darker lip: "button"; and the same pushed down
// onto its lip: "button_pressed".
platform::SpriteHandle makeButton();
platform::SpriteHandle makePressedButton();
// A round blue button for icons, 128 x 128: "round_button".
platform::SpriteHandle makeRoundButton();

// The power bar: a dark rounded frame with a light rim, 256 x 64 ("power_bar_frame"), and its
// fill, 240 x 48, green through yellow to red from left to right ("power_bar_fill"); the fill
// sits 8 pixels in from the frame's edges.
platform::SpriteHandle makePowerBarFrame();
platform::SpriteHandle makePowerBarFill();

// A translucent dark rounded panel, 256 x 256: "panel"; and the same panel opaque, for windows
// that hide the hole and its display behind them: "window".
platform::SpriteHandle makePanel();
platform::SpriteHandle makeWindow();

// A gold frame with a soft glow and a clear inside, to show a choice around something without
// tinting it: upright, 192 x 256, "frame", and wide, 256 x 176, "frame_wide" (each keeps its line
// even when stretched to about its own proportions).
platform::SpriteHandle makeFrame();
platform::SpriteHandle makeWideFrame();

// The aim arrow, three chevrons pointing up (along +y), fading towards the base, 128 x 256:
// "arrow".
platform::SpriteHandle makeAimArrow();
// The flag on its pole, 128 x 128: "flag".
platform::SpriteHandle makeFlag();
// A golf ball, 64 x 64: "ball".
platform::SpriteHandle makeBallIcon();
// White speaker glyphs for the sound button, 128 x 128: "speaker_on" with sound waves,
// "speaker_off" with a cross.
platform::SpriteHandle makeSpeakerOnIcon();
platform::SpriteHandle makeSpeakerOffIcon();
// A gold star for records, 128 x 128: "star".
platform::SpriteHandle makeStar();

}  // namespace content
