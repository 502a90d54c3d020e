// The contest number's rule, its closing date and the clock it is read against.
#include "ContestNumber.h"

#include "shell/Assert.h"

#include <cctype>
#include <cstring>
#include <ctime>

namespace {

const size_t kContestNumberLength = 9;
const int kFirstYearOfCentury = 2000;

// While a test has set a date, GetContestToday returns this copy instead of reading the clock;
// SetContestToday(nullptr) clears only the flag.
bool g_TodaySet = false;
CContestDate g_Today = {0, 0, 0};

bool InRange(char c, char low, char high) { return c >= low && c <= high; }

// Two ASCII digits to their value with no check, so callers pass validated text: "05" gives 0*10+5
// = 5.
int TwoDigits(const char* digits) { return (digits[0] - '0') * 10 + (digits[1] - '0'); }

}  // namespace

BOOL IsValidContestNumber(const char* text)
{
    if (!text || strlen(text) != kContestNumberLength)
        return FALSE;
    for (int i = 0; i < 3; ++i) {
        if (!isalpha(static_cast<unsigned char>(text[i])))
            return FALSE;
    }
    // For "ABC040315" the date part is "040315": "04" the year, "03" the month, "15" the day.
    const char* date = text + 3;
    return date[0] == '0' && InRange(date[1], '3', '5') && InRange(date[2], '0', '1') &&
           isdigit(static_cast<unsigned char>(date[3])) && InRange(date[4], '0', '3') &&
           isdigit(static_cast<unsigned char>(date[5]));
}

CContestDate GetContestClosingDate(const char* number)
{
    FAIL_IF(!IsValidContestNumber(number));
    // "ABC040315" gives year 2000+4 = 2004, month 3, day 15.
    return {kFirstYearOfCentury + TwoDigits(number + 3), TwoDigits(number + 5), TwoDigits(number + 7)};
}

CString FormatContestDate(const CContestDate& date)
{
    CString text;
    text.Format("%d/%d/%d", date.month, date.day, date.year);
    return text;
}

// Strictly after: equal dates give false.
bool IsDateAfter(const CContestDate& first, const CContestDate& second)
{
    if (first.year != second.year)
        return first.year > second.year;
    if (first.month != second.month)
        return first.month > second.month;
    return first.day > second.day;
}

CContestDate GetContestToday()
{
    if (g_TodaySet)
        return g_Today;
    const time_t now = time(nullptr);
    const tm* local = localtime(&now);
    FAIL_IF(!local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

void SetContestToday(const CContestDate* today)
{
    g_TodaySet = today != nullptr;
    if (today)
        g_Today = *today;
}
