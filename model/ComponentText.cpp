// The one-value-per-line text form of the vehicle components.
#include "ComponentText.h"

#include "shell/Assert.h"
#include "SimSpecLines.h"

#include <cmath>

// %f prints six decimals, so 0.0000001 is written as 0.000000 and reads back as 0.
void WriteFloatLine(float value, FILE* file) { PrintTextForm(file, "%f\n", value); }

void WriteIntLine(int value, FILE* file) { PrintTextForm(file, "%d\n", value); }

float ReadFloatLine(FILE* file)
{
    FAIL_IF(!file);
    float value = 0.0f;
    // The "\n" in the format skips any run of whitespace, so blank lines between values are
    // accepted; EOF and zero conversions both throw.
    if (std::fscanf(file, "%f\n", &value) != 1)
        throw kErrorFileRead;
    if (!std::isfinite(value))
        throw kErrorFileValue;
    return value;
}

int ReadIntLine(FILE* file)
{
    FAIL_IF(!file);
    int value = 0;
    if (std::fscanf(file, "%d\n", &value) != 1)
        throw kErrorFileRead;
    return value;
}
