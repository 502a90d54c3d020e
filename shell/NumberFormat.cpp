// Rounding of parameter values, the elapsed-time format and the texts of one number.
#include "shell/NumberFormat.h"

#include <cmath>

namespace {

// 2^24: from here on a float holds whole numbers only.
const double kFloatWholeNumbers = 16777216.0;

}  // namespace

float RoundToDecimals(float value, unsigned char decimals)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    double scale = std::pow(10.0, decimals);
    double magnitude = std::fabs(static_cast<double>(value)) * scale;
    if (magnitude >= kFloatWholeNumbers)
        return value;
    // Scale in single precision, as the value is stored, so that 2.675f counts as 267.5 hundredths
    // and not as 267.4999952..., then add the half and truncate in double precision, where
    // 0.49999997 + 0.5 stays below 1.
    double scaled = static_cast<float>(magnitude);
    double rounded = std::floor(scaled + 0.5) / scale;
    return static_cast<float>(value < 0 ? -rounded : rounded);
}

ElapsedTime SplitMilliseconds(unsigned int milliseconds)
{
    ElapsedTime time;
    time.minutes = milliseconds / 60000;
    time.seconds = milliseconds % 60000 / 1000;
    time.milliseconds = milliseconds % 1000;
    return time;
}

void FormatElapsedTime(unsigned int milliseconds, CString& text)
{
    ElapsedTime time = SplitMilliseconds(milliseconds);
    text.Format("%2u:%2u:%3u", time.minutes, time.seconds, time.milliseconds);
}

CString FormatNumber(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString FormatInteger(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
