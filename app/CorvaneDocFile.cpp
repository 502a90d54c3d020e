// The document file (.cvn): the whole setup as text in US units, one value per line in a fixed order,
// and the binary results side file (.cvd) beside it.
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "shell/ByteOrderMark.h"
#include "shell/DebugLog.h"
#include "FileReplace.h"
#include "shell/MessageCatalogue.h"
#include "ResultsFile.h"
#include "shell/TextFileHelpers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char* const kDocumentVersion = "4.10";
const char* const kReadableVersions[] = {"4.10", "4.05", "4.06", "4.07"};
const char* const kOldestVersion = "4.05";  // one power curve, no report settings
const int kVersionLineSize = 80;

// The whole text of a file that is to be kept, without a byte-order mark, its "\r\n" line ends as "\n" (it
// is written back in text mode); empty when there is no such file. Read as stored: a Ctrl+Z in a document
// already in the file must not end it. Throws 79 or 81.
CString ReadExistingText(const char* path)
{
    FILE* file = OpenTextFileAsStored(path);
    if (!file) {
        if (errno == ENOENT)
            return CString();
        throw kErrorFileOpen;
    }
    std::string text;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    const bool failed = ferror(file) != 0;
    fclose(file);
    if (failed)
        throw kErrorFileRead;
    std::string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            kept += text[i];
    return CString(kept.c_str());
}

// A stored gas curve: checked whole, as an import checks it, when the engine has one (the reports show
// it); otherwise only kept, but even then its speeds must ascend, as those of every curve the program
// stores do (a cleared curve's, a copy of the main curve's).
void CheckGasCurve(const CPowerCurve& curve, bool inUse)
{
    short code = 0;
    if (inUse ? !curve.Validate(&code) : !curve.ValidatePointOrder(&code))
        throw static_cast<ErrorCode>(code);
}

bool IsReadableVersion(const CString& version)
{
    for (const char* known : kReadableVersions)
        if (version == known)
            return true;
    return false;
}

}  // namespace

CString CCorvaneDoc::GetSideFilePath(const char* documentPath)
{
    // The stem is everything before the last dot of the file name (not of a folder name).
    const char* name = documentPath;
    for (const char* p = documentPath; *p; ++p)
        if (*p == '/' || *p == '\\')
            name = p + 1;
    const char* dot = strrchr(name, '.');
    const int stemLength = dot ? static_cast<int>(dot - documentPath) : static_cast<int>(strlen(documentPath));
    return CString(documentPath).Left(stemLength) + ".cvd";
}

CString CCorvaneDoc::GetKeptSideFilePath(const char* sidePath) { return CString(sidePath) + ".old"; }

void CCorvaneDoc::WriteBody(FILE* file)
{
    CheckPrinted(fprintf(file, "%s\n", kDocumentVersion));
    CheckPrinted(fprintf(file, "%d\n", m_UnitSystem));
    m_TrackType.Write(file);
    m_Track.Write(file);
    m_VehicleType.Write(file);
    m_Vehicle.Write(file);
    m_EngineType.Write(file);
    m_EngineDisplacement.Write(file);
    m_SuspensionType.Write(file);
    m_Suspension.Write(file);
    m_Steer.Write(file);
    m_TransmissionType.Write(file);
    m_CouplingType.Write(file);
    m_Transmission.Write(file);
    m_DriveType.Write(file);
    m_DrivingStyle.Write(file);
    m_RedlineRPM.Write(file);
    m_ShiftTime.Write(file);
    m_SteerTime.Write(file);
    m_ShiftAccuracy.Write(file);
    m_ShiftError.Write(file);
    m_WeatherConditions.Write(file);
    m_Weather.Write(file);
    m_GasPowerCurve.Write(file);
    CheckPrinted(fprintf(file, "%d\n", m_HasGasCurve ? 1 : 0));
    m_PowerCurve.Write(file);
    m_Notes.Write(file);
    m_ChartSettings1.Write(file);
    m_ChartSettings2.Write(file);
    m_ReportSpecs.Write(file);
    WriteRunOptions(file);
}

