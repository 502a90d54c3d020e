// Replacing a file in one step: what is saved goes to a temporary file beside the target, is flushed to
// disk and then takes the target's place, so that a save that fails leaves the old file as it was.
#pragma once

#include "CString.h"

#include <cstdio>

class CFile;

// The temporary file used while saving `target`: the target's name with ".tmp" added.
CString TemporaryPathFor(const CString& target);

// Puts `source` in the place of `target` in one step, replacing an existing target (the data reaches the
// disk before the call returns); FALSE when that fails, and both are then as they were.
BOOL ReplaceWithFile(LPCSTR source, LPCSTR target);

// Writes out what the stream holds back and has the system put the file's data on disk; FALSE when
// either fails (a full disk shows here, fclose alone may not say so).
BOOL FlushStreamToDisk(FILE* file);

// The temporary file of one replacement. The caller creates it through OpenStream or OpenFile, writes
// it, closes it through CloseStream or CloseFile (which flush it to disk first), and Commit puts it in
// the target's place. A temporary file that was created but not committed is removed when the object
// goes, so none outlives a failed save; nothing else at that path is ever removed.
class CFileReplacement {
 public:
  explicit CFileReplacement(const CString& target);
  ~CFileReplacement();
  CFileReplacement(const CFileReplacement&) = delete;
  CFileReplacement& operator=(const CFileReplacement&) = delete;

  // fopen of the temporary file in `mode` ("wt", "wb"); NULL when it cannot be created, or when the
  // target is no plain file (a folder, a device) that a file could take the place of.
  FILE* OpenStream(const char* mode);
  // Flushes the stream to disk and closes it; FALSE when anything of it failed.
  BOOL CloseStream(FILE* file);
  // CFile::Open of the temporary file (modeCreate and modeWrite are added); FALSE as OpenStream.
  BOOL OpenFile(CFile& file, UINT nOpenFlags = 0);
  // Flushes the file to disk and closes it; FALSE (no exception) when either fails.
  BOOL CloseFile(CFile& file);
  // Takes on a temporary file that another library wrote at GetTemporaryPath() and closed: flushes it to
  // disk; FALSE when there is none, or it cannot be flushed (it is still removed unless committed).
  BOOL AdoptWrittenFile();
  // Replaces the target by the closed temporary file; FALSE when there is none or the rename fails.
  BOOL Commit();

  const CString& GetTarget() const { return m_strTarget; }
  const CString& GetTemporaryPath() const { return m_strTemporary; }

 private:
  CString m_strTarget;
  CString m_strTemporary;
  BOOL m_bCreated;
};

// Has `write` (a library that opens the file itself) write a whole file at the temporary path it is
// given, as write(const CString& path) returning true on success, and puts it in the target's place;
// FALSE when any of it fails, and the target is then as it was.
template <typename Write>
BOOL WriteReplacingThrough(const CString& target, Write write)
{
  CFileReplacement replacement(target);
  const bool written = write(replacement.GetTemporaryPath());
  const BOOL adopted = replacement.AdoptWrittenFile();
  return written && adopted && replacement.Commit();
}
