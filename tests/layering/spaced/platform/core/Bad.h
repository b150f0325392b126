// Reaches a game header with spaces after the hash (kept as written: clang-format off).
#pragma once

// clang-format off
#  include "menus/HomeButns.h"
// clang-format on
