// Every command of a document's menus and toolbars sent to a real document in the program: a dialog
// that opens and, confirmed, changes the document or, cancelled, changes nothing; a preset that fills
// values in; or a command whose window has a program test of its own, which is only checked to be carried out.
#include "ProgramDriver.h"

#include "DocumentDialogs_win.h"
#include "MainFrameIds.h"
#include "PowerCurveDialogIds.h"
#include "Presets.h"
#include "SpecEditIds.h"
#include "SpecSheet.h"
#include "SpecSheetIds.h"
#include "SpecsFormView_win.h"
#include "DataWnd_win.h"
#include "TimeSlipWnd_win.h"
#include "app/EngineFileFixture.h"
#include "shell/MessageBoxRecorder.h"
#include "classlib/win/Preview.h"
#include "harness/DialogLayout.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace program;

namespace {

CCorvaneDoc* OpenFixture(const char* name)
{
    return OpenFromRecentFiles(program::FixturePath(name));
}

// Runs the command; the dialog it opens (caption given) is ended with the button.
void CommandThroughDialog(UINT nID, const char* caption, int button)
{
    harness::WhenModal([button](HWND dlg) { harness::ClickButton(dlg, button); }, caption);
    PostCommand(nID);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no \"" << caption << "\" dialog for command " << nID;
}

}  // namespace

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

TEST(DocumentCommands, ThePowerCurvesPointCountShowsTwoDigitsWhole)
{
    NewDocumentsScope scope;
    ASSERT_NE(nullptr, OpenFixture("formula1_monaco.cvn"));
    ASSERT_TRUE(IsCommandEnabled(ID_POWER_CURVE));
    std::string shown;
    RECT digits = {}, spin = {};
    bool fits = false;
    harness::WhenModal(
        [&](HWND dlg) {
            // The count moves with the arrow keys in its field, once the curve is entered as power.
            harness::ClickButton(dlg, IDC_PC_FROM_POWER);
            HWND count = ::GetDlgItem(dlg, IDC_PC_COUNT);
            for (int step = 0; step < 30; ++step) {
                char text[16] = {};
                ::GetWindowTextA(count, text, sizeof text);
                shown = text;
                if (shown == "10")
                    break;
                const WPARAM key = std::atoi(text) < 10 ? VK_UP : VK_DOWN;
                ::PostMessageA(count, WM_KEYDOWN, key, 1);
                ::PostMessageA(count, WM_KEYUP, key, 1);
                harness::PumpUntilIdle();
            }
            // Where the digits are drawn, and where the spin sits over the field's right end.
            ::SendMessageA(count, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&digits));
            digits.right = digits.left + harness::TextWidth(count, shown);
            ::MapWindowPoints(count, HWND_DESKTOP, reinterpret_cast<POINT*>(&digits), 2);
            ::GetWindowRect(::GetDlgItem(dlg, IDC_PC_COUNT_SPIN), &spin);
            fits = harness::TextFits(count);
            harness::SaveScreenshot(dlg, "power_curve_ten_points");
            harness::ClickButton(dlg, IDCANCEL);
        },
        "Power Curve Data");
    PostCommand(ID_POWER_CURVE);
    ASSERT_TRUE(harness::ModalActionsDone());
    ASSERT_EQ("10", shown);
    EXPECT_LE(digits.right, spin.left) << "the spin covers part of \"10\"";
    EXPECT_TRUE(fits) << "the count field is too narrow for \"10\"";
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
    BuiltInTracksScope folder;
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
        if (c.text) {
            EXPECT_STREQ(c.text, c.choice->GetText()) << c.command;
        }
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
    harness::WhenModal([&](HWND dlg) { AnswerFileDialog(dlg, path); }, "Open");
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
    harness::WhenModal([&](HWND dlg) { AnswerFileDialog(dlg, path); }, "Open");
    PostCommand(ID_ENGINE_IMPORT);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_STREQ("Small Block V8", doc->m_EngineType.GetText());
    EXPECT_TRUE(doc->IsModified());
    CString shown;
    doc->m_pSpecsView->Editor(21).GetText(shown);
    EXPECT_STREQ("Small Block V8", shown) << "the sheet shows the imported engine";
}

