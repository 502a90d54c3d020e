// CReportSpecs: what a report is made of (template and output names, title, seven header texts, logo,
// page bottom, contents and glossary options) and its text block, stored in the document file.
#pragma once

#include "CString.h"
#include "ErrorCode.h"

#include <cstdio>

class CReportSpecs {
public:
    CReportSpecs() { Clear(); }

    void Clear();
    void SetDefaults(const CString& title);
    bool IsLoaded() const { return m_bLoaded; }

    // The 17-line block; Write throws 80, Read 81. The input, output, contents and glossary file names
    // are not stored and keep their values.
    void Write(FILE* file) const;
    void Read(FILE* file);

    // FALSE with the first failing code (138..146).
    bool Validate(ErrorCode* code) const;

    bool m_bLoaded;
    CString m_InputFile;
    CString m_OutputFile;
    CString m_Title;
    CString m_CompanyName, m_AddressLine1, m_AddressLine2, m_PhoneFax, m_EmailWeb, m_TestedBy, m_DesignedBy;
    bool m_bLogo;
    CString m_LogoFile;
    bool m_bPageBottom;
    CString m_PageBottomFile;
    bool m_bContents;
    CString m_ContentsFile;
    bool m_bGlossary;
    bool m_bFullGlossary;
    CString m_FullGlossaryFile;
    bool m_bMiniGlossary;
    CString m_MiniGlossaryFile;
};
