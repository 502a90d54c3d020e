// Every command of a document's menus and toolbars sent to a real document in the program: a dialog
// that opens and, confirmed, changes the document or, cancelled, changes nothing; a preset that fills
// values in; or a command whose window the program does not have yet, which stays grey.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "Presets.h"
#include "SpecSheetIds.h"
#include "SpecsFormView_win.h"
#include "app/EngineFileFixture.h"
#include "app/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

using namespace program;

namespace {

// Records what a command's update handlers say, as a menu item or a toolbar button would show it.
class CProbeCmdUI : public CCmdUI {
public:
    explicit CProbeCmdUI(UINT nID)
    {
        m_nID = nID;
        m_nIndexMax = 1;
    }
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL m_bEnabled = TRUE;
};

// Whether the menu item or toolbar button of the command is enabled for the active document.
bool IsEnabled(UINT nID)
{
    CProbeCmdUI probe(nID);
    probe.DoUpdate(MainFrame(), TRUE);
    return probe.m_bEnabled != FALSE;
}

CCorvaneDoc* OpenFixture(const char* name)
{
    CCorvaneDoc* doc = dynamic_cast<CCorvaneDoc*>(AfxGetApp()->OpenDocumentFile(FixturePath(name).c_str()));
    harness::PumpUntilIdle();
    return doc;
}

// Runs the command; the dialog it opens (caption given) is ended with the button.
void CommandThroughDialog(UINT nID, const char* caption, int button)
{
    harness::WhenModal([button](HWND dlg) { harness::ClickButton(dlg, button); }, caption);
    PostCommand(nID);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no \"" << caption << "\" dialog for command " << nID;
}

// The built-in track files beside the program.
struct ProgramFolderScope {
    ProgramFolderScope() : m_Old(CCorvaneDoc::GetStartupDirectory())
    {
        CCorvaneDoc::SetStartupDirectory(harness::BinaryPath("app").c_str());
    }
    ~ProgramFolderScope() { CCorvaneDoc::SetStartupDirectory(m_Old); }
    CString m_Old;
};

}  // namespace

TEST(DocumentCommands, TheCommandsOfEveryWindowAreEnabledOnAnOpenDocument)
{
    NewDocumentsScope scope;
    ASSERT_NE(nullptr, OpenFixture("champcar_indianapolis.cvn"));
    const UINT enabled[] = {
        ID_CG_CALC, ID_GEAR_CHART, ID_POWER_CURVE, ID_SUSPENSION_SETUP, PRESET_SUSPENSION_CUSTOM, ID_TOOLS_ITERATORS, ID_ENGINE_IMPORT, ID_SIM_RUN,
        ID_SIM_RUN_REAL_TIME, ID_SIM_RESULTS_SETUP, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_SAVE_AS, ID_UNITS_US,
        ID_CLEAR_COMPONENTS, PRESET_TRACK_FIRST, PRESET_VEHICLE_LAST, PRESET_WEATHER_FIRST, ID_CONTEST, ID_REPORT_PRINT,
        ID_REPORT_SETUP, ID_REPORT_PREVIEW,
        ID_EDIT_TRACK, IDC_SHEET_EDIT_TRACK, PRESET_TRACK_CUSTOM, ID_CHART_PROPERTIES, ID_CHART_ZOOM_IN,
        ID_CHART_ZOOM_OUT, ID_CHART_SHOW_ALL, ID_TRACK_ZOOM_IN, ID_TRACK_ZOOM_OUT, ID_TRACK_ZOOM_FULL,
        ID_GG_ZOOM_IN, ID_GG_ZOOM_OUT, ID_GG_BEST_FIT, ID_GG_SHOW_GRID, ID_GG_TRACE_PLOT, ID_TOOLS_TIME_SLIP,
        ID_TOOLS_DATA_WINDOW,
    };
    for (UINT nID : enabled)
        EXPECT_TRUE(IsEnabled(nID)) << "command " << nID;
}

TEST(DocumentCommands, DialogsChangeTheDocumentOnOkAndNothingOnCancel)
{
    NewDocumentsScope scope;
    const struct {
        UINT command;
        const char* caption;
        bool changes;  // OK marks the document modified
    } cases[] = {
        {ID_CG_CALC, "CG Calculator", true},
        {IDC_SHEET_CG_CALC, "CG Calculator", true},
        {ID_GEAR_CHART, "Gear Chart", false},
        {IDC_SHEET_HP_CURVE, "Power Curve Data", true},
        {ID_POWER_CURVE, "Power Curve Data", true},
        {ID_SIM_RESULTS_SETUP, "Simulation Results Setup", false},
    };
    for (const auto& c : cases) {
        for (int button : {IDCANCEL, IDOK}) {
            CCorvaneDoc* doc = OpenFixture("formula1_monaco.cvn");
            ASSERT_NE(nullptr, doc);
            const CString engine = doc->m_EngineType.GetText();
            CommandThroughDialog(c.command, c.caption, button);
            const bool changed = button == IDOK && c.changes;
            EXPECT_EQ(changed, doc->IsModified() != FALSE) << c.caption << " " << c.command << " button " << button;
            if (button == IDCANCEL)
                EXPECT_STREQ(engine, doc->m_EngineType.GetText()) << c.caption;
            CloseDocument(doc);
        }
    }
}

