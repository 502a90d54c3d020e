// Rounding of parameter values to a number of decimals.
#pragma once

// Rounds half away from zero to `decimals` places: sign(value) x trunc(|value| x 10^decimals + 0.5)
// / 10^decimals. A value whose scaled magnitude has no fraction left in single precision comes back
// unchanged, however large it is.
float RoundToDecimals(float value, unsigned char decimals);
