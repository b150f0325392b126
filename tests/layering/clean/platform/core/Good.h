// Engine headers whose folders share their names with game folders are no game headers.
#pragma once

#include <vector>

#include "platform/ads/AdsService.h"
#include "platform/audio/AudioSource.h"
