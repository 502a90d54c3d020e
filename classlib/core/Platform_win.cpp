// Windows build: debugger output, message boxes, string resources and system-time conversions.
#include <cstring>

#include "CString.h"
#include "CTime.h"
#include "Debug.h"
#include "Exceptions.h"

namespace {

// Set by AfxSetResourceHandle; while it is NULL, resources come from the program's own module.
HINSTANCE g_hResourceHandle = NULL;

}  // namespace

HINSTANCE AfxGetResourceHandle() { return g_hResourceHandle != NULL ? g_hResourceHandle : GetModuleHandleA(NULL); }

void AfxSetResourceHandle(HINSTANCE hInstResource) { g_hResourceHandle = hInstResource; }

void AfxOutputDebugString(LPCSTR lpszText) {
  if (lpszText != NULL) ::OutputDebugStringA(lpszText);
}

int AfxPlatformMessageBox(LPCSTR lpszText, UINT nType, UINT /*nIDHelp*/) {
  char szModule[MAX_PATH];
  DWORD nLen = GetModuleFileNameA(NULL, szModule, MAX_PATH);
  // GetModuleFileNameA returns MAX_PATH when the name was cut short; in that case, as on failure,
  // the caption becomes the word Error.
  if (nLen == 0 || nLen >= MAX_PATH) strcpy(szModule, "Error");
  // The caption is the program's file title.
  LPCSTR lpszTitle = strrchr(szModule, '\\');
  lpszTitle = lpszTitle != NULL ? lpszTitle + 1 : szModule;
  char szCaption[MAX_PATH];
  strncpy(szCaption, lpszTitle, MAX_PATH - 1);
  szCaption[MAX_PATH - 1] = '\0';
  // Drops the extension, so a program file Edit.exe gives the caption Edit.
  char* pDot = strrchr(szCaption, '.');
  if (pDot != NULL) *pDot = '\0';
  if ((nType & MB_ICONMASK) == 0) {
    // With no icon chosen, OK and OK/Cancel boxes get the exclamation icon and the other button
    // sets (the low four bits) get the question icon.
    nType |= ((nType & 0xF) == MB_OK || (nType & 0xF) == MB_OKCANCEL) ? MB_ICONEXCLAMATION : MB_ICONQUESTION;
  }
  return ::MessageBoxA(GetActiveWindow(), lpszText, szCaption, nType | MB_TASKMODAL);
}

int AfxLoadString(UINT nID, LPSTR lpszBuf, UINT nMaxBuf) {
  if (lpszBuf == NULL || nMaxBuf == 0) return 0;
  int nLen = ::LoadStringA(AfxGetResourceHandle(), nID, lpszBuf, (int)nMaxBuf);
  // LoadStringA returns 0 when the resource is missing; the buffer is then left holding an empty
  // string.
  if (nLen <= 0) {
    lpszBuf[0] = '\0';
    return 0;
  }
  return nLen;
}

BOOL CString::LoadString(UINT nID) {
  // A string resource holds at most 4095 characters.
  char szBuffer[4096];
  int nLen = AfxLoadString(nID, szBuffer, sizeof(szBuffer));
  if (nLen == 0) {
    Empty();
    return FALSE;
  }
  *this = CString(szBuffer, nLen);
  return TRUE;
}

void CString::Format(UINT nFormatID, ...) {
  CString strFormat;
  // The load runs inside VERIFY; if it fails, strFormat is empty and the result is formatted from
  // an empty string.
  VERIFY(strFormat.LoadString(nFormatID));
  va_list argList;
  va_start(argList, nFormatID);
  FormatV(strFormat, argList);
  va_end(argList);
}

void CString::AnsiToOem() {
  // Converted in place in the string's own buffer; an empty string is skipped.
  if (!IsEmpty()) ::CharToOemA(GetBuffer(0), GetBuffer(0));
}

void CString::OemToAnsi() {
  if (!IsEmpty()) ::OemToCharA(GetBuffer(0), GetBuffer(0));
}

CTime::CTime(const SYSTEMTIME& sysTime, int nDST) {
  // Dates before 1970 give the time value 0.
  if (sysTime.wYear < 1970) {
    m_time = 0;
    return;
  }
  *this = CTime((int)sysTime.wYear, (int)sysTime.wMonth, (int)sysTime.wDay, (int)sysTime.wHour,
                (int)sysTime.wMinute, (int)sysTime.wSecond, nDST);
}

CTime::CTime(const FILETIME& fileTime, int nDST) {
  m_time = 0;
  if (fileTime.dwLowDateTime == 0 && fileTime.dwHighDateTime == 0) return;
  FILETIME localTime;
  SYSTEMTIME sysTime;
  // The file time is UTC; it is turned into local time before being split into fields, and any
  // failure leaves 0.
  if (!FileTimeToLocalFileTime(&fileTime, &localTime) || !FileTimeToSystemTime(&localTime, &sysTime)) return;
  *this = CTime(sysTime, nDST);
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& timeDest) const {
  struct tm ttm;
  if (GetLocalTm(&ttm) == NULL) return FALSE;
  // struct tm counts years from 1900 and months from 0.
  timeDest.wYear = (WORD)(1900 + ttm.tm_year);
  timeDest.wMonth = (WORD)(1 + ttm.tm_mon);
  timeDest.wDayOfWeek = (WORD)ttm.tm_wday;
  timeDest.wDay = (WORD)ttm.tm_mday;
  timeDest.wHour = (WORD)ttm.tm_hour;
  timeDest.wMinute = (WORD)ttm.tm_min;
  timeDest.wSecond = (WORD)ttm.tm_sec;
  timeDest.wMilliseconds = 0;
  return TRUE;
}
