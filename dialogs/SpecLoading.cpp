// Loading model values into dialog parameters.
#include "SpecLoading.h"

#include <cmath>

bool LoadSpecValue(CSimSpecFloat& spec, float value)
{
    if (!std::isfinite(value) || !spec.IsInRange(value)) {
        spec.Invalidate();
        return false;
    }
    spec.SetValue(value);
    return true;
}

float ClampToRange(float value, float lo, float hi)
{
    if (!(value >= lo))
        return lo;
    return value > hi ? hi : value;
}
