// The driver: steers along the race line (feed-forward from its curvature, corrections for path angle,
// lateral offset a short time ahead and sideslip) and chooses the gear, missing a shift now and then.
#pragma once

#include "AI.h"

void DriverInit();
void DriverSteer(CAI& ai);
void DriverChooseGear(CAI& ai);

// TRUE when the front-peak steering clamp provably leaves a steering angle `angle` (rad) alone, without
// its arc sine and arc tangent. across and along are the front axle's velocity across and along the body
// (ft/s), sine the sine of the loaded front tire's peak slip angle. The clamp's bounds are course +- peak
// with |course| = |atan(across / along)| <= |across| / along and peak = asin(sine) >= sine (pi/2 from a
// sine of 1 on, hence the 1.5), and RunMath's results lie within an ulp of the true values: an angle
// inside +-(sine - |across| / along), with a margin far above a few float roundings, is inside the bounds
// as they round too. NaNs fail every comparison and take the full clamp; so do an along that is not
// positive and a sine so small that the bounds could come near the subnormal floats, where roundings are
// not relative.
bool SteerClampCannotAct(float angle, float across, float along, float sine);
