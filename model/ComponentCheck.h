// The range check shared by the suspension parts' validators, and the code they report.
#pragma once

#include "shell/ErrorCode.h"

// "Incomplete Suspension Data": the code of every failed suspension-part check.
const ErrorCode kErrorSuspensionPart = 115;

// lo <= value <= hi, bounds inclusive; a value that is not a number is never in range.
inline bool IsInRange(float value, float lo, float hi) { return value >= lo && value <= hi; }

// The end of a failed check: the component's code in *code and, when the caller asks for it, the index of
// the value that failed (in the order of the component's parameters) in *field.
inline int FailCheck(short* code, ErrorCode value, int* field, int index)
{
    *code = static_cast<short>(value);
    if (field)
        *field = index;
    return 0;
}
