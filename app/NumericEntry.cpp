// Character rules of the numeric fields.
#include "NumericEntry.h"

#include <cstring>

namespace {

const unsigned int kBackspace = 8;

bool Holds(const char* text, char c)
{
    return text && std::strchr(text, c) != nullptr;
}

}  // namespace

bool IsWholeTextSelected(int selectionStart, int selectionEnd, int textLength)
{
    return selectionStart == 0 && selectionEnd == textLength && selectionEnd > selectionStart;
}

unsigned int NumericCharToPass(unsigned int typed, const char* text, bool wholeTextSelected)
{
    if ((typed >= '0' && typed <= '9') || typed == kBackspace)
        return typed;
    // A typed character replaces a whole selection, so a second point or sign is fine then.
    if (typed == '.' || typed == ',')
        return wholeTextSelected || !Holds(text, '.') ? '.' : 0;
    if (typed == '-')
        return wholeTextSelected || !Holds(text, '-') ? '-' : 0;
    return 0;
}
