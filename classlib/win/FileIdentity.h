// Whether two names lead to one file: through short (8.3) names, symbolic links and junctions to a folder,
// relative spellings and other case alike.
#pragma once

#include "classlib/win/CoreIncludes.h"

// TRUE when the two paths name one file. Two names of files that exist are one file when the system reports
// one volume and one file index for both, and two files otherwise, also when they differ only in case (a
// folder that tells case apart, as a Linux folder under Wine does). A name that cannot be opened (its file
// does not exist yet) is compared by its folder, taken the same way, and by its long file name, ignoring case.
BOOL AfxComparePath(LPCTSTR lpszPath1, LPCTSTR lpszPath2);

// The full path with short (8.3) names expanded to the long names the file system spells them with: the
// whole path when it leads to a file or folder, its folder alone when the file does not exist yet (the file
// name then keeps its spelling). Symbolic links are not followed: a name through a link stays that name. A
// path with no short name in it (no tilde), or one the system cannot expand, comes back as given.
CString AfxLongPathName(LPCTSTR lpszFullPath);