namespace {

// The message maps that route a document's commands: the document's own and the dialog commands'.
struct DocumentMap : CCorvaneDoc {
    static const AFX_MSGMAP* Get() { return GetThisMessageMap(); }
};
struct DialogCommandsMap : CDocumentDialogs {
    static const AFX_MSGMAP* Get() { return GetThisMessageMap(); }
};

// Every command id of a map's command and command-update entries, ranges as their first and last id.
struct CommandRange {
    UINT first;
    UINT last;
};
std::vector<CommandRange> CommandRanges(const AFX_MSGMAP* pMap)
{
    std::vector<CommandRange> ranges;
    for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->nSig != AfxSig_end; ++e) {
        if (e->nMessage == WM_COMMAND && (e->nCode == CN_COMMAND || e->nCode == CN_UPDATE_COMMAND_UI))
            ranges.push_back({e->nID, e->nLastID});
    }
    return ranges;
}

// What a command of the map does to a real document.
enum class Effect {
    Preset,        // fills a value in and marks the document modified (so that closing asks to save it)
    Dialog,        // opens its dialog; OK marks the document modified when the row says so, Cancel changes nothing
    SaveAs,        // the Save As dialog: OK gives the document the path, Cancel leaves it
    EngineImport,  // the engine file's Open dialog: Cancel changes nothing
    Run,           // opens its run dialog; Cancel leaves no finished lap
    Units,         // switches the unit system, not modified
    Clear,         // empties the document, not modified
    Print,         // the print dialog; Cancel prints nothing and changes nothing
    Preview,       // the preview of the sheet's pages in the main frame
    Elsewhere,     // a command of a window with its own program test (views, editors, sheets, reports, contest)
};

struct CommandRow {
    UINT first;
    UINT last;
    Effect effect;
    const char* caption;  // the dialog's caption (part of it), or null for any modal window
    bool okModifies;
};

const UINT kContestEntry = 34009;

