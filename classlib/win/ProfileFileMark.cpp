// Taking a UTF-8 byte-order mark out of an INI file before the profile functions see it.
#include "classlib/win/ProfileFileMark.h"

#include "FileReplacement.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";
const size_t kMarkLength = sizeof kUtf8Mark - 1;

// Where the profile functions look for the file: a bare name is in the Windows folder.
CString ProfileFilePath(LPCTSTR lpszFileName)
{
    if (std::strpbrk(lpszFileName, "\\/:") != NULL)
        return lpszFileName;
    char folder[MAX_PATH] = "";
    const UINT nLength = ::GetWindowsDirectoryA(folder, sizeof folder);
    if (nLength == 0 || nLength >= sizeof folder)
        return lpszFileName;
    return CString(folder) + "\\" + lpszFileName;
}

// Whether the file starts with a mark, and then its bytes after it in `rest`; FALSE when it is marked but
// cannot be read whole.
BOOL ReadPastMark(const CString& path, bool* marked, std::string* rest)
{
    *marked = false;
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return TRUE;
    char head[sizeof kUtf8Mark] = "";
    *marked = std::fread(head, 1, kMarkLength, file) == kMarkLength && std::memcmp(head, kUtf8Mark, kMarkLength) == 0;
    char block[4096];
    size_t got;
    while (*marked && (got = std::fread(block, 1, sizeof block, file)) > 0)
        rest->append(block, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !(*marked && failed);
}

}  // namespace

BOOL AfxRemoveProfileFileMark(LPCTSTR lpszFileName)
{
    if (lpszFileName == NULL || *lpszFileName == '\0')
        return TRUE;
    const CString path = ProfileFilePath(lpszFileName);
    bool marked = false;
    std::string rest;
    if (!ReadPastMark(path, &marked, &rest))
        return FALSE;
    if (!marked)
        return TRUE;
    CFileReplacement replacement(path);
    FILE* file = replacement.OpenStream("wb");
    if (!file)
        return FALSE;
    const bool written = std::fwrite(rest.data(), 1, rest.size(), file) == rest.size();
    return replacement.CloseStream(file) && written && replacement.Commit();
}
