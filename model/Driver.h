// The driver: steers along the race line (feed-forward from its curvature, corrections for path angle,
// lateral offset a short time ahead and sideslip) and chooses the gear, missing a shift now and then.
#pragma once

void DriverInit();
void DriverSteer();
void DriverChooseGear();
