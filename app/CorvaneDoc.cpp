/*
 * Holds the portable part of the vehicle document. The constructor gives each spec its name, unit,
 * range and metric conversion, numbers the document, checks the preset command-id ranges and
 * resets the contents. ResetContents invalidates every choice and value, applies the rear-drive
 * preset, returns to US units, frees the results and reloads the run options. SetUnits switches a
 * fixed list of vehicle and engine values between the unit systems. Window builds tell the main
 * window through posted messages when views have changed or a document is closing, and the track
 * view is reached only through the registered function table.
 */
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "Presets.h"
#include "RunDocument.h"
#include "Units.h"

#ifdef _WIN32
#include "AppMessages.h"
#include "classlib/win/WinApp.h"
#endif

IMPLEMENT_DYNCREATE(CCorvaneDoc, CDocument)

int g_NextDocumentId = 0;
// Set by OnNewDocument to the document most recently made new.
CCorvaneDoc* g_LastNewDocument = nullptr;
CString CCorvaneDoc::m_StartupDir;

namespace {

// Track length limits: 0.1 and 20 miles.
const float kTrackLengthMinFeet = 528.0f;
// 105600 feet is 20 miles at 5280 feet per mile, matching the limits of m_TrackLengthMiles.
const float kTrackLengthMaxFeet = 105600.0f;
const float kDefaultGGScale = 3.0f;
const float kEditorStartWeight = 2000.0f;  // lb

// The preset families whose command ids must run consecutively.
const int kPresetRanges[][2] = {
    {33600, 33638}, {33520, 33577}, {33450, 33475}, {33641, 33668}, {33335, 33336}, {33380, 33387},
    {33390, 33396}, {33333, 33334}, {33950, 33964}, {33440, 33442}, {33430, 33436},
};

}  // namespace

// Each float spec takes a name, a US unit, a minimum, a maximum, a metric unit and the factor to
// it; for example, 1 mile is 1.609344 km.
CCorvaneDoc::CCorvaneDoc()
    : m_TrackType("Track Type", 1, 42),
      m_TrackLengthMiles("Track Length", UNIT_MI, 0.1f, 20.0f, UNIT_KM, 1.609344f),
      m_TrackLengthFeet("Track Length", UNIT_FT, kTrackLengthMinFeet, kTrackLengthMaxFeet, UNIT_M, kMetresPerFoot),
      m_SegmentCount("Track Length", 0, 30),
      m_WheelRate("Wheel Rate", UNIT_LB_PER_IN, 1.0f, 8000.0f, UNIT_KG_PER_MM, 0.01785491f),
      m_HasGasCurve(false),
      m_RedlineRPM("Redline RPM", UNIT_RPM, 1.0f, 14500.0f, UNIT_RPM, 1.0f),
      m_Notes("Notes"),
      m_GGScale(kDefaultGGScale),
      m_UnitSystem(0),
      m_ChartSettings1(true),
      m_ChartSettings2(false)
{
    // Ids count up from 1 across all documents, and a counter at -1 also restarts at 1; for
    // example, -1 gives 1, 0 gives 1 and 1 gives 2.
    m_DocumentId = g_NextDocumentId == -1 ? 1 : g_NextDocumentId + 1;
    g_NextDocumentId = m_DocumentId;
    // Each preset family must occupy a consecutive block of command ids; this is checked at every
    // construction, and a gap stops the program.
    for (const auto& range : kPresetRanges)
        FAIL_IF(!IsPresetRangeConsecutive(range[0], range[1]));
    m_pChartView1 = nullptr;
    m_pChartView2 = nullptr;
    m_pTrackView = nullptr;
    m_pSpecsView = nullptr;
    m_pResultsView = nullptr;
    m_Vehicle.m_Weight.SetValue(kEditorStartWeight);
    ResetContents();
}

CCorvaneDoc::~CCorvaneDoc()
{
#ifdef _WIN32
    // Posted, not sent: the main frame hears of it once this document is gone.
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_DOC_CLOSING, reinterpret_cast<WPARAM>(this), 0);
#endif
    m_Results.Free();
}

void CCorvaneDoc::NotifyViews()
{
    // A NULL sender means every view is updated, with none excluded.
    UpdateAllViews(NULL);
#ifdef _WIN32
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_DOC_UPDATED, 0, 0);
#endif
}

void CCorvaneDoc::SetStartupDirectory(const CString& directory)
{
    // The document's and the track's start-up directories are both set from the one value.
    m_StartupDir = directory;
    CTrack::SetStartupDirectory(directory);
}

const CTrackViewCalls* CCorvaneDoc::s_pTrackViewCalls = nullptr;

void CCorvaneDoc::StopReplay()
{
    // Without a registered track view and function table, this does nothing.
    if (m_pTrackView && s_pTrackViewCalls)
        s_pTrackViewCalls->stopReplay(m_pTrackView);
}

void CCorvaneDoc::ResetContents()
{
    m_TrackType.Invalidate();
    m_Track.Reset();
    m_RaceLine.Invalidate();
    ResetChartCursors();
    m_VehicleType.Invalidate();
    m_Vehicle.Clear();
    m_EngineType.Invalidate();
    m_EngineDisplacement.Invalidate();
    m_HasGasCurve = false;
    m_PowerCurve.Reset();
    m_GasPowerCurve.Reset();
    m_TransmissionType.Invalidate();
    m_CouplingType.Invalidate();
    m_Transmission.Clear();
    m_DriveType.Invalidate();
    m_SuspensionType.Invalidate();
    m_Suspension.ClearPresets();
    m_Steer.SetDefaults();
    m_DrivingStyle.Invalidate();
    CSimSpec* driver[] = {&m_RedlineRPM,    &m_ShiftTime,  &m_SteerTime,
                          &m_ShiftAccuracy, &m_ShiftError, &m_WeatherConditions};
    for (CSimSpec* param : driver)
        param->Invalidate();
    m_Weather.Clear();
    m_Notes.Invalidate();
    // A document always has a drive type: rear.
    ApplyDrivePreset(*FindPreset(PRESET_DRIVE_FIRST), m_DriveType);
    // Units return to US after the drive preset; the results are then freed and the run options
    // reloaded, so a reset document takes the current stored options.
    SetUnits(0);
    m_Results.Free();
    LoadRunOptions();
    m_GGScale = kDefaultGGScale;
}

void CCorvaneDoc::SetUnits(int system)
{
    m_UnitSystem = system;
    // Only system 0 means US; any other value, not just 1, switches these values to metric.
    const BOOL english = system == 0;
    // SetUnits switches only these eleven values.
    CSimSpecFloat* switched[] = {
        &m_Vehicle.m_Weight,
        &m_Vehicle.m_CGHeight,
        &m_Vehicle.m_FrontalArea,
        &m_Vehicle.m_FrontTrack,
        &m_Vehicle.m_RearTrack,
        &m_Vehicle.m_Wheelbase,
        &m_Vehicle.m_WingLength[FRONT],
        &m_Vehicle.m_WingLength[REAR],
        &m_Vehicle.m_WingWidth[FRONT],
        &m_Vehicle.m_WingWidth[REAR],
        &m_EngineDisplacement,
    };
    for (CSimSpecFloat* param : switched)
        param->SetUnits(english);
}

BOOL CCorvaneDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    // The document is recorded only after the base class has accepted it.
    g_LastNewDocument = this;
    // The run options came from Corvane.ini when the document was made.
    ShowReplacedRunOptions();
    return TRUE;
}
