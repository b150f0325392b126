// Reaches a game header with spaces after the hash.
#pragma once

#  include "menus/HomeButns.h"
