// CTime and CTimeSpan.
#include "CTime.h"

#include <cstring>
#include <mutex>

#include "CArchive.h"
#include "Debug.h"

namespace {

std::mutex g_tmMutex;  // localtime and gmtime share a static buffer

// Copies the result out while still holding the lock, so another thread's localtime or gmtime call
// cannot overwrite the shared buffer between the call and the copy. It answers false when the C
// library returns NULL because the time cannot be converted.
bool SafeTm(time_t t, bool bLocal, struct tm* ptm) {
  std::lock_guard<std::mutex> lock(g_tmMutex);
  struct tm* p = bLocal ? localtime(&t) : gmtime(&t);
  if (p == NULL) return false;
  *ptm = *p;
  return true;
}

CString FormatTm(const struct tm* ptm, LPCSTR pFormat) {
  if (pFormat == NULL || *pFormat == '\0' || ptm == NULL) return CString();
  char szBuffer[512];
  // strftime returns 0 when the expansion does not fit in the 512 bytes, so an overlong result
  // becomes an empty string rather than a truncated one.
  size_t n = strftime(szBuffer, sizeof(szBuffer), pFormat, ptm);
  return CString(szBuffer, (int)n);
}

}  // namespace

CTimeSpan::CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
    : m_timeSpan(nSecs + 60 * (nMins + 60 * (nHours + (time_t)24 * lDays))) {}

CString CTimeSpan::Format(LPCSTR pFormat) const {
  CString strResult;
  if (pFormat == NULL) return strResult;
  char sz[32];
  for (LPCSTR p = pFormat; *p != '\0'; ++p) {
    // A '%' at the very end is copied literally. After a '%', any letter other than D, H, M or S
    // is copied without the '%', which is how "%%" yields one percent sign.
    if (*p != '%' || p[1] == '\0') {
      strResult += *p;
      continue;
    }
    switch (*++p) {
      // Division truncates toward zero, so every field of a negative span is zero or negative. For
      // -3700 seconds, %D prints 0, %H prints -1 and %M prints -1.
      case 'D': snprintf(sz, sizeof(sz), "%ld", (long)GetDays()); strResult += sz; break;
      case 'H': snprintf(sz, sizeof(sz), "%02d", GetHours()); strResult += sz; break;
      case 'M': snprintf(sz, sizeof(sz), "%02d", GetMinutes()); strResult += sz; break;
      case 'S': snprintf(sz, sizeof(sz), "%02d", GetSeconds()); strResult += sz; break;
      default: strResult += *p; break;
    }
  }
  return strResult;
}

CTime CTime::GetCurrentTime() { return CTime(::time(NULL)); }

// The ASSERTs only bound each field on its own. A day of 31 in a shorter month passes them, and
// mktime then normalizes it into the following month.
CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
  ASSERT(nYear >= 1900);
  ASSERT(nMonth >= 1 && nMonth <= 12);
  ASSERT(nDay >= 1 && nDay <= 31);
  ASSERT(nHour >= 0 && nHour <= 23);
  ASSERT(nMin >= 0 && nMin <= 59);
  ASSERT(nSec >= 0 && nSec <= 59);
  struct tm atm;
  memset(&atm, 0, sizeof(atm));
  atm.tm_sec = nSec;
  atm.tm_min = nMin;
  atm.tm_hour = nHour;
  atm.tm_mday = nDay;
  atm.tm_mon = nMonth - 1;
  atm.tm_year = nYear - 1900;
  atm.tm_isdst = nDST;
  m_time = mktime(&atm);
  ASSERT(m_time != -1);
}

CTime::CTime(WORD wDosDate, WORD wDosTime, int nDST)
    : CTime((wDosDate >> 9) + 1980, (wDosDate >> 5) & 0xF, wDosDate & 0x1F, wDosTime >> 11, (wDosTime >> 5) & 0x3F,
            (wDosTime & 0x1F) * 2, nDST) {}

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
  // With a NULL ptm the result lands in this per-thread buffer, which stays valid until the next
  // such call on the same thread.
  static thread_local struct tm s_tm;
  struct tm* pResult = ptm != NULL ? ptm : &s_tm;
  return SafeTm(m_time, false, pResult) ? pResult : NULL;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
  static thread_local struct tm s_tm;
  struct tm* pResult = ptm != NULL ? ptm : &s_tm;
  return SafeTm(m_time, true, pResult) ? pResult : NULL;
}

int CTime::GetYear() const {
  struct tm t;
  // Each getter converts the time on its own and answers 0 when the conversion fails. A caller
  // that needs several fields at once does better with a single GetLocalTm call.
  return GetLocalTm(&t) ? t.tm_year + 1900 : 0;
}
int CTime::GetMonth() const {
  struct tm t;
  return GetLocalTm(&t) ? t.tm_mon + 1 : 0;
}
int CTime::GetDay() const {
  struct tm t;
  return GetLocalTm(&t) ? t.tm_mday : 0;
}
int CTime::GetHour() const {
  struct tm t;
  return GetLocalTm(&t) ? t.tm_hour : 0;
}
int CTime::GetMinute() const {
  struct tm t;
  return GetLocalTm(&t) ? t.tm_min : 0;
}
int CTime::GetSecond() const {
  struct tm t;
  return GetLocalTm(&t) ? t.tm_sec : 0;
}
int CTime::GetDayOfWeek() const {
  struct tm t;
  // tm_wday counts from 0 for Sunday; adding 1 matches the 1 = Sunday convention.
  return GetLocalTm(&t) ? t.tm_wday + 1 : 0;
}

CString CTime::Format(LPCSTR pFormat) const {
  struct tm t;
  return FormatTm(GetLocalTm(&t), pFormat);
}

CString CTime::FormatGmt(LPCSTR pFormat) const {
  struct tm t;
  return FormatTm(GetGmtTm(&t), pFormat);
}

CArchive& operator<<(CArchive& ar, CTime time) { return ar << (DWORD)time.m_time; }

CArchive& operator>>(CArchive& ar, CTime& rtime) {
  DWORD dw;
  ar >> dw;
  // The DWORD read is widened unsigned into time_t, so a stored value always comes back
  // non-negative.
  rtime.m_time = (time_t)dw;
  return ar;
}

CArchive& operator<<(CArchive& ar, CTimeSpan timeSpan) { return ar << (DWORD)timeSpan.GetTimeSpan(); }

CArchive& operator>>(CArchive& ar, CTimeSpan& rtimeSpan) {
  LONG l;
  // This is read as a signed LONG, unlike the DWORD that CTime's reader uses.
  ar >> l;
  rtimeSpan = CTimeSpan((time_t)l);
  return ar;
}
