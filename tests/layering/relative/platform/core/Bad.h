// Reaches a game header through a relative path.
#pragma once

#include "../../gameplay/BallControl.h"
