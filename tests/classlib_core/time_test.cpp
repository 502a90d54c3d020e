// CTime and CTimeSpan: fields, arithmetic and formatting.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

TEST(TimeTest, BuildsFromLocalFieldsAndGivesThemBack) {
  CTime time(2024, 2, 29, 13, 45, 10);
  EXPECT_EQ(time.GetYear(), 2024);
  EXPECT_EQ(time.GetMonth(), 2);
  EXPECT_EQ(time.GetDay(), 29);
  EXPECT_EQ(time.GetHour(), 13);
  EXPECT_EQ(time.GetMinute(), 45);
  EXPECT_EQ(time.GetSecond(), 10);
  // Days of the week count from Sunday as 1, so Thursday is 5.
  EXPECT_EQ(time.GetDayOfWeek(), 5);  // a Thursday; Sunday is 1
  EXPECT_STREQ(time.Format("%Y-%m-%d %H:%M:%S"), "2024-02-29 13:45:10");
  EXPECT_STREQ(time.Format("%d/%m/%y"), "29/02/24");
  EXPECT_STREQ(time.Format(""), "");
}

TEST(TimeTest, FormatsInUtc) {
  CTime epoch((time_t)0);
  // FormatGmt formats in UTC, so the epoch prints the same in any local time zone.
  EXPECT_STREQ(epoch.FormatGmt("%Y-%m-%d %H:%M:%S"), "1970-01-01 00:00:00");
  // 365 days plus 3661 seconds, which is one hour, one minute and one second past the epoch year.
  CTime later((time_t)86400 * 365 + 3661);
  EXPECT_STREQ(later.FormatGmt("%Y-%m-%d %H:%M:%S"), "1971-01-01 01:01:01");
  struct tm gmt;
  ASSERT_NE(later.GetGmtTm(&gmt), nullptr);
  // tm_year counts years from 1900.
  EXPECT_EQ(gmt.tm_year, 71);
}

TEST(TimeTest, MsDosDateAndTimeWords) {
  // 2019-07-14 08:30:42: date (39 << 9) | (7 << 5) | 14, time (8 << 11) | (30 << 5) | 21.
  CTime time((WORD)((39 << 9) | (7 << 5) | 14), (WORD)((8 << 11) | (30 << 5) | 21));
  EXPECT_STREQ(time.Format("%Y-%m-%d %H:%M:%S"), "2019-07-14 08:30:42");
}

TEST(TimeTest, DifferencesAreSpans) {
  CTime start(2024, 1, 1, 0, 0, 0);
  // The span is 1 day, 2 hours, 3 minutes and 4 seconds.
  CTime end = start + CTimeSpan(1, 2, 3, 4);
  CTimeSpan span = end - start;
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 2);
  EXPECT_EQ(span.GetMinutes(), 3);
  EXPECT_EQ(span.GetSeconds(), 4);
  // The plain getters give one component; the total getters give the whole span: 24+2 = 26 hours,
  // and 26*3600 + 3*60 + 4 = 93784 seconds.
  EXPECT_EQ(span.GetTotalHours(), 26);
  EXPECT_EQ(span.GetTotalMinutes(), 26 * 60 + 3);
  EXPECT_EQ(span.GetTotalSeconds(), 93784);
  // %D prints the day count and %% a literal percent sign.
  EXPECT_STREQ(span.Format("%D days %H:%M:%S %%"), "1 days 02:03:04 %");
  EXPECT_TRUE(start < end);
  EXPECT_TRUE(end - span == start);
  CTime moved = start;
  moved += CTimeSpan(0, 0, 0, 30);
  moved -= CTimeSpan(0, 0, 0, 10);
  EXPECT_EQ((moved - start).GetTotalSeconds(), 20);
  // Subtracting in the reverse order gives a negative span.
  EXPECT_EQ((start - end).GetTotalSeconds(), -93784);
  EXPECT_TRUE(CTimeSpan(5) > CTimeSpan(4));
}

TEST(TimeTest, CurrentTimeMovesForward) {
  CTime now = CTime::GetCurrentTime();
  EXPECT_GT(now.GetYear(), 2000);
  // A later reading is never earlier than the first.
  EXPECT_GE(CTime::GetCurrentTime(), now);
}

}  // namespace
