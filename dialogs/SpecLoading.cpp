// Loading model values into dialog parameters.
#include "SpecLoading.h"

#include <cmath>

bool LoadSpecValue(CSimSpecFloat& param, float value)
{
    if (!std::isfinite(value) || !param.IsInRange(value)) {
        param.Invalidate();
        return false;
    }
    param.SetValue(value);
    return true;
}

float ClampToRange(float value, float lo, float hi)
{
    // The negated test also sends NaN, which fails every comparison, to lo: NaN gives lo, and 5
    // with limits 0..3 gives 3.
    if (!(value >= lo))
        return lo;
    return value > hi ? hi : value;
}