const CommandRow kCommandTable[] = {
    {PRESET_TRACK_FIRST, PRESET_TRACK_CUSTOM - 1, Effect::Preset, nullptr, false},
    {PRESET_TRACK_CUSTOM, PRESET_TRACK_CUSTOM, Effect::Elsewhere, nullptr, false},  // the track editor
    {PRESET_VEHICLE_FIRST, PRESET_VEHICLE_LAST, Effect::Preset, nullptr, false},
    {PRESET_SUSPENSION_FIRST, PRESET_SUSPENSION_CUSTOM - 1, Effect::Preset, nullptr, false},
    {PRESET_SUSPENSION_CUSTOM, PRESET_SUSPENSION_CUSTOM, Effect::Elsewhere, nullptr, false},  // suspension setup
    {PRESET_ENGINE_FIRST, PRESET_ENGINE_CUSTOM - 1, Effect::Preset, nullptr, false},
    {PRESET_ENGINE_CUSTOM, PRESET_ENGINE_CUSTOM, Effect::Dialog, "Power Curve Data", true},
    {PRESET_DRIVE_FIRST, PRESET_DRIVE_LAST, Effect::Preset, nullptr, false},
    {PRESET_MANUAL_FIRST, PRESET_AUTOMATIC_LAST, Effect::Preset, nullptr, false},
    {PRESET_COUPLING_FIRST, PRESET_COUPLING_LAST, Effect::Preset, nullptr, false},
    {PRESET_AXLE_FIRST, PRESET_AXLE_LAST, Effect::Preset, nullptr, false},
    {PRESET_STYLE_FIRST, PRESET_STYLE_LAST, Effect::Preset, nullptr, false},
    {PRESET_WEATHER_FIRST, PRESET_WEATHER_LAST, Effect::Preset, nullptr, false},
    {ID_CG_CALC, ID_CG_CALC, Effect::Dialog, "CG Calculator", true},
    {IDC_SHEET_CG_CALC, IDC_SHEET_CG_CALC, Effect::Dialog, "CG Calculator", true},
    {ID_GEAR_CHART, ID_GEAR_CHART, Effect::Dialog, "Gear Chart", false},
    {IDC_SHEET_HP_CURVE, IDC_SHEET_HP_CURVE, Effect::Dialog, "Power Curve Data", true},
    {ID_SIM_RESULTS_SETUP, ID_SIM_RESULTS_SETUP, Effect::Dialog, "Simulation Results Setup", false},
    {ID_FILE_SAVE_AS, ID_FILE_SAVE_AS, Effect::SaveAs, "Save As", false},
    {ID_ENGINE_IMPORT, ID_ENGINE_IMPORT, Effect::EngineImport, "Open", false},
    {ID_SIM_RUN, ID_SIM_RUN, Effect::Run, nullptr, false},
    {ID_RUN_SIM_BUTTON, ID_RUN_SIM_BUTTON, Effect::Run, nullptr, false},
    {ID_SIM_RUN_REAL_TIME, ID_SIM_RUN_REAL_TIME, Effect::Run, "Sim Run", false},
    {ID_UNITS_US, ID_UNITS_METRIC, Effect::Units, nullptr, false},
    {ID_CLEAR_COMPONENTS, ID_CLEAR_COMPONENTS, Effect::Clear, nullptr, false},
    {ID_FILE_PRINT, ID_FILE_PRINT, Effect::Print, nullptr, false},
    {ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_PREVIEW, Effect::Preview, nullptr, false},
    {ID_TOOLS_ITERATORS, ID_TOOLS_ITERATORS, Effect::Elsewhere, nullptr, false},
    {ID_EDIT_TRACK, ID_EDIT_TRACK, Effect::Elsewhere, nullptr, false},
    {IDC_SHEET_EDIT_TRACK, IDC_SHEET_EDIT_TRACK, Effect::Elsewhere, nullptr, false},
    {ID_SUSPENSION_SETUP, ID_SUSPENSION_SETUP, Effect::Elsewhere, nullptr, false},
    {IDC_SHEET_SETUP, IDC_SHEET_SETUP, Effect::Elsewhere, nullptr, false},
    {ID_CHART_PROPERTIES, ID_CHART_PROPERTIES, Effect::Elsewhere, nullptr, false},
    {ID_CHART_ZOOM_IN, ID_CHART_SHOW_ALL, Effect::Elsewhere, nullptr, false},
    {ID_TRACK_ZOOM_IN, ID_TRACK_ZOOM_FULL, Effect::Elsewhere, nullptr, false},
    {ID_GG_ZOOM_IN, ID_GG_ZOOM_IN, Effect::Elsewhere, nullptr, false},
    {ID_GG_ZOOM_OUT, ID_GG_ZOOM_OUT, Effect::Elsewhere, nullptr, false},
    {ID_GG_SHOW_GRID, ID_GG_SHOW_GRID, Effect::Elsewhere, nullptr, false},
    {ID_GG_TRACE_PLOT, ID_GG_TRACE_PLOT, Effect::Elsewhere, nullptr, false},
    {ID_GG_BEST_FIT, ID_GG_BEST_FIT, Effect::Elsewhere, nullptr, false},
    {ID_REPORT_PRINT, ID_REPORT_PRINT, Effect::Elsewhere, nullptr, false},
    {ID_REPORT_SETUP, ID_REPORT_SETUP, Effect::Elsewhere, nullptr, false},
    {ID_REPORT_PREVIEW, ID_REPORT_PREVIEW, Effect::Elsewhere, nullptr, false},
    {kContestEntry, kContestEntry, Effect::Elsewhere, nullptr, false},
};

const CommandRow* FindRow(UINT nID)
{
    for (const CommandRow& row : kCommandTable) {
        if (nID >= row.first && nID <= row.last)
            return &row;
    }
    return nullptr;
}

// Whether some target on the command's route would carry the command out.
bool IsHandled(UINT nID)
{
    AFX_CMDHANDLERINFO info = {};
    return MainFrame()->OnCmdMsg(nID, CN_COMMAND, nullptr, &info) != FALSE;
}

