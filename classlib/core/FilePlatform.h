// What the file classes need from the platform; defined in CFile_host.cpp or CFile_win.cpp.
#pragma once

#include "CString.h"
#include "Types.h"

// Opens a descriptor as CFile::Open's flags say (access, creation, sharing, inheritance), always in
// binary mode. On failure answers -1 and sets the CFileException cause and the system error.
int AfxFileOpenDescriptor(LPCSTR lpszFileName, UINT nOpenFlags, int* pnCause, LONG* plOsError);
// The full path of a name, as the file would be opened; the name itself when it cannot be made.
CString AfxFileFullPath(LPCSTR lpszFileName);
// Switches a descriptor between text and binary translation (no change on the host).
void AfxFileSetTextMode(int nDescriptor, BOOL bText);
// Locks or unlocks a byte range; FALSE (with errno) when it is not possible.
BOOL AfxFileLockRange(int nDescriptor, DWORD dwPos, DWORD dwCount, BOOL bLock);
