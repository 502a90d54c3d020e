// The one-value-per-line text form of the vehicle components.
#include "ComponentText.h"

#include "Assert.h"

#include <cmath>

void WriteFloatLine(float value, FILE* file)
{
    if (!file)
        AssertFailed(__FILE__, __LINE__);
    if (std::fprintf(file, "%f\n", value) < 0 || std::ferror(file))
        throw kErrorFileWrite;
}

void WriteIntLine(int value, FILE* file)
{
    if (!file)
        AssertFailed(__FILE__, __LINE__);
    if (std::fprintf(file, "%d\n", value) < 0 || std::ferror(file))
        throw kErrorFileWrite;
}

float ReadFloatLine(FILE* file)
{
    if (!file)
        AssertFailed(__FILE__, __LINE__);
    float value = 0.0f;
    if (std::fscanf(file, "%f\n", &value) != 1)
        throw kErrorFileRead;
    if (!std::isfinite(value))
        throw kErrorFileValue;
    return value;
}

int ReadIntLine(FILE* file)
{
    if (!file)
        AssertFailed(__FILE__, __LINE__);
    int value = 0;
    if (std::fscanf(file, "%d\n", &value) != 1)
        throw kErrorFileRead;
    return value;
}
