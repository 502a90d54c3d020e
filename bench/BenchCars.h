// The cars the lap benchmarks run besides the Formula 1 rows (CRunPresetIds' defaults).
#pragma once

#include "RunDocument.h"

// The rows of a street car (the CRX rows).
inline CRunPresetIds StreetCarRows()
{
    CRunPresetIds ids;
    ids.vehicle = 33563;
    ids.engine = 33458;
    ids.transmission = 33625;
    ids.suspension = 33951;
    return ids;
}
