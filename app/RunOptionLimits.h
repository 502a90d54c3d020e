// The limits of the run options that the "Simulation Results Setup" dialog edits: a stored value
// outside them is brought back (RunOptions.cpp) or shown at the nearest limit (the dialog).
#pragma once

#include "Units.h"

const float kSaveIntervalMin = 0.001f, kSaveIntervalMax = 10.0f;  // s
const float kSaveDistanceMin = 0.5f, kSaveDistanceMax = 100.0f;   // ft
const float kMaxBodyRollMin = 10.0f, kMaxBodyRollMax = 50.0f;     // deg
const float kMaxOffLineMin = 2.0f, kMaxOffLineMax = 20.0f;        // ft
const float kYawToleranceMin = 0.0f, kYawToleranceMax = 1.0f;

// Degrees to radians and back, in single precision as the options are stored.
const float kRunOptionDegreesToRadians = kPi * (1.0f / 180.0f);
const float kRunOptionRadiansToDegrees = 180.0f / kPi;
