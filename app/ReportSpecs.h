// CReportSpecs: what a report is made of (template and output names, title, seven header texts, logo,
// page bottom, contents and glossary options) and its text block, stored in the document file and in the
// user's settings file in the report folder; the report folder's paths and included texts.
#pragma once

#include "CString.h"
#include "shell/ErrorCode.h"
#include "Types.h"

#include <cstdio>

// The report's images, in the order the document writes them.
enum ReportImage {
    REPORT_IMAGE_LEFT_CHART,
    REPORT_IMAGE_RIGHT_CHART,
    REPORT_IMAGE_LF_SUSPENSION,
    REPORT_IMAGE_RF_SUSPENSION,
    REPORT_IMAGE_LR_SUSPENSION,
    REPORT_IMAGE_RR_SUSPENSION,
    REPORT_IMAGE_TRACK,
    REPORT_IMAGE_GG,
    REPORT_NUM_IMAGES
};

// The report folder: the start-up directory + "\Manuals & Videos\Pagewell".
void GetReportFolder(CString& out);
// A file name that names its folder too (a logo or page bottom chosen outside the report folder): a
// drive, a leading separator or a share. Other names are looked for in the report folder.
bool IsFullReportPath(const char* name);
// The file of the report folder that a name from a document may reach: the name's last part (after its
// last separator or drive), or "" when that part names no file there (the folder itself, a parent, or
// a device such as CON, NUL or COM1, which Windows opens in any folder).
CString ReportFolderFileName(const char* name);

// The most an included text may hold, in bytes; a longer file (or a device that never ends) is refused.
const long REPORT_INCLUDED_TEXT_LIMIT = 1L << 20;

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

    // The logo and page-bottom names as a document may carry them: files of the report folder only
    // (ReportFolderFileName). A document may come from anyone, and a report it names a path in would copy
    // any file the user can read; the user's own full paths (setup dialog, settings file) stay as chosen.
    void ConfineFileNames();

    // The user's standing settings (ReportFiles.cpp). Load: the defaults with `title`, then the settings
    // file when it can be opened, keeping `title`; FALSE when there is no such file or it cannot be read.
    // Save writes the settings file. SaveToFile / LoadFromFile show a failure (79, 80 or 81, 82) and
    // return FALSE.
    BOOL Load(const CString& title);
    BOOL Save() const;
    BOOL SaveToFile(const char* path) const;
    BOOL LoadFromFile(const char* path);

    // Paths in the report folder. The input and output names must not be empty.
    CString GetInputPath() const;
    CString GetOutputPath() const;
    static CString GetTempFilePath();
    static CString GetIniPath();
    static CString GetImagePath(int image);
    static const char* GetImageName(int image);
    const CString& GetOutputFileName() const { return m_OutputFile; }
    // m_LogoFile while the logo is on, else the empty logo's name.
    CString GetLogoFileName() const;

    // The included texts, each a whole file; an option that is off gives "" without opening anything. A
    // file that cannot be opened, read or closed, or that holds more than REPORT_INCLUDED_TEXT_LIMIT, is
    // shown (142/143, 149/150, 147/148) and gives "".
    CString ReadPageBottom() const;
    CString ReadContents() const;
    CString ReadGlossary() const;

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
