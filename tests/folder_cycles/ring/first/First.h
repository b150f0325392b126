// A ring of three folders, for the check's own test: first includes second.
#pragma once
#include "second/Second.h"