TEST(DocumentCommands, ThePowerCurveMakesTheEngineCustom)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    for (UINT nID : {static_cast<UINT>(IDC_SHEET_HP_CURVE), static_cast<UINT>(ID_POWER_CURVE)}) {
        doc->m_EngineType.Invalidate();
        CommandThroughDialog(nID, "Power Curve Data", IDOK);
        EXPECT_EQ(26, doc->m_EngineType.GetIndex()) << nID;
        EXPECT_STREQ("Custom", doc->m_EngineType.GetText()) << nID;
    }
}

TEST(DocumentCommands, DialogsThatNeedMissingValuesDoNotOpen)
{
    NewDocumentsScope scope;
    MessageBoxRecorder recorder;
    PostCommand(ID_FILE_NEW);
    CCorvaneDoc* doc = ActiveDocument();
    ASSERT_NE(nullptr, doc);
    PostCommand(ID_CG_CALC);  // no vehicle type: nothing at all
    EXPECT_TRUE(recorder.Boxes().empty());
    PostCommand(ID_GEAR_CHART);  // no engine: information 105
    ASSERT_EQ(1u, recorder.Boxes().size());
    EXPECT_FALSE(doc->IsModified());
}

TEST(DocumentCommands, PresetCommandsFillTheDocumentAndTheSheet)
{
    NewDocumentsScope scope;
    ProgramFolderScope folder;
    MessageBoxRecorder recorder;
    PostCommand(ID_FILE_NEW);
    CCorvaneDoc* doc = ActiveDocument();
    ASSERT_NE(nullptr, doc);
    const struct {
        UINT command;
        const CSimSpecChoice* choice;
        const char* text;
    } cases[] = {
        {PRESET_TRACK_FIRST + 34, &doc->m_TrackType, "Monza"},
        {PRESET_VEHICLE_LAST, &doc->m_VehicleType, "Formula 1"},
        {PRESET_ENGINE_FIRST + 24, &doc->m_EngineType, "Formula 1--Race"},
        {PRESET_DRIVE_LAST, &doc->m_DriveType, "Front"},
        {PRESET_WEATHER_FIRST, &doc->m_WeatherConditions, nullptr},
    };
    for (const auto& c : cases) {
        PostCommand(c.command);
        EXPECT_TRUE(c.choice->IsValid()) << c.command;
        if (c.text)
            EXPECT_STREQ(c.text, c.choice->GetText()) << c.command;
    }
    CString shown;
    doc->m_pSpecsView->Editor(0).GetText(shown);
    EXPECT_STREQ("Monza", shown) << "the sheet shows the preset at once";
    EXPECT_GT(doc->m_Track.m_NumDivisions, 0) << "the track file was read";
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST(DocumentCommands, AFailedEngineImportLeavesTheDocumentAsItWas)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    const CString engine = doc->m_EngineType.GetText();
    const float peak = doc->m_PowerCurve.GetPower(2);
    EngineFile bad;
    bad.version = "3.00";  // older than the oldest file the import reads
    const std::string path = WriteEngineFile(bad);
    MessageBoxRecorder recorder;
    harness::WhenModal([&](HWND dlg) {
        ::SetWindowTextA(::GetDlgItem(dlg, 1148) ? ::GetDlgItem(dlg, 1148) : ::GetDlgItem(dlg, 1152), path.c_str());
        harness::ClickButton(dlg, IDOK);
    }, "Open");
    PostCommand(ID_ENGINE_IMPORT);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ(1u, recorder.Boxes().size()) << "the import's message";
    EXPECT_STREQ(engine, doc->m_EngineType.GetText());
    EXPECT_EQ(peak, doc->m_PowerCurve.GetPower(2));
    EXPECT_FALSE(doc->IsModified());
}

TEST(DocumentCommands, AGoodEngineImportChangesThePowerCurveAndMarksTheDocument)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    const std::string path = WriteEngineFile(EngineFile());
    harness::WhenModal([&](HWND dlg) {
        ::SetWindowTextA(::GetDlgItem(dlg, 1148) ? ::GetDlgItem(dlg, 1148) : ::GetDlgItem(dlg, 1152), path.c_str());
        harness::ClickButton(dlg, IDOK);
    }, "Open");
    PostCommand(ID_ENGINE_IMPORT);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_STREQ("Small Block V8", doc->m_EngineType.GetText());
    EXPECT_TRUE(doc->IsModified());
    CString shown;
    doc->m_pSpecsView->Editor(21).GetText(shown);
    EXPECT_STREQ("Small Block V8", shown) << "the sheet shows the imported engine";
}
