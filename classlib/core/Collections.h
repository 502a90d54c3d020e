// The class library's collections: arrays, lists and maps.
#pragma once

#include "Arrays.h"
#include "Lists.h"
#include "Maps.h"