// The value a preset command fills in.
const CSimSpec& PresetTarget(CCorvaneDoc* doc, UINT nID)
{
    if (nID >= PRESET_TRACK_FIRST && nID <= PRESET_TRACK_LAST)
        return doc->m_TrackType;
    if (nID >= PRESET_VEHICLE_FIRST && nID <= PRESET_VEHICLE_LAST)
        return doc->m_VehicleType;
    if (nID >= PRESET_SUSPENSION_FIRST && nID <= PRESET_SUSPENSION_LAST)
        return doc->m_SuspensionType;
    if (nID >= PRESET_ENGINE_FIRST && nID <= PRESET_ENGINE_LAST)
        return doc->m_EngineType;
    if (nID >= PRESET_DRIVE_FIRST && nID <= PRESET_DRIVE_LAST)
        return doc->m_DriveType;
    if (nID >= PRESET_MANUAL_FIRST && nID <= PRESET_AUTOMATIC_LAST)
        return doc->m_TransmissionType;
    if (nID >= PRESET_COUPLING_FIRST && nID <= PRESET_COUPLING_LAST)
        return doc->m_CouplingType;
    if (nID >= PRESET_AXLE_FIRST && nID <= PRESET_AXLE_LAST)
        return doc->m_Transmission.m_AxleRatio;
    if (nID >= PRESET_STYLE_FIRST && nID <= PRESET_STYLE_LAST)
        return doc->m_DrivingStyle;
    return doc->m_WeatherConditions;
}

// Sends the command to a document of its own and checks what the row says it does.
void CheckCommand(UINT nID, const CommandRow& row)
{
    SCOPED_TRACE("command " + std::to_string(nID));
    const bool empty = row.effect == Effect::Preset || row.effect == Effect::Clear;
    CCorvaneDoc* doc = nullptr;
    if (empty) {
        PostCommand(ID_FILE_NEW);
        doc = ActiveDocument();
    } else {
        doc = OpenFixture("formula1_monaco.cvn");
    }
    ASSERT_NE(nullptr, doc);
    const CString path = doc->GetPathName();
    const CString vehicle = doc->m_VehicleType.GetText();
    const CString engine = doc->m_EngineType.GetText();
    switch (row.effect) {
    case Effect::Preset:
        PostCommand(nID);
        EXPECT_TRUE(PresetTarget(doc, nID).IsValid());
        EXPECT_TRUE(doc->IsModified());
        break;
    case Effect::Dialog:
        CommandThroughDialog(nID, row.caption, IDCANCEL);
        EXPECT_FALSE(doc->IsModified()) << "cancelled";
        EXPECT_STREQ(vehicle, doc->m_VehicleType.GetText());
        EXPECT_STREQ(engine, doc->m_EngineType.GetText());
        CommandThroughDialog(nID, row.caption, IDOK);
        EXPECT_EQ(row.okModifies, doc->IsModified() != FALSE) << "confirmed";
        break;
    case Effect::SaveAs: {
        CommandThroughDialog(nID, row.caption, IDCANCEL);
        EXPECT_STREQ(path, doc->GetPathName());
        const std::string copy = TempPath("corvane_command_table.cvn");
        harness::WhenModal([&](HWND dlg) { AnswerFileDialog(dlg, copy); }, row.caption);
        PostCommand(nID);
        EXPECT_TRUE(harness::ModalActionsDone());
        EXPECT_EQ(0, lstrcmpiA(copy.c_str(), doc->GetPathName()));
        EXPECT_FALSE(doc->IsModified());
        ::DeleteFileA(copy.c_str());
        ::DeleteFileA(CCorvaneDoc::GetSideFilePath(copy.c_str()));
        break;
    }
    case Effect::EngineImport: {
        CommandThroughDialog(nID, row.caption, IDCANCEL);
        EXPECT_STREQ(engine, doc->m_EngineType.GetText());
        EXPECT_FALSE(doc->IsModified());
        break;
    }
    case Effect::Run:
        CommandThroughDialog(nID, row.caption, IDCANCEL);
        EXPECT_FALSE(doc->m_Results.IsLapFinished());
        break;
    case Effect::Units:
        PostCommand(nID);
        EXPECT_EQ(nID == ID_UNITS_METRIC ? 1 : 0, doc->GetUnitSystem());
        EXPECT_FALSE(doc->IsModified());
        break;
    case Effect::Clear:
        PostCommand(PRESET_VEHICLE_LAST);
        PostCommand(nID);
        EXPECT_FALSE(doc->m_VehicleType.IsValid());
        EXPECT_FALSE(doc->IsModified());
        break;
    case Effect::Print:
        // The printer dialog, or without a printer the notice that there is none.
        CommandThroughDialog(nID, nullptr, IDCANCEL);
        EXPECT_FALSE(doc->IsModified());
        break;
    case Effect::Preview: {
        PostCommand(nID);
        CPreviewView* preview = CPreviewView::GetPreview(MainFrame());
        EXPECT_NE(nullptr, preview) << "no preview in the main frame";
        if (preview)
            preview->Close();
        EXPECT_FALSE(doc->IsModified());
        break;
    }
    case Effect::Elsewhere:
        // Its window's own program test carries it out; grey, it must do nothing.
        if (!IsCommandEnabled(nID)) {
            PostCommand(nID);
            EXPECT_FALSE(doc->IsModified());
            EXPECT_TRUE(harness::ModalActionsDone());
        }
        break;
    }
    CloseDocument(doc);
}

}  // namespace

