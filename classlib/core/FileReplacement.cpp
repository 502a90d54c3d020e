// Replacing a file in one step: the temporary file of a save, flushed to disk, renamed over its target.
#include "FileReplacement.h"

#include "CFile.h"
#include "Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Only a plain file, or none yet, is replaced: a device, a pipe or a folder at the target's name is not
// a file that a save may take the place of.
BOOL IsReplaceableTarget(const CString& target)
{
#ifdef _WIN32
  struct _stat64 status;
  if (_stat64(target, &status) != 0)
    return errno == ENOENT;
  return (status.st_mode & _S_IFMT) == _S_IFREG;
#else
  struct stat status;
  if (::stat(target, &status) != 0)
    return errno == ENOENT;
  return S_ISREG(status.st_mode);
#endif
}

}  // namespace

CString TemporaryPathFor(const CString& target) { return target + ".tmp"; }

#ifdef _WIN32
BOOL ReplaceWithFile(LPCSTR source, LPCSTR target)
{
  // rename() refuses an existing target on Windows; the move replaces it and writes through.
  return MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

BOOL FlushStreamToDisk(FILE* file)
{
  return file != NULL && fflush(file) == 0 && !ferror(file) && _commit(_fileno(file)) == 0;
}
#else
BOOL ReplaceWithFile(LPCSTR source, LPCSTR target)
{
  // rename() replaces an existing target atomically.
  return source != NULL && target != NULL && std::rename(source, target) == 0;
}

BOOL FlushStreamToDisk(FILE* file)
{
  return file != NULL && fflush(file) == 0 && !ferror(file) && fsync(fileno(file)) == 0;
}
#endif

CFileReplacement::CFileReplacement(const CString& target)
    : m_strTarget(target), m_strTemporary(TemporaryPathFor(target)), m_bCreated(FALSE)
{
}

CFileReplacement::~CFileReplacement()
{
  if (m_bCreated)
    std::remove(m_strTemporary);
}

FILE* CFileReplacement::OpenStream(const char* mode)
{
  if (!IsReplaceableTarget(m_strTarget))
    return NULL;
  FILE* file = std::fopen(m_strTemporary, mode);
  if (file != NULL)
    m_bCreated = TRUE;
  return file;
}

BOOL CFileReplacement::CloseStream(FILE* file)
{
  if (file == NULL)
    return FALSE;
  const BOOL bFlushed = FlushStreamToDisk(file);
  const BOOL bClosed = std::fclose(file) == 0;
  return bFlushed && bClosed;
}

BOOL CFileReplacement::OpenFile(CFile& file, UINT nOpenFlags)
{
  if (!IsReplaceableTarget(m_strTarget) || !file.Open(m_strTemporary, nOpenFlags | CFile::modeCreate | CFile::modeWrite))
    return FALSE;
  m_bCreated = TRUE;
  return TRUE;
}

BOOL CFileReplacement::CloseFile(CFile& file)
{
  try {
    file.Flush();
    file.Close();
  } catch (CException* e) {
    e->Delete();
    file.Abort();
    return FALSE;
  }
  return TRUE;
}

BOOL CFileReplacement::AdoptWrittenFile()
{
  CFile file;
  if (!file.Open(m_strTemporary, CFile::modeReadWrite))
    return FALSE;
  m_bCreated = TRUE;
  return CloseFile(file) && IsReplaceableTarget(m_strTarget);
}

BOOL CFileReplacement::Commit()
{
  if (!m_bCreated || !ReplaceWithFile(m_strTemporary, m_strTarget))
    return FALSE;
  m_bCreated = FALSE;
  return TRUE;
}
