// The wheel rate the geometry page shows for the mounting being edited, and its label text.
#pragma once

#include <string>

// Wheel rate, lb/in = spring rate x motion ratio squared; the motion ratio is the typed one when `custom`,
// otherwise d2 / d1 x the bellcrank ratio. A spring without rate, or values whose rate is not a finite
// number (an arm distance of 0), give 0.
float CalcPageWheelRate(bool custom, float customRatio, float d1, float d2, float bellcrank, float springRate);

// "Wheel Rate: %3.1f lbs".
std::string FormatWheelRateLabel(float wheelRate);