void CCorvaneDoc::SaveWithSideFile(const CString& path, const CString& head)
{
    // A track block its reader would refuse would make a document that cannot be opened again.
    if (const ErrorCode refused = m_Track.CheckTrackData())
        throw refused;
    // Both files are written whole to temporary files first; only then do they replace the old pair.
    CReplacingFile document(path);
    FILE* file = document.Open("wt");
    if (!head.IsEmpty())
        CheckPrinted(fputs(head, file));
    WriteBody(file);
    document.Close();
    std::unique_ptr<CReplacingFile> side;
    if (m_SaveRunData && GetSampleCount() != 0) {
        uint64_t fingerprint = 0;
        if (!FingerprintFile(document.GetTemporaryPath(), &fingerprint))
            throw kErrorFileWrite;
        side.reset(new CReplacingFile(GetSideFilePath(path)));
        WriteResultsSideFile(m_Results, *side, fingerprint);
    }
    CommitPair(document, side.get());
}

void CCorvaneDoc::CommitPair(CReplacingFile& document, CReplacingFile* side)
{
    // The old side file steps aside under a name that an open also looks at, the new side file (or none)
    // takes its place, then the document; a failure on the way puts the old side file back, so that the
    // old document keeps its results. A side file left aside by a save that stopped half-way is
    // recognised by the fingerprint of the document it belongs to.
    const CString sidePath = GetSideFilePath(document.GetTarget());
    const CString keptPath = GetKeptSideFilePath(sidePath);
    CFileStatus status;
    const bool hadSide = CFile::GetStatus(sidePath, status) != FALSE;
    if (hadSide && !ReplaceWithFile(sidePath, keptPath))
        throw kErrorFileWrite;
    bool sideCommitted = false;
    try {
        if (side) {
            side->Commit();
            sideCommitted = true;
        }
        document.Commit();
    } catch (ErrorCode) {
        if (hadSide)
            ReplaceWithFile(keptPath, sidePath);
        else if (sideCommitted)
            std::remove(sidePath);
        throw;
    }
    std::remove(keptPath);
}

BOOL CCorvaneDoc::WriteFile(const char* path, BOOL append)
{
    FAIL_IF(!path);
    // Appending keeps what the file holds and adds a whole document after it, written as a new file.
    CString head;
    try {
        if (append)
            head = ReadExistingText(path);
    } catch (ErrorCode code) {
        ShowError(code);
        return FALSE;
    }
    return WriteFileAfter(path, head);
}

BOOL CCorvaneDoc::WriteFileAfter(const char* path, const CString& head)
{
    FAIL_IF(!path);
    const int unitSystem = m_UnitSystem;
    // The unit line records the display system; the values go out in US units.
    try {
        SetUnits(0);
        m_UnitSystem = unitSystem;
        SaveWithSideFile(path, head);
    } catch (ErrorCode code) {
        SetUnits(unitSystem);
        ShowError(code);
        return FALSE;
    }
    SetUnits(unitSystem);
    return TRUE;
}

void CCorvaneDoc::ReadBody(FILE* file, bool oldVersion)
{
    m_TrackType.Read(file);
    m_Track.Read(file);
    m_Track.Refresh();
    m_VehicleType.Read(file);
    m_Vehicle.Read(file);
    m_EngineType.Read(file);
    m_EngineDisplacement.Read(file);
    m_SuspensionType.Read(file);
    m_Suspension.Read(file);
    m_Steer.Read(file);
    m_TransmissionType.Read(file);
    m_CouplingType.Read(file);
    m_Transmission.Read(file);
    m_DriveType.Read(file);
    m_DrivingStyle.Read(file);
    m_RedlineRPM.Read(file);
    m_ShiftTime.Read(file);
    m_SteerTime.Read(file);
    m_ShiftAccuracy.Read(file);
    m_ShiftError.Read(file);
    m_WeatherConditions.Read(file);
    m_Weather.Read(file);
    if (oldVersion) {
        m_PowerCurve.Read(file);
        m_HasGasCurve = false;
        m_GasPowerCurve = m_PowerCurve;
    } else {
        m_GasPowerCurve.Read(file);
        int hasGas = 0;
        if (fscanf(file, "%d\n", &hasGas) != 1)
            throw kErrorFileRead;
        m_HasGasCurve = hasGas != 0;
        CheckGasCurve(m_GasPowerCurve, m_HasGasCurve);
        m_PowerCurve.Read(file);
    }
    m_Notes.Read(file);
    m_ChartSettings1.Read(file);
    m_ChartSettings2.Read(file);
    if (!oldVersion) {
        m_ReportSpecs.SetDefaults(CString());
        m_ReportSpecs.Read(file);
        m_ReportSpecs.ConfineFileNames();
    }
    ReadRunOptions(file);
}

