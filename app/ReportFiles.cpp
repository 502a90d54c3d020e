// The report settings' files: the user's settings file in the report folder, the folder's paths and
// images, and the texts a report includes (page bottom, contents, glossary).
#include "ReportSpecs.h"

#include "shell/Assert.h"
#include "shell/ByteOrderMark.h"
#include "CorvaneDoc.h"
#include "FileReplace.h"
#include "shell/MessageCatalogue.h"

#include <string>

namespace {

#if defined(_WIN32)
const char* const kSeparator = "\\";
const char* const kReportSubfolder = "\\Manuals & Videos\\Pagewell";
#else
const char* const kSeparator = "/";
const char* const kReportSubfolder = "/Manuals & Videos/Pagewell";
#endif
const char* const kIniFile = "Pagewell.INI";
const char* const kTempFile = "DefaultTempFile.html";
const char* const kNullLogo = "DefaultNullLogo.bmp";
const char* const kImageNames[REPORT_NUM_IMAGES] = {
    "DefaultLeftChart.bmp",   "DefaultRightTopChart.bmp", "DefaultLFSuspChart.jpg", "DefaultRFSuspChart.jpg",
    "DefaultLRSuspChart.jpg", "DefaultRRSuspChart.jpg",   "DefaultTrackChart.bmp",  "DefaultGGChart.bmp",
};

// Each included text's open and close failure codes.
const ErrorCode kPageBottomOpen = 142, kPageBottomClose = 143;
const ErrorCode kGlossaryOpen = 147, kGlossaryClose = 148;
const ErrorCode kContentsOpen = 149, kContentsClose = 150;

// Opens the settings file, lets body read it and closes it; every failure is shown and gives FALSE.
template <typename Body> BOOL ReadingTextFile(const char* path, Body body)
{
    // Its readers take "\r\n" line ends themselves, and a text may hold a Ctrl+Z.
    FILE* file = OpenTextFileAsStored(path);
    if (!file) {
        ShowError(kErrorFileOpen);
        return FALSE;
    }
    try {
        body(file);
    } catch (ErrorCode code) {
        std::fclose(file);
        ShowError(code);
        return FALSE;
    }
    if (std::fclose(file) == EOF) {
        ShowError(kErrorFileClose);
        return FALSE;
    }
    return TRUE;
}

CString InReportFolder(const char* name)
{
    if (IsFullReportPath(name))
        return name;
    CString path;
    GetReportFolder(path);
    return path + kSeparator + name;
}

// Names that Windows opens as a device in every folder, with or without an extension ("NUL.txt").
bool IsDeviceName(const CString& name)
{
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
    const int dot = name.Find('.');
    CString stem = dot < 0 ? name : name.Left(dot);
    stem.TrimRight(" ");
    stem.MakeUpper();
    for (const char* device : kDevices) {
        if (stem == device)
            return true;
    }
    // COM1..COM9 and LPT1..LPT9, also with a superscript 1, 2 or 3 of the Windows code page.
    const bool port = stem.GetLength() == 4 && (stem.Left(3) == "COM" || stem.Left(3) == "LPT");
    const unsigned char last = port ? static_cast<unsigned char>(stem[3]) : 0;
    return (last >= '0' && last <= '9') || last == 0xB9 || last == 0xB2 || last == 0xB3;
}

// The whole file as one string, read as text however an editor stored it; "" with the failure shown when
// it cannot be opened, read or closed, when it holds more than the limit (read no further, so that a device
// that never ends is refused too), or when it is UTF-16 that is no text.
CString ReadIncludedText(const CString& name, ErrorCode openCode, ErrorCode closeCode)
{
    TextFileContent content;
    const ErrorCode code =
        name.IsEmpty() ? kErrorFileOpen
                       : ReadTextFile(InReportFolder(name), &content, static_cast<size_t>(REPORT_INCLUDED_TEXT_LIMIT));
    if (code != 0) {
        ShowError(code == kErrorFileClose ? closeCode : openCode);
        return CString();
    }
    return CString(content.text.c_str());
}

}  // namespace

bool IsFullReportPath(const char* name)
{
    if (!name || !*name)
        return false;
    if (name[0] == '\\' || name[0] == '/')
        return true;
    return ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')) && name[1] == ':';
}

CString ReportFolderFileName(const char* name)
{
    const char* last = name;
    for (const char* p = name; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':')
            last = p + 1;
    }
    // Windows drops a name's trailing dots and blanks: "..", ". ." would name a folder.
    CString file(last);
    CString kept = file;
    kept.TrimRight(". ");
    if (kept.IsEmpty() || IsDeviceName(file))
        return CString();
    return file;
}

void GetReportFolder(CString& out) { out = CCorvaneDoc::GetStartupDirectory() + kReportSubfolder; }

BOOL CReportSpecs::Load(const CString& title)
{
    SetDefaults(title);
    const CString path = GetIniPath();
    FILE* probe = OpenTextFileToRead(path);
    if (!probe)
        return FALSE;
    std::fclose(probe);
    const BOOL loaded = LoadFromFile(path);
    m_Title = title;
    return loaded;
}

BOOL CReportSpecs::Save() const { return SaveToFile(GetIniPath()); }

BOOL CReportSpecs::SaveToFile(const char* path) const
{
    const ErrorCode code = WriteFileReplacing(path, "wt", [this](FILE* file) { Write(file); });
    if (code != 0) {
        ShowError(code);
        return FALSE;
    }
    return TRUE;
}

BOOL CReportSpecs::LoadFromFile(const char* path)
{
    return ReadingTextFile(path, [this](FILE* file) { Read(file); });
}

void CReportSpecs::ConfineFileNames()
{
    m_LogoFile = ReportFolderFileName(m_LogoFile);
    m_PageBottomFile = ReportFolderFileName(m_PageBottomFile);
}

CString CReportSpecs::GetInputPath() const
{
    FAIL_IF(m_InputFile.IsEmpty());
    return InReportFolder(m_InputFile);
}

CString CReportSpecs::GetOutputPath() const
{
    FAIL_IF(m_OutputFile.IsEmpty());
    return InReportFolder(m_OutputFile);
}

CString CReportSpecs::GetTempFilePath() { return InReportFolder(kTempFile); }

CString CReportSpecs::GetIniPath() { return InReportFolder(kIniFile); }

const char* CReportSpecs::GetImageName(int image)
{
    FAIL_IF(image < 0 || image >= REPORT_NUM_IMAGES);
    return kImageNames[image];
}

CString CReportSpecs::GetImagePath(int image) { return InReportFolder(GetImageName(image)); }

CString CReportSpecs::GetLogoFileName() const { return m_bLogo ? m_LogoFile : CString(kNullLogo); }

CString CReportSpecs::ReadPageBottom() const
{
    return m_bPageBottom ? ReadIncludedText(m_PageBottomFile, kPageBottomOpen, kPageBottomClose) : CString();
}

CString CReportSpecs::ReadContents() const
{
    return m_bContents ? ReadIncludedText(m_ContentsFile, kContentsOpen, kContentsClose) : CString();
}

CString CReportSpecs::ReadGlossary() const
{
    if (!m_bGlossary)
        return CString();
    return m_bFullGlossary ? ReadIncludedText(m_FullGlossaryFile, kGlossaryOpen, kGlossaryClose)
                           : ReadIncludedText(m_MiniGlossaryFile, kGlossaryOpen, kGlossaryClose);
}
