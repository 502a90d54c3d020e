// Saving a file safely: the class library's file replacement with the program's file errors.
#include "FileReplace.h"

CReplacingFile::CReplacingFile(const CString& target) : m_Replacement(target), m_File(nullptr) {}

CReplacingFile::~CReplacingFile()
{
    if (m_File)
        std::fclose(m_File);
}

FILE* CReplacingFile::Open(const char* mode)
{
    m_File = m_Replacement.OpenStream(mode);
    if (!m_File)
        throw kErrorFileOpen;
    return m_File;
}

void CReplacingFile::Close()
{
    FILE* closing = m_File;
    m_File = nullptr;
    if (!m_Replacement.CloseStream(closing))
        throw kErrorFileClose;
}

void CReplacingFile::Commit()
{
    if (m_File || !m_Replacement.Commit())
        throw kErrorFileWrite;
}
