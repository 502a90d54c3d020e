// What the Time Slip window says about a document: the lap's time and speeds, the weather, the driver
// settings and how long the run took, with a rule before each group after the first (both builds).
#pragma once

#include "CString.h"

#include <vector>

class CCorvaneDoc;

struct CTimeSlipRow {
    const char* label;
    CString value;
    bool ruleBefore;  // a separator line comes before this row
};

// The slip's rows; "***" for the lap figures without samples and for a run time of 0.
std::vector<CTimeSlipRow> MakeTimeSlipText(const CCorvaneDoc& doc);
