// Host build: debugger output and message boxes go to stderr.
#include <cstdio>
#include <cstdlib>

#include "Debug.h"
#include "Exceptions.h"

void AfxOutputDebugString(LPCSTR lpszText) {
  static const bool s_bEnabled = getenv("CORVANE_TRACE") != NULL;
  if (s_bEnabled && lpszText != NULL) {
    fputs(lpszText, stderr);
    fflush(stderr);
  }
}

int AfxPlatformMessageBox(LPCSTR lpszText, UINT nType, UINT /*nIDHelp*/) {
  fprintf(stderr, "%s\n", lpszText != NULL ? lpszText : "");
  switch (nType & 0xF) {
    case MB_YESNO: return IDYES;
    default: return IDOK;
  }
}