BOOL CCorvaneDoc::ReadFile(const char* path)
{
    FAIL_IF(!path);
    // Every reader of the document takes "\r\n" line ends itself, and a text may hold a Ctrl+Z.
    FILE* file = OpenTextFileAsStored(path);
    if (!file) {
        ShowError(kErrorFileOpen);
        return FALSE;
    }
    SetUnits(0);
    try {
        char line[kVersionLineSize];
        if (!fgets(line, sizeof line, file))
            throw kErrorFileRead;
        CString version(line);
        version.Trim();
        if (!IsReadableVersion(version))
            throw static_cast<ErrorCode>(84);
        int unitSystem = 0;
        if (fscanf(file, "%d\n", &unitSystem) != 1)
            throw kErrorFileRead;
        if (unitSystem != 0 && unitSystem != 1)
            throw kErrorFileValue;
        ReadBody(file, version == kOldestVersion);
        ErrorCode valueCode = 0;
        if (!ValidateLoadedValues(&valueCode))
            throw valueCode;
        SetUnits(unitSystem);
        FILE* closing = file;
        file = nullptr;
        if (fclose(closing) == EOF)
            throw kErrorFileClose;
    } catch (ErrorCode code) {
        if (file)
            fclose(file);
        ShowError(code);
        return FALSE;
    }
    m_Results.Free();
    if (m_SaveRunData)
        ReadSideFile(path);
    // The stored run is shown from its start.
    ResetViewsToResults();
    if (GetSampleCount() > 0)
        ShowSampleInDataWindow(0);
    return TRUE;
}

void CCorvaneDoc::ReadSideFile(const char* path)
{
    // A side file that cannot be read costs the results only; the document itself is whole. One left
    // aside by a save that stopped half-way is taken when it is this document's.
    uint64_t fingerprint = 0;
    const bool fingerprinted = FingerprintFile(path, &fingerprint);
    const CString sidePath = GetSideFilePath(path);
    const CString candidates[] = {sidePath, GetKeptSideFilePath(sidePath)};
    for (const CString& candidate : candidates) {
        bool found = false;
        const ErrorCode code = ReadResultsSideFile(m_Results, candidate, &found, m_Track.m_NumDivisions,
                                                   fingerprinted ? &fingerprint : nullptr);
        if (code != 0) {
            m_Results.Free();
            DebugLogPrintf("Results side file %s refused (%u)", candidate, static_cast<unsigned>(code));
            ShowError(kErrorResultsUnreadable);
            return;
        }
        if (found)
            return;
    }
}

void CCorvaneDoc::AfterLoad()
{
    if (m_Weather.m_Elevation.IsValid()) {
        m_Weather.m_Elevation.SetUnits(TRUE);
        const float pressure = CalcStandardPressure(m_Weather.m_Elevation.GetValue());
        m_Weather.m_Pressure.SetUnits(TRUE);
        m_Weather.m_Pressure.SetValueRounded(pressure, 2);
    }
    SetUnits(m_UnitSystem);
}

BOOL CCorvaneDoc::OnOpenDocument(LPCSTR path)
{
    const int unitSystem = m_UnitSystem;
    if (!ReadFile(path)) {
        // Nothing half-read stays behind.
        ResetContents();
        SetUnits(unitSystem);
        return FALSE;
    }
    AfterLoad();
    SetModifiedFlag(FALSE);
    ShowReplacedRunOptions();
    return TRUE;
}

BOOL CCorvaneDoc::OnSaveDocument(LPCSTR path)
{
    ErrorCode code = 0;
    if (!ValidateDocument(&code)) {
        ShowError(code);
        return FALSE;
    }
    if (!WriteFile(path, FALSE))
        return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}
