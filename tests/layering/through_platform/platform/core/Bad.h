// Reaches a game header through the engine's own folder.
#pragma once

#include "platform/../menus/HomeButns.h"
