// Loading a model value into a dialog's parameter: a value the parameter cannot hold (outside its limits
// or not a number) leaves the parameter unknown, so that its field shows nothing and the dialog writes
// nothing back unless the user enters a value.
#pragma once

#include "SimSpec.h"

// True when the value was stored (the parameter is then valid).
bool LoadSpecValue(CSimSpecFloat& param, float value);

// The value limited to lo..hi; a value that is not a number gives lo.
float ClampToRange(float value, float lo, float hi);
