// The document's "Gear & Damper Iterators" command in the program: after a run the sheet searches the
// ideal gears on the document's race line while answering the messages it is sent, and closes without
// changing a ratio; a document that does not validate gets its error instead of the sheet.
#include "ProgramDriver.h"

#include "ItrPropSheet_win.h"
#include "IteratorPageIds.h"
#include "MainFrameIds.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

using namespace program;

namespace {

// Reads at most 255 characters of the control's text, so a longer text comes back cut short, and a
// control that is not there gives an empty string.
std::string Text(HWND dlg, int id)
{
    char text[256] = "";
    ::GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

HWND CurrentPage(HWND sheet) { return reinterpret_cast<HWND>(::SendMessage(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

// Notes whether the gears page was searching when the sheet took a page change out of its queue.
struct PageChangeProbe {
    // The hook watches messages taken from this thread's queue. Its procedure is static, so it
    // records into static fields that the constructor resets, and only one probe should be alive
    // at a time.
    explicit PageChangeProbe(HWND sheet)
        : m_Hook(::SetWindowsHookEx(WH_GETMESSAGE, Proc, nullptr, ::GetCurrentThreadId()))
    {
        s_Sheet = sheet;
        s_Seen = s_Searching = false;
    }
    ~PageChangeProbe() { ::UnhookWindowsHookEx(m_Hook); }
    static LRESULT CALLBACK Proc(int code, WPARAM removed, LPARAM lParam)
    {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        // PM_REMOVE ignores messages that are only peeked at, and the s_Seen check keeps just the
        // first page change taken out of the queue for the sheet.
        if (code >= 0 && removed == PM_REMOVE && msg->hwnd == s_Sheet && msg->message == PSM_SETCURSEL && !s_Seen) {
            s_Seen = true;
            s_Searching = CItrPropSheet::GetCurrent() && CItrPropSheet::GetCurrent()->m_GearPage.IsSearching();
        }
        return ::CallNextHookEx(nullptr, code, removed, lParam);
    }
    HHOOK m_Hook;
    static HWND s_Sheet;
    static bool s_Seen, s_Searching;
};
HWND PageChangeProbe::s_Sheet = nullptr;
bool PageChangeProbe::s_Seen = false;
bool PageChangeProbe::s_Searching = false;

// Keeps every gear ratio plus the axle ratio in the last slot, so operator== tells whether any of
// them changed, comparing the floats exactly.
struct GearRatios {
    explicit GearRatios(const CCorvaneDoc& doc)
    {
        for (int i = 0; i < TRANS_MAX_GEARS; ++i)
            ratio[i] = doc.m_Transmission.m_GearRatio[i].GetValue();
        ratio[TRANS_MAX_GEARS] = doc.m_Transmission.m_AxleRatio.GetValue();
    }
    bool operator==(const GearRatios& other) const
    {
        for (int i = 0; i <= TRANS_MAX_GEARS; ++i)
            if (ratio[i] != other.ratio[i])
                return false;
        return true;
    }
    float ratio[TRANS_MAX_GEARS + 1];
};

}  // namespace

TEST(IteratorCommand, AfterARunTheSheetSearchesGearsWhileAnsweringMessagesAndChangesNoRatio)
{
    NewDocumentsScope scope;
    const std::string path = FixturePath("crx84_loudon.cvn");
    CCorvaneDoc* doc = dynamic_cast<CCorvaneDoc*>(AfxGetApp()->OpenDocumentFile(path.c_str()));
    harness::PumpUntilIdle();
    ASSERT_NE(nullptr, doc);
    PostCommand(ID_SIM_RUN);
    const std::string noSamples = WaitForRunSamples(doc);
    ASSERT_TRUE(noSamples.empty()) << noSamples;
    // Clears the modified flag after the run, so a later IsModified reflects only what the sheet
    // did.
    doc->SetModifiedFlag(FALSE);
    const GearRatios before(*doc);

    bool searching = false, switchedWhileSearching = false, finished = false;
    // Slots 0 to 5 hold the six gears' ideal ratios, and slot 6 holds the final drive's.
    std::string ideal[7];
    harness::WhenModal(
        [&](HWND hSheet) {
            CItrPropSheet* sheet = CItrPropSheet::GetCurrent();
            ASSERT_NE(nullptr, sheet);
            HWND gears = CurrentPage(hSheet);
            // A page change posted to the sheet behind the click is taken while the search goes on.
            PageChangeProbe probe(hSheet);
            harness::ClickButton(gears, IDC_ITR_FIND);
            ::PostMessage(hSheet, PSM_SETCURSEL, 1, 0);
            harness::PumpUntil([&] { return PageChangeProbe::s_Seen; });
            searching = PageChangeProbe::s_Searching;
            switchedWhileSearching = CurrentPage(hSheet) != gears;
            ::PostMessage(hSheet, PSM_SETCURSEL, 0, 0);
            // Waits up to 60000 ms; if the search is still going then, finished stays false.
            finished = harness::PumpUntil([&] { return !sheet->m_GearPage.IsSearching(); }, 60000);
            for (int i = 0; i < 7; ++i)
                ideal[i] = Text(gears, IDC_BG_IDEAL_FIRST + i);
            harness::SaveScreenshot(hSheet, "program_iterator_ideal_gears");
            harness::ClickButton(hSheet, IDCANCEL);
        },
        "Iterator");
    // The modal action is registered before the command is posted, because the sheet runs its own
    // modal loop and the action must be waiting when it opens.
    PostCommand(ID_TOOLS_ITERATORS);
    ASSERT_TRUE(harness::ModalActionsDone()) << "no \"Iterator\" sheet";
    EXPECT_TRUE(searching);
    EXPECT_TRUE(switchedWhileSearching);
    EXPECT_TRUE(finished);
    const int gears = doc->m_Transmission.m_NumGears.GetValue();
    for (int i = 0; i < 6; ++i) {
        // Example: with 4 gears, slots 0 to 3 must hold real ratios, while slots 4 and 5 must read
        // "0.000" or "NA".
        const bool hasGear = i < gears;
        EXPECT_EQ(hasGear, ideal[i] != "0.000" && ideal[i] != "NA") << "gear " << i + 1 << ": " << ideal[i];
    }
    EXPECT_NE("0.000", ideal[6]) << "the race line's speeds give the final drive a score";
    EXPECT_FALSE(doc->IsModified()) << "Cancel";
    EXPECT_TRUE(before == GearRatios(*doc));

    // A second opening of the sheet, closed with OK this time, to show that OK marks the document
    // modified but still leaves every ratio as it was.
    harness::WhenModal([](HWND hSheet) { harness::ClickButton(hSheet, IDOK); }, "Iterator");
    PostCommand(ID_TOOLS_ITERATORS);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_TRUE(doc->IsModified()) << "OK refreshes the document";
    EXPECT_TRUE(before == GearRatios(*doc)) << "but the sheet writes no ratio";
    EXPECT_EQ(nullptr, CItrPropSheet::GetCurrent());
}

TEST(IteratorCommand, ADocumentThatDoesNotValidateGetsItsErrorInsteadOfTheSheet)
{
    NewDocumentsScope scope;
    MessageBoxRecorder recorder;
    PostCommand(ID_FILE_NEW);
    CCorvaneDoc* doc = ActiveDocument();
    ASSERT_NE(nullptr, doc);
    ErrorCode code = 0;
    // A fresh document fails validation, which is the precondition for the command to show an
    // error instead of the sheet.
    ASSERT_FALSE(doc->ValidateDocument(&code));
    PostCommand(ID_TOOLS_ITERATORS);
    // Exactly one message box is expected, and no sheet is left open behind it.
    ASSERT_EQ(1u, recorder.Boxes().size());
    EXPECT_EQ(nullptr, CItrPropSheet::GetCurrent());
    EXPECT_FALSE(doc->IsModified());
}