// Every command of the document's maps has a row in the table, is carried out when it is enabled, and does
// what its row says to a real document in the program: for ranges, their first and last command.
TEST(DocumentCommands, EveryCommandOfTheDocumentsMapsDoesWhatItsRowSays)
{
    NewDocumentsScope scope;
    BuiltInTracksScope folder;
    MessageBoxRecorder recorder;
    std::vector<CommandRange> ranges = CommandRanges(DocumentMap::Get());
    const std::vector<CommandRange> dialogs = CommandRanges(DialogCommandsMap::Get());
    ranges.insert(ranges.end(), dialogs.begin(), dialogs.end());
    ASSERT_GT(ranges.size(), 40u);

    CCorvaneDoc* doc = OpenFixture("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    for (const CommandRange& range : ranges) {
        for (UINT nID = range.first; nID <= range.last; ++nID) {
            const CommandRow* row = FindRow(nID);
            EXPECT_NE(nullptr, row) << "command " << nID << " has no row";
            // Never a silent no-op: an enabled command has a handler on its route.
            if (IsCommandEnabled(nID))
                EXPECT_TRUE(IsHandled(nID)) << "command " << nID << " is enabled but nothing carries it out";
            else
                EXPECT_TRUE(row && row->effect == Effect::Elsewhere) << "command " << nID << " is grey";
        }
    }
    CloseDocument(doc);

    for (const CommandRange& range : ranges) {
        for (UINT nID : {range.first, range.last}) {
            if (const CommandRow* row = FindRow(nID))
                CheckCommand(nID, *row);
            if (range.first == range.last)
                break;
        }
    }
}

