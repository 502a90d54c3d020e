// Mutations of a reader's input for the fuzz driver.
#include "Mutator.h"

#include <cctype>

namespace {

// Each entry is put in as text in place of a whole number run; every entry has the same chance of
// being picked.
const char* const kInterestingNumbers[] = {
    "0", "-1", "1", "2", "-0", "2147483647", "-2147483648", "4294967296", "99999999999", "1e20", "-1e20",
    "1e39", "1e-7", "3.4e38", "nan", "inf", "-inf", "0.000000", "1000", "2641", "28", "29", "1001", "31",
};

// A minus sign and the letter e count as part of a number, so -1.5e3 is replaced whole; an e in a
// word next to digits is taken in too.
bool IsNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e'; }

}  // namespace

std::string Mutator::Mutate(const std::string& input)
{
    std::string text = input;
    const size_t count = 1 + Below(4);
    for (size_t i = 0; i < count; ++i)
        MutateOnce(text);
    return text;
}

void Mutator::MutateOnce(std::string& text)
{
    // On empty text Below(1) is 0, so only an insertion can happen, as every other case indexes
    // into the text; otherwise cases 6 and 7 both fall to ReplaceNumber, giving it two chances in
    // eight.
    switch (Below(text.empty() ? 1 : 8)) {
    case 0:
        text.insert(Below(text.size() + 1), 1, static_cast<char>(Below(256)));
        break;
    case 1:
        text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
        break;
    case 2: {
        const size_t at = Below(text.size());
        // The count is cut at the end of the text, so 1 to 64 bytes go.
        text.erase(at, 1 + Below(64));
        break;
    }
    case 3: {
        const size_t at = Below(text.size());
        const std::string span = text.substr(at, 1 + Below(256));
        text.insert(Below(text.size() + 1), span);
        break;
    }
    case 4:
        // The new length is below the old one, so at least one byte goes, possibly all.
        text.resize(Below(text.size()));
        break;
    case 5:
        SwapLines(text);
        break;
    default:
        ReplaceNumber(text);
        break;
    }
}

// A number of the text (a run of digits, signs, points and exponents) becomes one of the values above.
void Mutator::ReplaceNumber(std::string& text)
{
    size_t at = Below(text.size());
    // Only a digit at or after the random start is found; text whose digits all lie before it is
    // left unchanged.
    while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    if (at >= text.size())
        return;
    size_t begin = at, end = at;
    while (begin > 0 && IsNumberChar(text[begin - 1]))
        --begin;
    while (end < text.size() && IsNumberChar(text[end]))
        ++end;
    const size_t pick = Below(sizeof kInterestingNumbers / sizeof kInterestingNumbers[0]);
    text.replace(begin, end - begin, kInterestingNumbers[pick]);
}

void Mutator::SwapLines(std::string& text)
{
    const size_t a = text.find('\n', Below(text.size()));
    const size_t b = text.find('\n', Below(text.size()));
    if (a == std::string::npos || b == std::string::npos || a == b)
        return;
    const size_t first = a < b ? a : b, second = a < b ? b : a;
    const size_t firstEnd = text.find('\n', first + 1), secondEnd = text.find('\n', second + 1);
    if (firstEnd == std::string::npos || secondEnd == std::string::npos || firstEnd > second)
        return;
    const std::string lineA = text.substr(first + 1, firstEnd - first - 1);
    const std::string lineB = text.substr(second + 1, secondEnd - second - 1);
    // The later line is replaced first so that the earlier line's offsets stay valid.
    text.replace(second + 1, lineB.size(), lineA);
    text.replace(first + 1, lineA.size(), lineB);
}
