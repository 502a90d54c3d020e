/*
 * Holds a report's specification: Clear sets the blank state, SetDefaults lays the default file
 * names and options over it, Write and Read move a block of flags and text lines to and from a
 * file, and Validate checks that every enabled option has a file name. Read takes the fields in
 * exactly the order Write stores them, so a field moved or added in one must be moved or added in
 * the other. Both directions pass the same empty marker to the text helpers so that they agree on
 * it.
 */
#include "ReportSpecs.h"

#include "shell/TextFileHelpers.h"

namespace {

const char* const kEmptyMarker = "***";
const int kLineBufferSize = 256;

// Reads one text line through a fixed buffer of kLineBufferSize bytes with the same marker Write
// uses.
void ReadText(CString& out, FILE* file)
{
    char buffer[kLineBufferSize];
    out = ReadTextLine(buffer, kLineBufferSize, file, kEmptyMarker);
}

}  // namespace

// Only the logo and mini glossary start on; every name and text is emptied.
void CReportSpecs::Clear()
{
    m_bLoaded = false;
    m_InputFile.Empty();
    m_OutputFile.Empty();
    m_Title.Empty();
    m_CompanyName.Empty();
    m_AddressLine1.Empty();
    m_AddressLine2.Empty();
    m_PhoneFax.Empty();
    m_EmailWeb.Empty();
    m_TestedBy.Empty();
    m_DesignedBy.Empty();
    m_bLogo = true;
    m_LogoFile.Empty();
    m_bPageBottom = false;
    m_PageBottomFile.Empty();
    m_bContents = false;
    m_ContentsFile.Empty();
    m_bGlossary = false;
    m_bFullGlossary = false;
    m_FullGlossaryFile.Empty();
    m_bMiniGlossary = true;
    m_MiniGlossaryFile.Empty();
}

void CReportSpecs::SetDefaults(const CString& title)
{
    // Clearing first leaves the company, address, phone, e-mail, tester and designer texts empty,
    // since only the names, flags and title are set below.
    Clear();
    m_bLoaded = true;
    m_InputFile = "DefaultFileInput.html";
    m_OutputFile = "DefaultFileOutput.html";
    m_Title = title;
    m_bLogo = true;
    m_LogoFile = "DefaultLogo.bmp";
    m_bPageBottom = true;
    m_PageBottomFile = "DefaultCopyright.txt";
    m_bContents = true;
    m_ContentsFile = "DefaultToc.html";
    m_bGlossary = true;
    m_bFullGlossary = true;
    m_FullGlossaryFile = "DefaultFullGlossary.html";
    m_bMiniGlossary = false;
    m_MiniGlossaryFile = "DefaultMiniGlossary.html";
}

void CReportSpecs::Write(FILE* file) const
{
    WriteBool(m_bLoaded, file);
    // Eight texts in a fixed order; Read lists the same eight in the same order.
    const CString* texts[] = {&m_Title,    &m_CompanyName, &m_AddressLine1, &m_AddressLine2,
                              &m_PhoneFax, &m_EmailWeb,    &m_TestedBy,     &m_DesignedBy};
    for (const CString* text : texts)
        WriteTextLine(*text, file, kEmptyMarker);
    WriteBool(m_bLogo, file);
    WriteTextLine(m_LogoFile, file, kEmptyMarker);
    WriteBool(m_bPageBottom, file);
    WriteTextLine(m_PageBottomFile, file, kEmptyMarker);
    // Only the contents and glossary flags are stored here, not their file names.
    WriteBool(m_bContents, file);
    WriteBool(m_bGlossary, file);
    WriteBool(m_bFullGlossary, file);
    WriteBool(m_bMiniGlossary, file);
}

void CReportSpecs::Read(FILE* file)
{
    // Mirrors Write step for step: flag, eight texts, logo flag and name, page-bottom flag and
    // name, then four flags.
    m_bLoaded = ReadBool(file);
    CString* texts[] = {&m_Title,    &m_CompanyName, &m_AddressLine1, &m_AddressLine2,
                        &m_PhoneFax, &m_EmailWeb,    &m_TestedBy,     &m_DesignedBy};
    for (CString* text : texts)
        ReadText(*text, file);
    m_bLogo = ReadBool(file);
    ReadText(m_LogoFile, file);
    m_bPageBottom = ReadBool(file);
    ReadText(m_PageBottomFile, file);
    m_bContents = ReadBool(file);
    m_bGlossary = ReadBool(file);
    m_bFullGlossary = ReadBool(file);
    m_bMiniGlossary = ReadBool(file);
}

bool CReportSpecs::Validate(ErrorCode* code) const
{
    // Checks run in order and the first failure decides the code; with the logo on and both the
    // logo and page-bottom names empty, the result is 140.
    ErrorCode failed = 0;
    if (m_InputFile.IsEmpty())
        failed = 138;
    else if (m_OutputFile.IsEmpty())
        failed = 139;
    else if (m_bLogo && m_LogoFile.IsEmpty())
        failed = 140;
    else if (m_bPageBottom && m_PageBottomFile.IsEmpty())
        failed = 141;
    else if (m_bContents && m_ContentsFile.IsEmpty())
        failed = 144;
    else if (!m_bGlossary)
        return true;
    else if (m_bFullGlossary && m_FullGlossaryFile.IsEmpty())
        failed = 145;
    else if (m_bMiniGlossary && m_MiniGlossaryFile.IsEmpty())
        failed = 146;
    // `*code` is written only on failure, so on success the caller's value stays as it was.
    if (failed == 0)
        return true;
    *code = failed;
    return false;
}
