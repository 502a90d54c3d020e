// The "Iterator" sheet on a document: the gears page's ranges, results and histogram, its search running
// in slices that the page's own messages (a Stop among them) interleave with, and the damper page's
// catalogue ranges and ranking. Neither page changes the document.
#include "ChartValues.h"
#include "CorvaneDoc.h"
#include "FourSpeedCar.h"
#include "ItrPropSheet_win.h"
#include "IteratorPageIds.h"
#include "PageSheet.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

using dialogs_test::Click;
using dialogs_test::CurrentPage;
using dialogs_test::HasFocus;
using dialogs_test::ItemText;
using dialogs_test::LeaveField;
using dialogs_test::SetFourSpeedCar;
using dialogs_test::TypeInto;

namespace {

// The caption that WhenModal waits for before running an action.
const char* const kCaption = "Iterator";

// The four-speed car with a 250 lb/in left-front spring and a race line of 200 points from 40 to 138 ft/s,
// most of them between 60 and 100 ft/s.
void SetUpCar(CCorvaneDoc& doc)
{
    // Starts from the four-speed car, whose gear 1 ratio is 3.0 and final drive 3.5, as the later
    // checks show.
    SetFourSpeedCar(doc);
    doc.m_Suspension.m_Spring[LF].m_Rate = 250.0f;
    CRaceLine& line = doc.m_RaceLine;
    line.m_Dirty = 0;
    line.Divs = 200;
    // The first 50 points climb 40, 42, up to 138 in steps of 2; the other 150 run from 60 to 60 +
    // 0.27 x 149 = 100.23, which piles them into the bins in between.
    for (int i = 0; i < line.Divs; ++i)
        line.tAchievedSpeed[i] = i < 50 ? 40.0f + 2.0f * i : 60.0f + 0.27f * (i - 50);
}

// Runs the sheet on the document from the given page; the action gets the sheet object, its window and
// the page shown first. Returns how the sheet ended.
template <class Action> INT_PTR RunSheet(CCorvaneDoc& doc, UINT firstPage, Action action)
{
    // firstPage picks the page shown first: these tests use 0 for the gears page and 1 for the
    // damper page.
    CItrPropSheet sheet(&doc, nullptr, firstPage);
    // Registered before DoModal, the action runs once a window with this caption is showing.
    harness::WhenModal([&](HWND hSheet) { action(sheet, hSheet, CurrentPage(hSheet)); }, kCaption);
    const INT_PTR result = sheet.DoModal();
    // A sheet that closed before its action finished fails here.
    EXPECT_TRUE(harness::ModalActionsDone());
    return result;
}

std::string Ratio(float value)
{
    char text[32];
    // Three decimals, as the ideal ratio fields show them.
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string IdealText(HWND page, int index) { return ItemText(page, IDC_BG_IDEAL_FIRST + index); }

// Runs the action each time the window takes the message out of this thread's queue, before it is
// handled: what the window is doing at that moment.
class RetrievalProbe {
public:
    // A thread hook, so only messages pulled from this thread's queue are seen.
    RetrievalProbe(HWND hwnd, UINT message, std::function<void()> action)
        : m_Hook(::SetWindowsHookEx(WH_GETMESSAGE, Proc, nullptr, ::GetCurrentThreadId()))
    {
        // Window, message and action are static because the hook procedure is a plain function
        // with no object, so only one probe can be live at a time.
        s_Window = hwnd;
        s_Message = message;
        s_Action = std::move(action);
    }
    ~RetrievalProbe()
    {
        ::UnhookWindowsHookEx(m_Hook);
        // Cleared so no later retrieval calls a lambda whose captured locals are gone.
        s_Action = nullptr;
    }
    // A copy would unhook the same handle a second time.
    RetrievalProbe(const RetrievalProbe&) = delete;
    RetrievalProbe& operator=(const RetrievalProbe&) = delete;

private:
    static LRESULT CALLBACK Proc(int code, WPARAM removed, LPARAM lParam)
    {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        // A negative code must be passed on untouched, and a message that is only peeked
        // (PM_NOREMOVE) is skipped so the action runs once, when the message is taken.
        if (code >= 0 && removed == PM_REMOVE && msg->hwnd == s_Window && msg->message == s_Message && s_Action)
            s_Action();
        // Every message goes on down the hook chain whether or not it matched.
        return ::CallNextHookEx(nullptr, code, removed, lParam);
    }
    HHOOK m_Hook;
    static HWND s_Window;
    static UINT s_Message;
    static std::function<void()> s_Action;
};
HWND RetrievalProbe::s_Window = nullptr;
UINT RetrievalProbe::s_Message = 0;
std::function<void()> RetrievalProbe::s_Action;

// CB_SETCURSEL sends no selection notification, so the page sees the chosen rows only when Find
// reads them.
void SelectRows(HWND page, int from, int to)
{
    ::SendDlgItemMessage(page, IDC_BD_FROM, CB_SETCURSEL, from, 0);
    ::SendDlgItemMessage(page, IDC_BD_TO, CB_SETCURSEL, to, 0);
}

}  // namespace

TEST(IteratorSheet, OpensOnTheDocumentsRangesWithoutResultsAndWithoutApply)
{
    CCorvaneDoc doc;
    SetUpCar(doc);
    // No sheet is current before one opens.
    EXPECT_EQ(nullptr, CItrPropSheet::GetCurrent());
    bool current = false, applyGone = false, frameGone = false, chartShown = false;
    std::string start1, end1, start4, startFinal, endFinal, step, start5, end6;
    bool gear4Enabled = false, gear5Enabled = true, gear6Enabled = true;
    std::string ideal[kIdealRatios];
    RunSheet(doc, 0, [&](CItrPropSheet& sheet, HWND hSheet, HWND page) {
        current = CItrPropSheet::GetCurrent() == &sheet;
        // The sheet removes its Apply button.
        applyGone = ::GetDlgItem(hSheet, ID_APPLY_NOW) == nullptr;
        start1 = ItemText(page, IDC_BG_START_1);
        end1 = ItemText(page, IDC_BG_END_1);
        start4 = ItemText(page, IDC_BG_START_4);
        startFinal = ItemText(page, IDC_BG_START_FINAL);
        endFinal = ItemText(page, IDC_BG_END_FINAL);
        step = ItemText(page, IDC_BG_STEP);
        start5 = ItemText(page, IDC_BG_START_5);
        end6 = ItemText(page, IDC_BG_END_6);
        gear4Enabled = ::IsWindowEnabled(::GetDlgItem(page, IDC_BG_END_4)) != FALSE;
        gear5Enabled = ::IsWindowEnabled(::GetDlgItem(page, IDC_BG_START_5)) != FALSE;
        gear6Enabled = ::IsWindowEnabled(::GetDlgItem(page, IDC_BG_END_6)) != FALSE;
        for (int i = 0; i < kIdealRatios; ++i)
            ideal[i] = IdealText(page, i);
        frameGone = ::GetDlgItem(page, IDC_BG_HISTOGRAM) == nullptr && ::GetDlgItem(page, IDC_ITR_CHART) == nullptr;
        chartShown = ::IsWindowVisible(sheet.m_GearPage.m_Chart.GetSafeHwnd()) != FALSE;
        Click(hSheet, IDCANCEL);
    });
    EXPECT_TRUE(current);
    EXPECT_EQ(nullptr, CItrPropSheet::GetCurrent());
    EXPECT_TRUE(applyGone);
    // Gear 1's 3.0 and the final drive's 3.5 each sit in the middle of a range two wide.
    EXPECT_EQ("2.00", start1);
    EXPECT_EQ("4.00", end1);
    EXPECT_EQ("0.50", start4);
    EXPECT_EQ("2.50", startFinal);
    EXPECT_EQ("4.50", endFinal);
    EXPECT_EQ("0.10", step);
    // Gears 5 and 6 lie beyond the car's four, so their fields are empty and disabled.
    EXPECT_EQ("", start5);
    EXPECT_EQ("", end6);
    EXPECT_TRUE(gear4Enabled);
    EXPECT_FALSE(gear5Enabled);
    EXPECT_FALSE(gear6Enabled);
    for (int i = 0; i < kIdealRatios; ++i)
        EXPECT_EQ("NA", ideal[i]) << i;
    // The placeholder frames are gone while the chart window is visible.
    EXPECT_TRUE(frameGone);
    EXPECT_TRUE(chartShown);
}

TEST(IteratorSheet, TheHistogramCutsItsTallestBinToTheSecondTallest)
{
    CCorvaneDoc doc;
    SetUpCar(doc);
    CBestGearPropPage page(&doc);
    CPropertySheet sheet(kCaption);
    sheet.AddPage(&page);
    COLORREF corner = 0, floor = 0;
    int barColumns = 0, fullColumns = 0;
    harness::WhenModal(
        [&](HWND hSheet) {
            // The canvas is one pixel larger than the rectangle so each of its edge pixels can be
            // read.
            const CRect r = page.m_HistogramRect;
            harness::MemoryCanvas canvas(r.right + 1, r.bottom + 1);
            page.DrawHistogram(&canvas.dc());
            corner = canvas.Pixel(r.left, r.top);
            floor = canvas.Pixel(r.left, r.bottom - 1);  // bin 40 holds one point
            for (int x = r.left; x < r.right; ++x) {
                // Counts columns with a bar at the floor and columns whose bar reaches the top
                // row; the cut keeps the second count above zero but below the first.
                if (canvas.Pixel(x, r.bottom - 1) == RGB(200, 100, 0))
                    ++barColumns;
                if (canvas.Pixel(x, r.top) == RGB(200, 100, 0))
                    ++fullColumns;
            }
            Click(hSheet, IDCANCEL);
        },
        kCaption);
    sheet.DoModal();
    // The histogram spans 40 to 138 ft/s, the race line's lowest and highest speeds.
    EXPECT_EQ(40, page.m_SpeedHistogram.first);
    EXPECT_EQ(138, page.m_SpeedHistogram.last);
    EXPECT_EQ(RGB(30, 30, 80), corner) << "the background";
    EXPECT_EQ(RGB(200, 100, 0), floor);
    EXPECT_GT(barColumns, 0);
    EXPECT_GT(fullColumns, 0) << "bins at the second largest count fill the height";
    EXPECT_LT(fullColumns, barColumns);
}

TEST(IteratorSheet, TheGearSearchRunsInSlicesThatAStopInterrupts)
{
    CCorvaneDoc doc;
    SetUpCar(doc);
    bool searching = false, stoppedEarly = false;
    std::string whileSearching, afterStop, idealAfterStop, afterSearch;
    std::string ideal[kIdealRatios];
    float expected[kIdealRatios] = {};
    bool linesShown = false;
    RunSheet(doc, 0, [&](CItrPropSheet& sheet, HWND hSheet, HWND page) {
        CBestGearPropPage& gears = sheet.m_GearPage;
        // A finer step gives more ratios to try, so the search is still running when the second
        // click arrives.
        TypeInto(page, IDC_BG_STEP, "0.02");  // a longer search
        // Leaving the field commits the step before Find is clicked.
        LeaveField(page, IDC_BG_START_1);
        // A second click, posted right behind the first, is answered while the search runs, and stops it.
        {
            int clicks = 0;
            // The probe fires on each retrieval of BM_CLICK for Find; by the second one the first
            // click has started the search.
            RetrievalProbe probe(::GetDlgItem(page, IDC_ITR_FIND), BM_CLICK, [&] {
                if (++clicks == 2) {
                    searching = gears.IsSearching();
                    whileSearching = ItemText(page, IDC_ITR_FIND);
                }
            });
            harness::ClickButton(page, IDC_ITR_FIND);
            harness::ClickButton(page, IDC_ITR_FIND);
            // Drains the queue, so the search's slices and the second click run interleaved.
            harness::PumpUntilIdle();
        }
        stoppedEarly = !gears.IsSearching();
        afterStop = ItemText(page, IDC_ITR_FIND);
        idealAfterStop = IdealText(page, 0);

        Click(page, IDC_ITR_FIND);
        // This time a full search, waited for for up to 60 seconds.
        ASSERT_TRUE(harness::PumpUntil([&] { return !gears.IsSearching(); }, 60000));
        afterSearch = ItemText(page, IDC_ITR_FIND);
        for (int i = 0; i < kIdealRatios; ++i)
            ideal[i] = IdealText(page, i);
        // The same setup run to its end in one go gives the ratios the page should show.
        CGearSearch search(MakeGearSearchSetup(gears.m_Fields, ReadGearSearchDocument(doc)), gears.m_SpeedHistogram);
        search.Finish();
        for (int i = 0; i < kIdealRatios; ++i)
            expected[i] = search.GetBest()[i];
        CHT_DATA shown = static_cast<CHT_DATA>(GetChartPointer(gears.m_Chart.m_hChart, cht::kPropYData));
        // The chart's y data must be the line data, with its first series shown.
        linesShown = shown == gears.m_pLineData->GetHandle() && ChtDataGetDisplay(shown, 0) == CHT_DISPLAY_SHOWN;
        harness::SaveScreenshot(hSheet, "iterator_ideal_gears");
        Click(hSheet, IDCANCEL);
    });
    EXPECT_TRUE(searching);
    EXPECT_EQ("Stop", whileSearching);
    EXPECT_TRUE(stoppedEarly);
    EXPECT_EQ("Find Gears", afterStop);
    EXPECT_EQ("NA", idealAfterStop) << "a stopped search gives no result";
    EXPECT_EQ("Find Gears", afterSearch);
    for (int i = 0; i < kIdealRatios; ++i)
        EXPECT_EQ(Ratio(expected[i]), ideal[i]) << i;
    // The two gears the car lacks read 0.000 once a search has run.
    EXPECT_EQ("0.000", ideal[4]);
    EXPECT_EQ("0.000", ideal[5]);
    EXPECT_NE("0.000", ideal[kFinalDriveIndex]) << "the race line's speeds give the final drive a score";
    EXPECT_TRUE(linesShown);
    EXPECT_FALSE(doc.IsModified());
    // The search writes nothing to the document.
    EXPECT_FLOAT_EQ(3.0f, doc.m_Transmission.m_GearRatio[0].GetValue()) << "nothing is written back";
}

TEST(IteratorSheet, OkWhileTheSearchRunsClosesTheSheet)
{
    CCorvaneDoc doc;
    SetUpCar(doc);
    bool searching = false;
    const INT_PTR result = RunSheet(doc, 0, [&](CItrPropSheet& sheet, HWND hSheet, HWND page) {
        // Records whether the search is still running when OK's click is taken from the queue.
        RetrievalProbe probe(::GetDlgItem(hSheet, IDOK), BM_CLICK, [&] { searching = sheet.m_GearPage.IsSearching(); });
        harness::ClickButton(page, IDC_ITR_FIND);
        // Clicked right after Find, so OK arrives while the search runs.
        harness::ClickButton(hSheet, IDOK);
        harness::PumpUntilIdle();
    });
    EXPECT_TRUE(searching);
    EXPECT_EQ(IDOK, result);
    // Closing with OK leaves the document's axle ratio at 3.5.
    EXPECT_FLOAT_EQ(3.5f, doc.m_Transmission.m_AxleRatio.GetValue());
}

TEST(IteratorSheet, ASearchWithoutARaceLineShowsInformation105)
{
    CCorvaneDoc doc;
    SetUpCar(doc);
    // No race line points to search over.
    doc.m_RaceLine.Divs = 0;
    MessageBoxRecorder boxes;
    bool searching = true;
    std::string ideal;
    RunSheet(doc, 0, [&](CItrPropSheet& sheet, HWND hSheet, HWND page) {
        Click(page, IDC_ITR_FIND);
        searching = sheet.m_GearPage.IsSearching();
        ideal = IdealText(page, 0);
        Click(hSheet, IDCANCEL);
    });
    // Exactly one message box appears, and no search starts.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Important!", boxes.Boxes()[0].caption);
    EXPECT_FALSE(searching);
    EXPECT_EQ("NA", ideal);
}

TEST(IteratorSheet, ARejectedRatioKeepsItsValueAndTheFocus)
{
    const struct {
        int id;
        const char* text;
        bool accepted;
    } cases[] = {
        {IDC_BG_START_1, "12", false}, {IDC_BG_START_1, "0.4", false}, {IDC_BG_END_2, "9.99", true},
        {IDC_BG_STEP, "0", false},     {IDC_BG_STEP, "0.01", true},    {IDC_BG_START_FINAL, "0.5", true},
    };
    for (const auto& c : cases) {
        CCorvaneDoc doc;
        SetUpCar(doc);
        bool focusBack = false;
        std::string shown, prompt;
        RunSheet(doc, 0, [&](CItrPropSheet&, HWND hSheet, HWND page) {
            // Kept to check that blanking after a rejection brings back the earlier text.
            const std::string before = ItemText(page, c.id);
            TypeInto(page, c.id, c.text);
            prompt = ItemText(page, IDC_BG_HELP);
            // Leaving for Find triggers the check; a rejected value keeps the focus.
            LeaveField(page, IDC_ITR_FIND);
            focusBack = HasFocus(page, c.id);
            if (!c.accepted) {
                // Clearing and leaving again lets the sheet close; the field then shows its
                // earlier text.
                TypeInto(page, c.id, "");
                LeaveField(page, IDC_ITR_FIND);
            }
            shown = ItemText(page, c.id);
            if (!c.accepted) {
                EXPECT_EQ(before, shown) << c.text;
            }
            Click(hSheet, IDCANCEL);
        });
        EXPECT_EQ(!c.accepted, focusBack) << c.text;
        EXPECT_FALSE(prompt.empty()) << "the field's prompt in the help line";
        if (c.accepted) {
            // Compared as numbers so the field's own number of decimals does not matter.
            EXPECT_NEAR(std::stod(c.text), std::stod(shown), 1e-6) << c.text;
        }
    }
}

TEST(IteratorSheet, TheDamperPageOffersTheCatalogueAndRanksTheChosenRows)
{
    CCorvaneDoc doc;
    SetUpCar(doc);
    int rows = 0;
    std::string from, to, rate, timeBefore, time, matches[3], timeReversed, matchesReversed[3];
    RunSheet(doc, 1, [&](CItrPropSheet&, HWND hSheet, HWND page) {
        // Counts the catalogue rows offered in From.
        rows = static_cast<int>(::SendDlgItemMessage(page, IDC_BD_FROM, CB_GETCOUNT, 0, 0));
        from = ItemText(page, IDC_BD_FROM);
        to = ItemText(page, IDC_BD_TO);
        rate = ItemText(page, IDC_BD_RATE);
        timeBefore = ItemText(page, IDC_BD_TIME);
        // Rows 0 to 2, the first three of the catalogue.
        SelectRows(page, 0, 2);
        Click(page, IDC_ITR_FIND);
        time = ItemText(page, IDC_BD_TIME);
        for (int i = 0; i < 3; ++i)
            matches[i] = ItemText(page, IDC_BD_MATCH_FIRST + i);
        // "From" after "to": nothing is tested.
        SelectRows(page, 17, 10);
        Click(page, IDC_ITR_FIND);
        timeReversed = ItemText(page, IDC_BD_TIME);
        for (int i = 0; i < 3; ++i)
            matchesReversed[i] = ItemText(page, IDC_BD_MATCH_FIRST + i);
        harness::SaveScreenshot(hSheet, "iterator_ideal_damper");
        Click(hSheet, IDOK);
    });
    EXPECT_EQ(26, rows);
    EXPECT_EQ("Generic Soft", from);
    EXPECT_EQ("Pro Shock WB597", to);
    // Only the leading digits are compared; the field shows the document's 250 lb/in left-front
    // spring.
    EXPECT_EQ("250.0", rate.substr(0, 5));
    EXPECT_EQ("NA", timeBefore);
    // The three tested rows come back ranked: Generic Street, then the first row, then Generic
    // Racing.
    EXPECT_EQ("Time: 0.650", time);
    EXPECT_EQ("Generic Street", matches[0]);
    EXPECT_EQ("Generic Soft", matches[1]);
    EXPECT_EQ("Generic Racing", matches[2]);
    // With no rows tested the page shows 1000.000 and the first row in every place.
    EXPECT_EQ("Time: 1000.000", timeReversed);
    for (const std::string& m : matchesReversed)
        EXPECT_EQ("Generic Soft", m);
    // The damper page neither changes the spring nor picks a damper preset for the document.
    EXPECT_FLOAT_EQ(250.0f, doc.m_Suspension.m_Spring[LF].m_Rate);
    EXPECT_EQ(0, doc.m_Suspension.m_DamperPreset[LF]);
}

TEST(IteratorSheet, ADocumentSpringTheRateCannotHoldLeavesItEmptyUntilOneIsTyped)
{
    CCorvaneDoc doc;
    SetUpCar(doc);
    // 5000 lb/in is more than the rate field can hold.
    doc.m_Suspension.m_Spring[LF].m_Rate = 5000.0f;
    std::string rate, time, timeAfter;
    bool focusOnRate = false;
    RunSheet(doc, 1, [&](CItrPropSheet&, HWND hSheet, HWND page) {
        rate = ItemText(page, IDC_BD_RATE);
        // Find with an empty rate runs nothing: the focus goes to the rate field and the time
        // stays NA.
        Click(page, IDC_ITR_FIND);
        focusOnRate = HasFocus(page, IDC_BD_RATE);
        time = ItemText(page, IDC_BD_TIME);
        SelectRows(page, 0, 2);
        TypeInto(page, IDC_BD_RATE, "250");
        LeaveField(page, IDC_ITR_FIND);
        Click(page, IDC_ITR_FIND);
        timeAfter = ItemText(page, IDC_BD_TIME);
        Click(hSheet, IDCANCEL);
    });
    EXPECT_EQ("", rate);
    EXPECT_TRUE(focusOnRate);
    EXPECT_EQ("NA", time);
    // The same rows and rate as the catalogue test, so the same 0.650.
    EXPECT_EQ("Time: 0.650", timeAfter);
}
