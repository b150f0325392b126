// Reaches a game header with angle brackets.
#pragma once

#include <gameplay/BallControl.h>
