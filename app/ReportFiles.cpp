// The report settings' files: the user's settings file in the report folder, the folder's paths and
// images, and the texts a report includes (page bottom, contents, glossary).
#include "ReportSpecs.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "FileReplace.h"
#include "shell/MessageCatalogue.h"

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

// Opens the settings file, lets body read or write it and closes it; every failure is shown and gives FALSE.
template <typename Body> BOOL WithTextFile(const char* path, const char* mode, Body body)
{
    FILE* file = std::fopen(path, mode);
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

// The whole file as one string; "" with the failure shown when it cannot be opened or closed.
CString ReadIncludedText(const CString& name, ErrorCode openCode, ErrorCode closeCode)
{
    FILE* file = std::fopen(InReportFolder(name), "rt");
    if (!file) {
        ShowError(openCode);
        return CString();
    }
    CString text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    if (std::fclose(file) == EOF) {
        ShowError(closeCode);
        return CString();
    }
    return text;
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

void GetReportFolder(CString& out) { out = CCorvaneDoc::GetStartupDirectory() + kReportSubfolder; }

BOOL CReportSpecs::Load(const CString& title)
{
    SetDefaults(title);
    const CString path = GetIniPath();
    FILE* probe = std::fopen(path, "rt");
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
    return WithTextFile(path, "rt", [this](FILE* file) { Read(file); });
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
