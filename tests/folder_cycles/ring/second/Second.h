// Second includes third.
#pragma once
#include "third/Third.h"
