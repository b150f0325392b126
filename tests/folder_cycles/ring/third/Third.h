// Third includes first, which closes the ring.
#pragma once
#include "first/First.h"
