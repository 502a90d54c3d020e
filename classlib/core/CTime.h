// CTime (a point in time, seconds since 1970-01-01 UTC, read in local time) and CTimeSpan (a
// signed number of seconds).
#pragma once

#include <ctime>

#include "CString.h"
#include "Types.h"

class CArchive;

class CTimeSpan {
 public:
  CTimeSpan() : m_timeSpan(0) {}
  CTimeSpan(time_t time) : m_timeSpan(time) {}
  CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs);

  LONG GetDays() const { return (LONG)(m_timeSpan / (24 * 3600)); }
  LONG GetTotalHours() const { return (LONG)(m_timeSpan / 3600); }
  int GetHours() const { return (int)(GetTotalHours() - GetDays() * 24); }
  LONG GetTotalMinutes() const { return (LONG)(m_timeSpan / 60); }
  int GetMinutes() const { return (int)(GetTotalMinutes() - GetTotalHours() * 60); }
  LONG GetTotalSeconds() const { return (LONG)m_timeSpan; }
  int GetSeconds() const { return (int)(GetTotalSeconds() - GetTotalMinutes() * 60); }
  time_t GetTimeSpan() const { return m_timeSpan; }

  CTimeSpan operator-(CTimeSpan timeSpan) const { return CTimeSpan(m_timeSpan - timeSpan.m_timeSpan); }
  CTimeSpan operator+(CTimeSpan timeSpan) const { return CTimeSpan(m_timeSpan + timeSpan.m_timeSpan); }
  const CTimeSpan& operator+=(CTimeSpan timeSpan) {
    m_timeSpan += timeSpan.m_timeSpan;
    return *this;
  }
  const CTimeSpan& operator-=(CTimeSpan timeSpan) {
    m_timeSpan -= timeSpan.m_timeSpan;
    return *this;
  }
  bool operator==(CTimeSpan timeSpan) const { return m_timeSpan == timeSpan.m_timeSpan; }
  bool operator!=(CTimeSpan timeSpan) const { return m_timeSpan != timeSpan.m_timeSpan; }
  bool operator<(CTimeSpan timeSpan) const { return m_timeSpan < timeSpan.m_timeSpan; }
  bool operator>(CTimeSpan timeSpan) const { return m_timeSpan > timeSpan.m_timeSpan; }
  bool operator<=(CTimeSpan timeSpan) const { return m_timeSpan <= timeSpan.m_timeSpan; }
  bool operator>=(CTimeSpan timeSpan) const { return m_timeSpan >= timeSpan.m_timeSpan; }

  // %D days, %H hours (00-23), %M minutes, %S seconds, %% a percent sign.
  CString Format(LPCSTR pFormat) const;

 private:
  time_t m_timeSpan;
};

class CTime {
 public:
  static CTime GetCurrentTime();

  CTime() : m_time(0) {}
  CTime(time_t time) : m_time(time) {}
  // Local time; nDST < 0 lets the C library decide whether daylight saving time applies.
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
  // MS-DOS date and time words (as in directory entries).
  CTime(WORD wDosDate, WORD wDosTime, int nDST = -1);
#ifdef _WIN32
  CTime(const SYSTEMTIME& sysTime, int nDST = -1);
  // A zero file time gives CTime(0).
  CTime(const FILETIME& fileTime, int nDST = -1);
  BOOL GetAsSystemTime(SYSTEMTIME& timeDest) const;
#endif

  // Broken-down time; NULL when the time cannot be represented.
  struct tm* GetGmtTm(struct tm* ptm) const;
  struct tm* GetLocalTm(struct tm* ptm) const;

  time_t GetTime() const { return m_time; }
  int GetYear() const;
  int GetMonth() const;      // 1 to 12
  int GetDay() const;        // 1 to 31
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday

  CTimeSpan operator-(CTime time) const { return CTimeSpan(m_time - time.m_time); }
  CTime operator-(CTimeSpan timeSpan) const { return CTime(m_time - timeSpan.GetTimeSpan()); }
  CTime operator+(CTimeSpan timeSpan) const { return CTime(m_time + timeSpan.GetTimeSpan()); }
  const CTime& operator+=(CTimeSpan timeSpan) {
    m_time += timeSpan.GetTimeSpan();
    return *this;
  }
  const CTime& operator-=(CTimeSpan timeSpan) {
    m_time -= timeSpan.GetTimeSpan();
    return *this;
  }
  bool operator==(CTime time) const { return m_time == time.m_time; }
  bool operator!=(CTime time) const { return m_time != time.m_time; }
  bool operator<(CTime time) const { return m_time < time.m_time; }
  bool operator>(CTime time) const { return m_time > time.m_time; }
  bool operator<=(CTime time) const { return m_time <= time.m_time; }
  bool operator>=(CTime time) const { return m_time >= time.m_time; }

  // strftime formats, in local time and in UTC.
  CString Format(LPCSTR pFormat) const;
  CString FormatGmt(LPCSTR pFormat) const;

  // Stored as a DWORD of seconds since 1970.
  friend CArchive& operator<<(CArchive& ar, CTime time);
  friend CArchive& operator>>(CArchive& ar, CTime& rtime);

 private:
  time_t m_time;
};

CArchive& operator<<(CArchive& ar, CTimeSpan timeSpan);
CArchive& operator>>(CArchive& ar, CTimeSpan& rtimeSpan);
