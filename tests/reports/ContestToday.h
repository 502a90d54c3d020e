// Sets the day the contest entry reads as today, for as long as the scope lives.
#pragma once

#include "ContestNumber.h"

class TodayScope {
public:
    explicit TodayScope(CContestDate today) { SetContestToday(&today); }
    ~TodayScope() { SetContestToday(nullptr); }
    TodayScope(const TodayScope&) = delete;
    TodayScope& operator=(const TodayScope&) = delete;
};
