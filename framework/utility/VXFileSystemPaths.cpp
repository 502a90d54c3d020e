// The file-system helper's path splitting: string operations only, no file is touched.
#include "utility/VXFileSystem.h"

CString VXFileSystem::GetFileName(LPCSTR lpszPath) const
{
  CString strPath(lpszPath);
  // Only backslashes count as separators, so a forward slash stays part of the name: "a/b.txt"
  // with no backslash comes back whole.
  int nSlash = strPath.ReverseFind('\\');
  return nSlash < 0 ? strPath : strPath.Mid(nSlash + 1);
}

CString VXFileSystem::GetPath(LPCSTR lpszPath, BOOL bIncludeDrive) const
{
  CString strPath(lpszPath);
  int nSlash = strPath.ReverseFind('\\');
  if (nSlash < 0)
    return CString();
  // The trailing backslash is kept: "C:\dir\f.txt" gives "C:\dir\", or "\dir\" when the drive is
  // left out.
  CString strDir = strPath.Left(nSlash + 1);
  if (!bIncludeDrive) {
    int nColon = strDir.Find(':');
    if (nColon >= 0)
      strDir = strDir.Mid(nColon + 1);
  }
  return strDir;
}

CString VXFileSystem::GetExtension(LPCSTR lpszPath) const
{
  CString strName = GetFileName(lpszPath);
  int nDot = strName.ReverseFind('.');
  // A leading dot (".cfg", nDot 0) or a trailing dot ("a.") gives no extension.
  if (nDot <= 0 || nDot == strName.GetLength() - 1)
    return CString();
  return strName.Mid(nDot + 1);
}

CString VXFileSystem::GetBaseName(LPCSTR lpszPath) const
{
  CString strName = GetFileName(lpszPath);
  int nDot = strName.ReverseFind('.');
  // Unlike GetExtension, a leading dot gives an empty base name, and a trailing dot is simply
  // dropped: "a." gives "a".
  return nDot < 0 ? strName : strName.Left(nDot);
}

CString VXFileSystem::GetDrive(LPCSTR lpszPath) const
{
  CString strPath(lpszPath);
  // "C:\x" gives "C:\" with its backslash, while "C:x" gives only "C:".
  int nRoot = strPath.Find(":\\");
  if (nRoot >= 0)
    return strPath.Left(nRoot + 2);
  int nColon = strPath.Find(':');
  return nColon >= 0 ? strPath.Left(nColon + 1) : CString();
}

CString VXFileSystem::AppendToPath(LPCSTR lpszDirectory, LPCSTR lpszName) const
{
  CString strPath(lpszDirectory);
  if (!strPath.IsEmpty() && strPath[strPath.GetLength() - 1] != '\\')
    strPath += '\\';
  return strPath + lpszName;
}

CString VXFileSystem::GetFullPathName(LPCSTR lpszName) const
{
  // Starts with the usual buffer and grows it to what the call asks for.
  DWORD nChars = (DWORD)m_nPathBufferLength;
  for (;;) {
    CString strFull;
    LPSTR lpszFilePart = NULL;
    DWORD nNeeded = ::GetFullPathNameA(lpszName, nChars, strFull.GetBuffer((int)nChars), &lpszFilePart);
    // On success nNeeded is the length without the terminator. A failed call returns 0, which is
    // below nChars, so an empty string comes back. A buffer that is too small keeps nothing.
    strFull.ReleaseBuffer(nNeeded < nChars ? (int)nNeeded : 0);
    if (nNeeded < nChars)
      return strFull;
    // Retries with the size the call reported.
    nChars = nNeeded + 1;
  }
}
