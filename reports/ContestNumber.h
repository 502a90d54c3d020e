// Contest numbers: nine characters, three letters and six digits "0YMMDD" that give the contest's
// closing date in 2003 to 2005, and the calendar dates they are compared by.
#pragma once

#include "CString.h"

// A calendar date (day counted from 1).
struct CContestDate {
    int year;
    int month;
    int day;
};

// Three letters, "0", a year digit 3 to 5, a month 0x or 1x, a day 0x to 3x: exactly nine characters.
BOOL IsValidContestNumber(const char* text);

// The closing date a valid number encodes (an invalid one ends the program).
CContestDate GetContestClosingDate(const char* number);

// "month/day/year" of the date, without leading zeros.
CString FormatContestDate(const CContestDate& date);

// Whether the first date lies after the second (year, then month, then day).
bool IsDateAfter(const CContestDate& first, const CContestDate& second);

// Today's local date; a date that tests set stands in for the clock until they take it away (null).
CContestDate GetContestToday();
void SetContestToday(const CContestDate* today);