namespace {

// What a command that is checked from every pane does there.
enum class PaneEffect {
    Bar,         // shows or hides one of the main frame's bars, and back
    ToolWindow,  // opens its floating tool window, which the user then closes
    Toggle,      // turns its toolbar button's check mark on or off, and back
    Dialog,      // opens its dialog (caption given), which the user cancels
};

struct PaneCommand {
    UINT command;
    PaneEffect effect;
    const char* caption;
};

const PaneCommand kPaneCommands[] = {
    {ID_VIEW_TOOLBAR, PaneEffect::Bar, nullptr},
    {ID_VIEW_STATUS_BAR, PaneEffect::Bar, nullptr},
    {ID_VIEW_CHART_TOOLBAR, PaneEffect::Bar, nullptr},
    {ID_VIEW_TRACK_TOOLBAR, PaneEffect::Bar, nullptr},
    {ID_VIEW_GG_TOOLBAR, PaneEffect::Bar, nullptr},
    {ID_TOOLS_TIME_SLIP, PaneEffect::ToolWindow, nullptr},
    {ID_TOOLS_DATA_WINDOW, PaneEffect::ToolWindow, nullptr},
    {ID_GG_TRACE_PLOT, PaneEffect::Toggle, nullptr},
    {ID_GG_SHOW_GRID, PaneEffect::Toggle, nullptr},
    {ID_CG_CALC, PaneEffect::Dialog, "CG Calculator"},
};

CControlBar* BarOf(UINT nID)
{
    CMainFrame* pFrame = MainFrame();
    switch (nID) {
    case ID_VIEW_TOOLBAR:
        return &pFrame->MainToolBar();
    case ID_VIEW_STATUS_BAR:
        return &pFrame->StatusBar();
    case ID_VIEW_CHART_TOOLBAR:
        return &pFrame->ChartToolBar();
    case ID_VIEW_TRACK_TOOLBAR:
        return &pFrame->TrackToolBar();
    default:
        return &pFrame->GGToolBar();
    }
}

bool IsToolWindowOpen(UINT nID)
{
    return nID == ID_TOOLS_TIME_SLIP ? CTimeSlipWnd::GetInstance() != nullptr : CDataWnd::GetInstance() != nullptr;
}

void CloseToolWindow(UINT nID)
{
    CWnd* pWnd = nID == ID_TOOLS_TIME_SLIP ? static_cast<CWnd*>(CTimeSlipWnd::GetInstance())
                                            : static_cast<CWnd*>(CDataWnd::GetInstance());
    if (pWnd)
        pWnd->PostMessage(WM_CLOSE);
    harness::PumpUntilIdle();
}

void CheckFromPane(const PaneCommand& c)
{
    SCOPED_TRACE("command " + std::to_string(c.command));
    switch (c.effect) {
    case PaneEffect::Bar: {
        CControlBar* pBar = BarOf(c.command);
        PostCommand(c.command);
        EXPECT_FALSE(pBar->GetStyle() & WS_VISIBLE) << "hidden";
        EXPECT_EQ(MenuItem::Enabled, MenuItemState(c.command)) << "the menu brings it back";
        PostCommand(c.command);
        EXPECT_TRUE(pBar->GetStyle() & WS_VISIBLE) << "shown again";
        break;
    }
    case PaneEffect::ToolWindow:
        PostCommand(c.command);
        EXPECT_TRUE(IsToolWindowOpen(c.command));
        CloseToolWindow(c.command);
        EXPECT_FALSE(IsToolWindowOpen(c.command));
        break;
    case PaneEffect::Toggle: {
        const bool before = IsToolbarButtonChecked(c.command);
        PostCommand(c.command);
        EXPECT_NE(before, IsToolbarButtonChecked(c.command));
        PostCommand(c.command);
        EXPECT_EQ(before, IsToolbarButtonChecked(c.command));
        break;
    }
    case PaneEffect::Dialog: {
        // The dialog over the main window, as the screen shows it (when screenshots are asked for).
        const std::string shot = "dialog_" + std::to_string(c.command);
        harness::WhenModal(
            [shot](HWND dlg) {
                harness::SaveScreenshot(::GetDesktopWindow(), shot);
                harness::ClickButton(dlg, IDCANCEL);
            },
            c.caption);
        PostCommand(c.command);
        EXPECT_TRUE(harness::ModalActionsDone()) << "no \"" << c.caption << "\" dialog";
        break;
    }
    }
}

}  // namespace

