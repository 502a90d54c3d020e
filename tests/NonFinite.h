// The float values that are not numbers, as tests hand them to readers, setters and checks.
#pragma once

#include <limits>

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
