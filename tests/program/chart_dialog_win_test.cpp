// The chart dialog over the chart views of a document after a run in the program's frame, driven by
// posted input as a user drives it: OK writes the overlays and axes to the view without marking the
// document modified, Cancel changes nothing, "Reset All" and the mode buttons give their defaults, the
// lists offer what they should, and every control is in sight.
#include "ProgramDriver.h"

#include "Chart2dDlg_win.h"
#include "ChartDataTypes.h"
#include "ChartDialogIds.h"
#include "MainFrameIds.h"
#include "harness/DialogLayout.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace program;

namespace {

// The suite's one run; each test opens the dialog over one of its two chart views.
const char* const kRunFixture = "crx84_loudon.cvn";
// Other documents the lists offer: one on a longer track, one on a track of another length again.
const char* const kOtherFixtures[] = {"formula1_monaco.cvn", "champcar_indianapolis.cvn"};

// Set once by SetUpTestSuite; if the fixture fails to open it stays null, and SetUp then fails
// every test instead of the suite crashing.
CCorvaneDoc* g_Run = nullptr;
// The two fixtures in the order of kOtherFixtures, then the document File New makes, so SetUp
// expects exactly three; tests take [0] as Monaco, [1] as Indianapolis, [2] as the new one.
std::vector<CCorvaneDoc*> g_Others;

// Every entry of a list in the list's own order; an empty list gives an empty vector.
std::vector<std::string> ComboTexts(HWND dlg, int id)
{
    std::vector<std::string> texts;
    const int count = static_cast<int>(::SendDlgItemMessageA(dlg, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Zeroed, so an index the list refuses (CB_ERR) reads back as an empty string.
        char text[256] = {};
        ::SendDlgItemMessageA(dlg, id, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        texts.push_back(text);
    }
    return texts;
}

std::string SelectedText(HWND dlg, int id)
{
    const LRESULT sel = ::SendDlgItemMessageA(dlg, id, CB_GETCURSEL, 0, 0);
    // No selection comes back as "", which is distinct from the "(None)" entry the lists hold.
    if (sel == CB_ERR)
        return "";
    char text[256] = {};
    ::SendDlgItemMessageA(dlg, id, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(text));
    return text;
}

std::string ItemText(HWND dlg, int id)
{
    char text[256] = {};
    ::GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

// IsWindowVisible also needs every parent shown, which holds while the modal dialog is up, so the
// result follows the control's own state.
bool Shown(HWND dlg, int id) { return ::IsWindowVisible(::GetDlgItem(dlg, id)) != FALSE; }
bool Enabled(HWND dlg, int id) { return ::IsWindowEnabled(::GetDlgItem(dlg, id)) != FALSE; }

// A choice in a drop-down list as the list reports it to its dialog.
void PostSelect(HWND dlg, int id, const std::string& text)
{
    HWND combo = ::GetDlgItem(dlg, id);
    // A start of -1 searches the whole list from its first entry; the match ignores case.
    const LRESULT index = ::SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(text.c_str()));
    // A failed ASSERT here returns only from this helper, so the steps after it still run, but the
    // test is marked failed with the missing text and list id.
    ASSERT_NE(CB_ERR, index) << "no \"" << text << "\" in list " << id;
    ::PostMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// Posted rather than sent, so the click waits in the queue behind the earlier posted steps and the
// dialog handles them in script order.
void PostClick(HWND dlg, int id) { ::PostMessageA(::GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

// The dialog over the view, owned by the main frame; the view is refreshed after OK, as its opener does.
INT_PTR RunDialog(CChart2dView* view)
{
    // The main frame as owner, as the view's own opener gives it.
    CChart2dDlg dlg(view, MainFrame());
    // Blocks until the dialog ends; the steps queued with harness::WhenModal under the dialog's
    // title have to end it, or this does not return.
    const INT_PTR result = dlg.DoModal();
    // Refresh only after OK, so after Cancel the view is checked exactly as the dialog left it.
    if (result == IDOK)
        view->Refresh();
    // Drains what the dialog's closing posted before the test reads the view.
    harness::PumpUntilIdle();
    return result;
}

// Tests read m_Min and m_Max from the result to know the limits Set gives that type and mode.
CChartAxis MakeAxis(int type, int mode)
{
    CChartAxis axis;
    axis.Set(type, mode);
    return axis;
}

void ExpectAxis(const CChartAxis& expected, const CChartAxis& actual, const char* name)
{
    EXPECT_EQ(expected.m_DataType, actual.m_DataType) << name;
    EXPECT_EQ(expected.m_RangeMode, actual.m_RangeMode) << name;
    // Mode 0 is Auto-Range (the dialog shows "*" for it), so its limits carry no meaning and are
    // skipped.
    if (expected.m_RangeMode != 0) {
        EXPECT_EQ(expected.m_Min, actual.m_Min) << name;
        EXPECT_EQ(expected.m_Max, actual.m_Max) << name;
    }
}

// What the dialog may change in a view.
struct ViewState {
    // Read through GetMultiDocument.
    int multi;
    // Set 0 is the view's own document; the rest are overlays, null when empty.
    CCorvaneDoc* docs[CHART_MAX_DATA_SETS];
    CChartAxis axes[3];

    explicit ViewState(CChart2dView* view) : multi(view->GetMultiDocument())
    {
        for (int set = 0; set < CHART_MAX_DATA_SETS; ++set)
            docs[set] = view->GetDataSet(set).m_pDocument;
        // Filled in X, Y1, Y2 order, the order SetAxes takes.
        view->GetAxes(&axes[0], &axes[1], &axes[2]);
    }
};

void ExpectSameState(const ViewState& before, CChart2dView* view)
{
    const ViewState after(view);
    EXPECT_EQ(before.multi, after.multi);
    for (int set = 0; set < CHART_MAX_DATA_SETS; ++set)
        EXPECT_EQ(before.docs[set], after.docs[set]) << "set " << set + 1;
    for (int axis = 0; axis < 3; ++axis)
        ExpectAxis(before.axes[axis], after.axes[axis], "axis");
}

// Fills the same three fields the OK test checks on a set the dialog wrote, so a set put in
// directly looks like one the dialog chose.
CChartDataSet Overlay(CCorvaneDoc* doc)
{
    CChartDataSet set;
    set.m_pDocument = doc;
    set.m_DocumentId = doc->m_DocumentId;
    set.m_Title = doc->GetTitle();
    return set;
}

class ChartDialog : public testing::Test {
protected:
    // Runs once for the whole suite, so every test shares one finished run; anything a test
    // changes that the next relies on is restored in SetUp or set again by that test.
    static void SetUpTestSuite()
    {
        g_Run = dynamic_cast<CCorvaneDoc*>(AfxGetApp()->OpenDocumentFile(FixturePath(kRunFixture).c_str()));
        harness::PumpUntilIdle();
        // A missing document or a disabled Run ends setup with no other documents open; SetUp's
        // assertions then fail each test.
        if (!g_Run || !IsCommandEnabled(ID_SIM_RUN))
            return;
        PostCommand(ID_SIM_RUN);
        // An empty string means the run produced samples; anything else describes what is missing.
        const std::string noSamples = WaitForRunSamples(g_Run);
        EXPECT_TRUE(noSamples.empty()) << noSamples;
        for (const char* fixture : kOtherFixtures) {
            CDocument* other = AfxGetApp()->OpenDocumentFile(FixturePath(fixture).c_str());
            if (other)
                g_Others.push_back(static_cast<CCorvaneDoc*>(other));
        }
        // A third document with a default title, so the lists must offer documents that came from
        // no file.
        PostCommand(ID_FILE_NEW);
        // Kept only if File New left a new document active; otherwise SetUp finds two documents
        // and fails.
        if (ActiveDocument() && ActiveDocument() != g_Run)
            g_Others.push_back(ActiveDocument());
        // Back to the run's window, where a user looks at its charts.
        if (CChildFrame* frame = FrameOf(g_Run))
            MainFrame()->MDIActivate(frame);
        // Lets the activation settle before the first test reads the views.
        harness::PumpUntilIdle();
    }

    static void TearDownTestSuite()
    {
        // Closes only documents still open, so a document a test already closed is not closed
        // twice.
        for (CCorvaneDoc* doc : g_Others)
            if (CCorvaneDoc::IsOpenDocument(doc))
                CloseDocument(doc);
        if (g_Run && CCorvaneDoc::IsOpenDocument(g_Run))
            CloseDocument(g_Run);
        g_Others.clear();
        // Cleared so a later run of the suite in the same process starts from nothing.
        g_Run = nullptr;
        harness::PumpUntilIdle();
    }

    void SetUp() override
    {
        ASSERT_NE(nullptr, g_Run);
        // No samples means the run never finished and the chart views hold nothing to check.
        ASSERT_GT(g_Run->GetSampleCount(), 0) << "the run did not finish";
        ASSERT_EQ(3u, g_Others.size());
        ASSERT_NE(nullptr, g_Run->m_pChartView1);
        ASSERT_NE(nullptr, g_Run->m_pChartView2);
        // Each test checks IsModified, so the flag starts clear; tests that set view state
        // directly clear it again afterwards.
        g_Run->SetModifiedFlag(FALSE);
    }

    static std::string Title(CCorvaneDoc* doc) { return static_cast<LPCSTR>(doc->GetTitle()); }
};

}  // namespace

TEST_F(ChartDialog, OkWritesTheOverlaysAndAxesToTheViewAndLeavesTheDocumentUnmodified)
{
    CChart2dView* view = g_Run->m_pChartView1;
    CCorvaneDoc* monaco = g_Others[0];
    CCorvaneDoc* indy = g_Others[1];
    // Type 10 and a non-zero range mode on every axis, so each shows its limits and ExpectAxis
    // compares them.
    const CChartAxis x = MakeAxis(1, 2), y = MakeAxis(10, 1), y2 = MakeAxis(4, 3);
    std::string shownXLow, shownXHigh;
    harness::WhenModal(
        [&](HWND dlg) {
            // Multiple mode first: the set lists are enabled only in that mode, and the overlay
            // choices after it would be lost otherwise.
            PostClick(dlg, IDC_GRAPH_MULTI);
            PostSelect(dlg, IDC_GRAPH_SET2, Title(monaco));
            PostSelect(dlg, IDC_GRAPH_SET3, Title(indy));
            // Monaco twice: one document may fill more than one set.
            PostSelect(dlg, IDC_GRAPH_SET4, Title(monaco));
            PostSelect(dlg, IDC_AXIS_X_TYPE, GetDataTypeLabel(x.m_DataType));
            PostSelect(dlg, IDC_AXIS_X_RANGE, GetGraphRangeName(x.m_RangeMode));
            PostSelect(dlg, IDC_AXIS_Y_TYPE, GetDataTypeLabel(y.m_DataType));
            PostSelect(dlg, IDC_AXIS_Y_RANGE, GetGraphRangeName(y.m_RangeMode));
            PostSelect(dlg, IDC_AXIS_Y2_TYPE, GetDataTypeLabel(y2.m_DataType));
            PostSelect(dlg, IDC_AXIS_Y2_RANGE, GetGraphRangeName(y2.m_RangeMode));
            // Drains the posted choices so the limit fields show what the X range choice wrote
            // into them.
            harness::PumpUntilIdle();
            shownXLow = ItemText(dlg, IDC_AXIS_X_MIN);
            shownXHigh = ItemText(dlg, IDC_AXIS_X_MAX);
            PostClick(dlg, IDOK);
        },
        "2D Chart Properties");
    // ASSERT, so a dialog that never opened or was cancelled stops the test before the view is
    // read.
    ASSERT_EQ(IDOK, RunDialog(view));
    ASSERT_TRUE(harness::ModalActionsDone());

    EXPECT_EQ(1, view->GetMultiDocument());
    // Set 1 stays the run itself; the three overlays follow in the order chosen.
    CCorvaneDoc* const expected[] = {g_Run, monaco, indy, monaco};
    for (int set = 0; set < CHART_MAX_DATA_SETS; ++set) {
        const CChartDataSet data = view->GetDataSet(set);
        EXPECT_EQ(expected[set], data.m_pDocument) << "set " << set + 1;
        EXPECT_EQ(expected[set]->m_DocumentId, data.m_DocumentId) << "set " << set + 1;
        EXPECT_EQ(Title(expected[set]), std::string(data.m_Title)) << "set " << set + 1;
    }
    CChartAxis vx, vy, vy2;
    view->GetAxes(&vx, &vy, &vy2);
    ExpectAxis(x, vx, "X");
    ExpectAxis(y, vy, "Y1");
    ExpectAxis(y2, vy2, "Y2");
    // The dialog writes limits with std::to_string's %f form, so a limit of 100 shows as
    // "100.000000".
    EXPECT_EQ(std::to_string(x.m_Min), shownXLow);
    EXPECT_EQ(std::to_string(x.m_Max), shownXHigh);
    // The settings the document file saves follow the view, and yet the document is not marked modified.
    ExpectAxis(x, g_Run->m_ChartSettings1.GetAxis(0), "saved X");
    ExpectAxis(y2, g_Run->m_ChartSettings1.GetAxis(2), "saved Y2");
    // The axes went into the saved chart settings, yet the flag stays as SetUp left it.
    EXPECT_FALSE(g_Run->IsModified());
}

TEST_F(ChartDialog, CancelLeavesTheViewAsItWas)
{
    CChart2dView* view = g_Run->m_pChartView2;
    // An overlay in set 2 put in directly, so there is something besides the defaults for Cancel
    // to keep.
    view->SetDataSet(1, Overlay(g_Others[1]));
    const ViewState before(view);
    harness::WhenModal(
        [&](HWND dlg) {
            // Flips whichever mode the view holds, so the click changes it for sure.
            PostClick(dlg, before.multi ? IDC_GRAPH_SINGLE : IDC_GRAPH_MULTI);
            PostSelect(dlg, IDC_AXIS_X_TYPE, GetDataTypeLabel(1));
            PostSelect(dlg, IDC_AXIS_Y2_TYPE, GetDataTypeLabel(7));
            // Reset All before Cancel: even the defaults must not reach the view.
            PostClick(dlg, IDC_CHART_RESET_ALL);
            PostClick(dlg, IDCANCEL);
        },
        "2D Chart Properties");
    // EXPECT, so the view is still compared when the dialog's result is wrong.
    EXPECT_EQ(IDCANCEL, RunDialog(view));
    EXPECT_TRUE(harness::ModalActionsDone());
    ExpectSameState(before, view);
    EXPECT_FALSE(g_Run->IsModified());
}

TEST_F(ChartDialog, ResetAllGivesEachChartViewItsDefaults)
{
    const struct {
        bool secondView;
        int multi;
        CChartAxis x, y, y2;
    } cases[] = {
        {false, 1, MakeAxis(2, 0), MakeAxis(9, 0), MakeAxis(4, 0)},   // Distance, Body Yaw, Lon. Acceleration
        {true, 0, MakeAxis(2, 0), MakeAxis(3, 0), MakeAxis(69, 0)},   // Distance, Lat. Acceleration, Vehicle/Tire MPH
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondView ? "chart view 2" : "chart view 1");
        CChart2dView* view = c.secondView ? g_Run->m_pChartView2 : g_Run->m_pChartView1;
        // Something else than the defaults first: the other mode, an overlay, other axes.
        view->SetMultiDocument(1);
        view->SetDataSet(1, Overlay(g_Others[0]));
        view->SetDataSet(3, Overlay(g_Others[2]));
        view->SetAxes(MakeAxis(1, 1), MakeAxis(20, 2), MakeAxis(0, 0));
        // The direct changes above may mark the document; clearing it makes the later check see
        // only the dialog's doing.
        g_Run->SetModifiedFlag(FALSE);
        bool singleChecked = false, listsEnabled = true, y2RangeShown = false;
        std::string set2, y2Type;
        harness::WhenModal(
            [&](HWND dlg) {
                PostClick(dlg, IDC_CHART_RESET_ALL);
                harness::PumpUntilIdle();
                // Read inside the dialog after pumping, since the dialog is gone once OK is
                // handled.
                singleChecked = ::IsDlgButtonChecked(dlg, IDC_GRAPH_SINGLE) == BST_CHECKED;
                listsEnabled = Enabled(dlg, IDC_GRAPH_SET2) && Enabled(dlg, IDC_GRAPH_SET4);
                set2 = SelectedText(dlg, IDC_GRAPH_SET2);
                y2Type = SelectedText(dlg, IDC_AXIS_Y2_TYPE);
                y2RangeShown = Shown(dlg, IDC_AXIS_Y2_RANGE);
                PostClick(dlg, IDOK);
            },
            "2D Chart Properties");
        ASSERT_EQ(IDOK, RunDialog(view));
        // Single is checked exactly when the view's default is one document (mode 0).
        EXPECT_EQ(c.multi == 0, singleChecked);
        EXPECT_EQ(c.multi == 1, listsEnabled);
        // Reset All empties the overlays, so set 2 shows its "(None)" entry.
        EXPECT_EQ("(None)", set2);
        // Both views' defaults put a type on Y2, which must appear in the list whether the mode is
        // single or multiple.
        EXPECT_EQ(GetDataTypeLabel(c.y2.m_DataType), y2Type) << "the Y2 list offers the default in either mode";
        EXPECT_TRUE(y2RangeShown);

        EXPECT_EQ(c.multi, view->GetMultiDocument());
        // Every set from the second on; the first stays the run.
        for (int set = 1; set < CHART_MAX_DATA_SETS; ++set)
            EXPECT_EQ(nullptr, view->GetDataSet(set).m_pDocument) << "set " << set + 1;
        CChartAxis x, y, y2;
        view->GetAxes(&x, &y, &y2);
        ExpectAxis(c.x, x, "X");
        ExpectAxis(c.y, y, "Y1");
        ExpectAxis(c.y2, y2, "Y2");
        EXPECT_FALSE(g_Run->IsModified());
    }
}

TEST_F(ChartDialog, TheModeButtonsClearTheOverlaysAndPutTheAxesToDistanceAndTime)
{
    CChart2dView* view = g_Run->m_pChartView1;
    view->SetMultiDocument(1);
    view->SetDataSet(1, Overlay(g_Others[1]));
    // X range mode 1, Y type 20, Y2 type 7, none of them what the mode buttons give, so the
    // results show the buttons rewrote them.
    view->SetAxes(MakeAxis(1, 1), MakeAxis(20, 2), MakeAxis(7, 3));
    struct Look {
        bool listEnabled;
        std::string set2, x, xRange, xLow, y, yLow, y2;
        bool y2RangeShown;
        size_t yTypes;
    };
    Look single{}, multi{};
    // Pumps first, so the posted click has been handled before the fields are read.
    const auto look = [](HWND dlg, Look* s) {
        harness::PumpUntilIdle();
        s->listEnabled = Enabled(dlg, IDC_GRAPH_SET2);
        s->set2 = SelectedText(dlg, IDC_GRAPH_SET2);
        s->x = SelectedText(dlg, IDC_AXIS_X_TYPE);
        s->xRange = SelectedText(dlg, IDC_AXIS_X_RANGE);
        s->xLow = ItemText(dlg, IDC_AXIS_X_MIN);
        s->y = SelectedText(dlg, IDC_AXIS_Y_TYPE);
        s->yLow = ItemText(dlg, IDC_AXIS_Y_MIN);
        s->y2 = SelectedText(dlg, IDC_AXIS_Y2_TYPE);
        s->y2RangeShown = Shown(dlg, IDC_AXIS_Y2_RANGE);
        s->yTypes = ComboTexts(dlg, IDC_AXIS_Y_TYPE).size();
    };
    harness::WhenModal(
        [&](HWND dlg) {
            PostClick(dlg, IDC_GRAPH_SINGLE);
            look(dlg, &single);
            // Chosen between the two clicks: the multiple look must then show Y type 1 again,
            // since the multiple list drops type 70.
            PostSelect(dlg, IDC_AXIS_Y_TYPE, GetDataTypeLabel(70));  // a paired type, single mode only
            PostClick(dlg, IDC_GRAPH_MULTI);
            look(dlg, &multi);
            PostClick(dlg, IDOK);
        },
        "2D Chart Properties");
    ASSERT_EQ(IDOK, RunDialog(view));

    for (const Look* s : {&single, &multi}) {
        SCOPED_TRACE(s == &single ? "single" : "multiple");
        // The set lists are enabled only in multiple mode.
        EXPECT_EQ(s == &multi, s->listEnabled);
        EXPECT_EQ("(None)", s->set2);
        EXPECT_EQ(GetDataTypeLabel(2), s->x);
        EXPECT_EQ(GetGraphRangeName(3), s->xRange);
        // The limits MakeAxis gives distance under range mode 3, in the dialog's %f form.
        EXPECT_EQ(std::to_string(MakeAxis(2, 3).m_Min), s->xLow);
        EXPECT_EQ(GetDataTypeLabel(1), s->y);
        EXPECT_EQ("*", s->yLow) << "Auto-Range";
        EXPECT_EQ("(None)", s->y2);
        EXPECT_FALSE(s->y2RangeShown);
    }
    // The two counts differ by exactly the two paired types.
    EXPECT_EQ(70u, single.yTypes) << "Y1 offers types 1 to 70 for one document";
    EXPECT_EQ(68u, multi.yTypes) << "and leaves out the paired types 69 and 70 for several";

    // The last button clicked, multiple, is what OK keeps.
    EXPECT_EQ(1, view->GetMultiDocument());
    EXPECT_EQ(nullptr, view->GetDataSet(1).m_pDocument);
    CChartAxis x, y, y2;
    view->GetAxes(&x, &y, &y2);
    ExpectAxis(MakeAxis(2, 3), x, "X");
    ExpectAxis(MakeAxis(1, 0), y, "Y1");
    // Type 0 with mode 0 is the Y2 that both modes show as "(None)" with no range list.
    ExpectAxis(MakeAxis(0, 0), y2, "Y2");
}

TEST_F(ChartDialog, TheListsOfferEveryOtherOpenDocumentWhateverItsTrackAndTheXTypesTheChartDraws)
{
    // The tracks differ in length, so a list that left out documents from other tracks would fail
    // the comparison.
    ASSERT_NE(g_Run->m_Track.m_Length, g_Others[0]->m_Track.m_Length);
    std::vector<std::string> expected = {"(None)"};
    // "(None)" first, then every open document but the run itself.
    for (int i = 0; i < DocumentCount(); ++i)
        if (Document(i) != g_Run)
            expected.push_back(Title(Document(i)));
    std::vector<std::string> lists[3], xTypes;
    harness::WhenModal(
        [&](HWND dlg) {
            lists[0] = ComboTexts(dlg, IDC_GRAPH_SET2);
            lists[1] = ComboTexts(dlg, IDC_GRAPH_SET3);
            lists[2] = ComboTexts(dlg, IDC_GRAPH_SET4);
            xTypes = ComboTexts(dlg, IDC_AXIS_X_TYPE);
            PostClick(dlg, IDCANCEL);
        },
        "2D Chart Properties");
    // The result is not checked; the steps end the dialog with Cancel.
    RunDialog(g_Run->m_pChartView1);
    // Sorted past the first entry: "(None)" must lead, but the order of the documents is not
    // checked.
    std::sort(expected.begin() + 1, expected.end());
    for (auto& list : lists) {
        ASSERT_FALSE(list.empty());
        EXPECT_EQ("(None)", list[0]);
        std::sort(list.begin() + 1, list.end());
        EXPECT_EQ(expected, list);
    }
    // The chart view draws over time or distance only: another X type would be lost at its next update.
    const std::vector<std::string> drawable = {GetDataTypeLabel(1), GetDataTypeLabel(2)};
    // Exactly these two entries, in this order.
    EXPECT_EQ(drawable, xTypes);
}

TEST_F(ChartDialog, EveryControlIsInSightWithoutClippingOrOverlap)
{
    CChart2dView* view = g_Run->m_pChartView1;
    view->SetMultiDocument(1);
    view->SetDataSet(1, Overlay(g_Others[0]));
    // Every range mode non-zero, so each axis row shows its limit fields and all of them are
    // measured.
    view->SetAxes(MakeAxis(2, 3), MakeAxis(9, 2), MakeAxis(4, 1));  // every row shows its limits
    // In dialog units; MapDialogRect converts them with the dialog's own font, so the comparison
    // holds at any font or scale.
    CRect client, expected(0, 0, 324, 167);
    std::vector<std::string> faults;
    std::vector<std::string> unfitLabels;
    harness::WhenModal(
        [&](HWND dlg) {
            ::GetClientRect(dlg, &client);
            ::MapDialogRect(dlg, &expected);
            faults = harness::FindLayoutFaults(dlg);
            harness::SaveScreenshot(dlg, "chart_dialog");
            // Every data type's label fits its list's box when chosen.
            for (int id : {IDC_AXIS_X_TYPE, IDC_AXIS_Y_TYPE, IDC_AXIS_Y2_TYPE}) {
                HWND list = ::GetDlgItem(dlg, id);
                const int count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < count; ++i) {
                    ::SendMessageA(list, CB_SETCURSEL, i, 0);
                    if (!harness::TextFits(list))
                        unfitLabels.push_back(SelectedText(dlg, id));
                }
            }
            // Cancel, so the selections tried above never reach the view.
            PostClick(dlg, IDCANCEL);
        },
        "2D Chart Properties");
    RunDialog(view);
    EXPECT_EQ(expected.Width(), client.Width()) << "324 dialog units wide";
    EXPECT_EQ(expected.Height(), client.Height()) << "167 dialog units high";
    // Each layout fault fails the test on its own, so every one is reported.
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
    for (const std::string& label : unfitLabels)
        ADD_FAILURE() << "\"" << label << "\" is clipped in its list";
}