// Every command of the menu bar and the toolbars shows enabled, as a user sees it in the menu (after its
// popup's update) or on its button, and has a target on its route, whichever of the document's panes the
// user last clicked into; the commands whose route meets the active view and child frame first are carried
// out from each pane.
TEST(DocumentCommands, EveryMenuAndToolbarCommandIsEnabledAndCarriedOutFromEveryPane)
{
    NewDocumentsScope scope;
    MessageBoxRecorder recorder;
    CCorvaneDoc* doc = OpenFixture("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    const std::vector<UINT> commands = MenuAndToolbarCommands();
    ASSERT_GT(commands.size(), 50u);
    for (Pane pane : kPanes) {
        SCOPED_TRACE(PaneName(pane));
        CView* view = ActivatePane(pane);
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(view, ActiveChild()->GetActiveView());
        for (UINT nID : commands) {
            const MenuItem menu = MenuItemState(nID);
            const bool enabled = menu == MenuItem::Absent ? IsToolbarButtonEnabled(nID) : menu == MenuItem::Enabled;
            EXPECT_TRUE(enabled) << "command " << nID << " is grey";
            if (enabled) {
                EXPECT_TRUE(IsHandled(nID)) << "command " << nID << " is enabled but nothing carries it out";
            }
        }
        for (const PaneCommand& c : kPaneCommands)
            CheckFromPane(c);
        EXPECT_FALSE(doc->IsModified());
    }
    ActivatePane(Pane::Sheet);
    EXPECT_TRUE(recorder.Boxes().empty());
}

// File Open takes a document an editor saved with a UTF-8 byte-order mark, and refuses one whose redline no
// engine reaches with the redline's message, before any run.
TEST(DocumentCommands, FileOpenReadsPastAByteOrderMarkAndRefusesARedlineNoEngineReaches)
{
    NewDocumentsScope scope;
    const std::string fixture = ReadBytes(program::FixturePath("crx84_loudon.cvn"));
    const size_t redline = fixture.find("\n1 7000.000000\n");
    ASSERT_NE(std::string::npos, redline);
    std::string refused = fixture;
    refused.replace(redline, 15, "\n1 1.000000\n");
    struct Case {
        const char* file;
        std::string text;
        bool opens;
    } cases[] = {
        {"corvane_program_marked.cvn", "\xEF\xBB\xBF" + fixture, true},
        {"corvane_program_redline.cvn", refused, false},
    };
    for (const Case& c : cases) {
        const std::string path = TempPath(c.file);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fwrite(c.text.data(), 1, c.text.size(), f);
        std::fclose(f);
        const int before = DocumentCount();
        MessageBoxRecorder recorder;
        harness::WhenModal([path](HWND dlg) { AnswerFileDialog(dlg, path); }, "Open");
        PostEnabledCommand(ID_FILE_OPEN);
        EXPECT_TRUE(harness::ModalActionsDone()) << c.file;
        if (c.opens) {
            ASSERT_EQ(before + 1, DocumentCount()) << c.file;
            EXPECT_STREQ("'84 Honda CRX", ActiveDocument()->m_VehicleType.GetText());
            EXPECT_FALSE(ActiveDocument()->IsModified());
            EXPECT_TRUE(recorder.Boxes().empty());
        } else {
            EXPECT_EQ(before, DocumentCount()) << c.file;
            ASSERT_EQ(1u, recorder.Boxes().size()) << c.file;
            EXPECT_EQ("Incomplete Driving Data", recorder.Boxes()[0].caption);
            EXPECT_EQ("Redline RPM value Required", recorder.Boxes()[0].text);
        }
        ::DeleteFileA(path.c_str());
    }
}

// With no document open, a file chosen from the recent-file list comes up maximised, as a new one does.
TEST(DocumentCommands, AFileReopenedWithNoDocumentOpenComesUpMaximised)
{
    CloseAllDocuments();
    ASSERT_EQ(0, DocumentCount());
    CCorvaneDoc* doc = OpenFixture("champcar_indianapolis.cvn");
    ASSERT_NE(nullptr, doc);
    CChildFrame* child = FrameOf(doc);
    ASSERT_NE(nullptr, child);
    EXPECT_TRUE(child->IsZoomed());
    // The later tests start, as the program does, with a new document open.
    PostCommand(ID_FILE_NEW);
    CloseDocument(doc);
    EXPECT_EQ(1, DocumentCount());
}

// The main window is active again, its caption drawn so, once an in-place edit on the sheet is over.
TEST(DocumentCommands, TheMainFrameIsActiveAgainAfterAnInPlaceEdit)
{
    NewDocumentsScope scope;
    CCorvaneDoc* doc = OpenFixture("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    const int kWeight = 5;  // the vehicle's weight, an editable number
    ASSERT_EQ(&doc->m_Vehicle.m_Weight, &g_SheetEditors[kWeight].parameter(*doc));
    CSimSpecEditCtrl& editor = doc->m_pSpecsView->Editor(kWeight);
    for (int button : {IDC_SPECEDIT_OK, IDCANCEL}) {
        // A first click gives the value the focus, a second opens its edit strip.
        editor.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        harness::PumpUntilIdle();
        harness::WhenModal([button](HWND strip) {
            ::SetDlgItemText(strip, IDC_SPECEDIT_TEXT, "1500");
            harness::ClickButton(strip, button);
        });
        editor.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        harness::PumpUntilIdle();
        EXPECT_TRUE(harness::ModalActionsDone()) << "no edit strip";
        EXPECT_EQ(MainFrame()->m_hWnd, ::GetActiveWindow()) << "button " << button;
        WINDOWINFO info = {};
        info.cbSize = sizeof info;
        ASSERT_TRUE(::GetWindowInfo(MainFrame()->m_hWnd, &info));
        EXPECT_EQ(static_cast<DWORD>(WS_ACTIVECAPTION), info.dwWindowStatus) << "button " << button;
        harness::SaveScreenshot(MainFrame()->m_hWnd, "program_after_in_place_edit_" + std::to_string(button));
    }
    EXPECT_TRUE(doc->IsModified()) << "the edit confirmed with OK";
}
