// Saving a file safely: the temporary file of a save, and the replacing rename of POSIX systems.
#include "FileReplace.h"

#include <cstdio>

CString TemporaryPathFor(const CString& target) { return target + ".tmp"; }

#ifndef _WIN32
bool ReplaceWithFile(const char* temporary, const char* target)
{
    // rename() replaces an existing target atomically.
    return std::rename(temporary, target) == 0;
}
#endif

CReplacingFile::CReplacingFile(const CString& target)
    : m_Target(target), m_Temporary(TemporaryPathFor(target)), m_File(nullptr), m_Created(false)
{
}

CReplacingFile::~CReplacingFile()
{
    if (m_File)
        std::fclose(m_File);
    if (m_Created)
        std::remove(m_Temporary);
}

FILE* CReplacingFile::Open(const char* mode)
{
    m_File = std::fopen(m_Temporary, mode);
    if (!m_File)
        throw kErrorFileOpen;
    m_Created = true;
    return m_File;
}

void CReplacingFile::Close()
{
    FILE* closing = m_File;
    m_File = nullptr;
    // fflush first: a full disk shows when the buffered rest is written, and fclose alone may not say so.
    const bool flushed = closing && std::fflush(closing) == 0 && !std::ferror(closing);
    if (!closing || std::fclose(closing) == EOF || !flushed)
        throw kErrorFileClose;
}

void CReplacingFile::Commit()
{
    if (m_File || !m_Created || !ReplaceWithFile(m_Temporary, m_Target))
        throw kErrorFileWrite;
    m_Created = false;
}
