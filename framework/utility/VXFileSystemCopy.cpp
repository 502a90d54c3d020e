// The file-system helper's copying, comparing and sizing of files and directories.
#include "utility/VXFileSystem.h"

#include "FileReplacement.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Chunk size that CopyFiles and SameContents pass on: 10240 bytes per read.
const DWORD kCopyBufferBytes = 10240;

// A buffer of the given size, or an empty one when the size is 0 or memory is short.
std::vector<BYTE> MakeBuffer(DWORD dwSize)
{
  // A failed allocation becomes an empty buffer here. Every caller treats that as failure, as it
  // does a size of 0.
  try {
    return std::vector<BYTE>(dwSize);
  } catch (const std::bad_alloc&) {
    return std::vector<BYTE>();
  }
}

}  // namespace

BOOL VXCopyFileData(CFile& source, CFile& destination, UINT nBufferSize)
{
  std::vector<BYTE> buffer = MakeBuffer(nBufferSize);
  if (buffer.empty())
    return FALSE;
  try {
    // Only the bytes from the current position on are copied. With 25000 bytes left and a
    // 10240-byte buffer, the reads ask for 10240, 10240 and 4520.
    DWORD dwLeft = source.GetLength() - source.GetPosition();
    while (dwLeft > 0) {
      UINT nRead = source.Read(buffer.data(), (UINT)std::min<DWORD>(dwLeft, nBufferSize));
      if (nRead == 0)
        return FALSE;  // the source ended before its length was used up
      destination.Write(buffer.data(), nRead);
      dwLeft -= nRead;
    }
  } catch (CException* e) {
    // Read and Write report errors by throwing. The exception is deleted and the copy returns
    // FALSE.
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

// Virtual, so a subclass can replace the data step that CopyFile uses.
BOOL VXFileSystem::CopyFileData(CFile& source, CFile& destination, UINT nBufferSize)
{
  return VXCopyFileData(source, destination, nBufferSize);
}

BOOL VXFileSystem::CloseFile(CFile* pFile)
{
  try {
    // Close can throw; that becomes FALSE instead.
    pFile->Close();
  } catch (CException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

BOOL VXFileSystem::CopyFile(LPCSTR lpszSource, LPCSTR lpszDestination, DWORD dwBufferSize)
{
  // An existing destination fails before the source is even opened.
  if (FileExists(lpszDestination))
    return FALSE;
  CFile source;
  if (!source.Open(lpszSource, CFile::modeRead | CFile::shareDenyWrite))
    return FALSE;
  // The copy is made under a temporary name and takes the destination's name only when it is whole, so
  // that no partial copy ever passes for the file.
  CFileReplacement replacement(lpszDestination);
  CFile destination;
  if (!replacement.OpenFile(destination, CFile::shareExclusive)) {
    CloseFile(&source);
    return FALSE;
  }
  BOOL bOk = CopyFileData(source, destination, dwBufferSize);
  // A failed close of the new copy fails the whole copy too.
  if (!replacement.CloseFile(destination))
    bOk = FALSE;
  CloseFile(&source);
  // Commit runs only when the data step and the destination's close both succeeded, because &&
  // stops at a FALSE bOk. The source's close result is not checked.
  return bOk && replacement.Commit();
}

BOOL VXFileSystem::CopyFiles(LPCSTR lpszPattern, LPCSTR lpszDestination, BOOL bContinueOnError, DWORD dwFilter)
{
  // Not recursive, and each file keeps its own name under lpszDestination. Without
  // bContinueOnError, the first failing file ends the loop, and files already copied stay in
  // place.
  CStringList* pFiles = GetFileList(lpszPattern, dwFilter, FALSE);
  BOOL bOk = TRUE;
  for (POSITION pos = pFiles->GetHeadPosition(); pos != NULL;) {
    const CString& strFile = pFiles->GetNext(pos);
    if (!CopyFile(strFile, AppendToPath(lpszDestination, GetFileName(strFile)), kCopyBufferBytes)) {
      bOk = FALSE;
      if (!bContinueOnError)
        break;
    }
  }
  delete pFiles;
  return bOk;
}

BOOL VXFileSystem::CompareFiles(LPCSTR lpszFirst, LPCSTR lpszSecond, DWORD dwBufferSize)
{
  // Both buffers are made before any file is opened, so a memory failure needs no cleanup.
  std::vector<BYTE> first = MakeBuffer(dwBufferSize);
  std::vector<BYTE> second = MakeBuffer(dwBufferSize);
  if (first.empty() || second.empty())
    return FALSE;
  CFile fileFirst, fileSecond;
  if (!fileFirst.Open(lpszFirst, CFile::modeRead | CFile::shareDenyWrite))
    return FALSE;
  if (!fileSecond.Open(lpszSecond, CFile::modeRead | CFile::shareDenyWrite)) {
    CloseFile(&fileFirst);
    return FALSE;
  }
  BOOL bSame = TRUE;
  try {
    DWORD dwLeft = fileFirst.GetLength();
    // Different lengths settle the answer without reading.
    if (dwLeft != fileSecond.GetLength())
      bSame = FALSE;
    while (bSame && dwLeft > 0) {
      // Both files are asked for the same count, and unequal counts or bytes mean different. A
      // read of 0 ends the loop, and subtracting at most dwLeft keeps the DWORD from wrapping. Two
      // empty files skip the loop and compare equal.
      UINT nAsk = (UINT)std::min(dwLeft, dwBufferSize);
      UINT nFirst = fileFirst.Read(first.data(), nAsk);
      UINT nSecond = fileSecond.Read(second.data(), nAsk);
      if (nFirst != nSecond || memcmp(first.data(), second.data(), nFirst) != 0)
        bSame = FALSE;
      if (nFirst == 0)
        break;
      dwLeft -= std::min<DWORD>(dwLeft, nFirst);
    }
  } catch (CException* e) {
    e->Delete();
    bSame = FALSE;
  }
  // Reached on every path once both files are open, including after an exception.
  CloseFile(&fileFirst);
  CloseFile(&fileSecond);
  return bSame;
}

BOOL VXFileSystem::SameContents(LPCSTR lpszFirst, LPCSTR lpszSecond)
{
  // Listings with directory entries in them name directories too: those have no contents to read.
  BOOL bFirstDir = IsDirectory(lpszFirst), bSecondDir = IsDirectory(lpszSecond);
  if (bFirstDir || bSecondDir)
    return bFirstDir && bSecondDir;
  return CompareFiles(lpszFirst, lpszSecond, kCopyBufferBytes);
}

CStringList* VXFileSystem::ListRelativeTo(LPCSTR lpszPattern, DWORD dwFilter, BOOL bRecursive,
                                          const CString& strReturnTo)
{
  CString strDir = GetPath(lpszPattern, TRUE);
  // The pattern's directory is made current so the listing holds names relative to it; an empty
  // directory part keeps the current one. If the return to strReturnTo fails, the list is
  // discarded.
  if (!strDir.IsEmpty() && !ChangeDirectory(strDir))
    return NULL;
  CStringList* pList = GetFileList(GetFileName(lpszPattern), dwFilter, bRecursive);
  if (!ChangeDirectory(strReturnTo)) {
    delete pList;
    return NULL;
  }
  return pList;
}

BOOL VXFileSystem::CompareDirectories(LPCSTR lpszFirstPattern, LPCSTR lpszSecondPattern, BOOL bRecursive,
                                      BOOL bCompareContents, DWORD dwFilter)
{
  // Identical pattern strings count as equal without touching the disk. The current directory is
  // read once so both listings return to it.
  if (strcmp(lpszFirstPattern, lpszSecondPattern) == 0)
    return TRUE;
  CString strHome = GetDirectoryFullPath("");
  CStringList* pFirst = ListRelativeTo(lpszFirstPattern, dwFilter, bRecursive, strHome);
  if (pFirst == NULL)
    return FALSE;
  CStringList* pSecond = ListRelativeTo(lpszSecondPattern, dwFilter, bRecursive, strHome);
  if (pSecond == NULL) {
    delete pFirst;
    return FALSE;
  }
  BOOL bSame = pFirst->GetCount() == pSecond->GetCount();
  if (bSame) {
    // Equal counts are checked first. Both lists are then sorted case-sensitively so equal names
    // line up: {b, a} and {a, b} both become a, b.
    SortStringList(pFirst, TRUE);
    SortStringList(pSecond, TRUE);
    CString strFirstDir = GetPath(lpszFirstPattern, TRUE);
    CString strSecondDir = GetPath(lpszSecondPattern, TRUE);
    POSITION posFirst = pFirst->GetHeadPosition();
    POSITION posSecond = pSecond->GetHeadPosition();
    while (bSame && posFirst != NULL && posSecond != NULL) {
      const CString& strFirst = pFirst->GetNext(posFirst);
      const CString& strSecond = pSecond->GetNext(posSecond);
      TRACE("VXFileSystem::CompareDirectories %s %s\n", (LPCSTR)strFirst, (LPCSTR)strSecond);
      if (strFirst != strSecond)
        bSame = FALSE;
      else if (bCompareContents)
        bSame = SameContents(AppendToPath(strFirstDir, strFirst), AppendToPath(strSecondDir, strSecond));
    }
  }
  delete pFirst;
  delete pSecond;
  return bSame;
}

LONG VXFileSystem::GetDirectorySize(LPCSTR lpszDirectory, LPCSTR lpszPattern, BOOL bRecursive)
{
  // Sums the sizes of the matching entries in this directory and, when recursive, in every
  // directory below it. Entries whose status cannot be read add nothing.
  LONG lSize = 0;
  if (bRecursive) {
    CStringList* pSubdirs = GetSubdirList(lpszDirectory, TRUE);
    for (POSITION pos = pSubdirs->GetHeadPosition(); pos != NULL;)
      lSize += GetDirectorySize(pSubdirs->GetNext(pos), lpszPattern, TRUE);
    delete pSubdirs;
  }
  CStringList* pFiles = FindFiles(AppendToPath(lpszDirectory, lpszPattern), VXFS_ALL);
  for (POSITION pos = pFiles->GetHeadPosition(); pos != NULL;) {
    CFileStatus status;
    if (CFile::GetStatus(pFiles->GetNext(pos), status))
      lSize += status.m_size;
  }
  delete pFiles;
  return lSize;
}
