// UploadFileByFtp: sends one file to the contest server by FTP (passive mode, ASCII transfer) in one
// blocking call, with a progress text in the caller's status window at each step. Every failure is shown
// in the catalogue's words (151, 153 to 156) and gives FALSE; no Internet handle stays open.
#pragma once

#include "classlib/win/ClassLibWin.h"

BOOL UploadFileByFtp(const char* localFileName, const char* localFolder, const char* remoteFileName,
                     const char* remoteFolder, CWnd* pStatus);

// On line as the system sees it; without the system's answer, the user is asked.
BOOL IsInternetConnected();
// The same, with the answer looked up in the named library (tests name one without it).
BOOL IsInternetConnectedVia(const char* library);

// "Error Code# n:" and the text of the last Internet failure: the server's reply for an extended error
// (and after a refused login), the system's text otherwise.
void GetInternetErrorText(CString& out);
