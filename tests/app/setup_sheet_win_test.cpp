// The setup sheet under Wine, as the view of a document in a worksheet of the main frame: what
// it shows for a new and for a complete document, which values take input, the section icons, the end
// of an edit made through the edit strip, its shared resources and its two looks.
#include "AppColors.h"
#include "AppMessages.h"
#include "ColorSchemeScope.h"
#include "DocumentFixtures.h"
#include "MainFrameDocuments.h"
#include "MainFrameIds.h"
#include "MainFrm_win.h"
#include "SimSpecEditDlg_win.h"
#include "SpecEditIds.h"
#include "SpecSheetIds.h"
#include "SpecsFormView_win.h"
#include "MetafileText.h"
#include "harness/Harness.h"

#include <functional>

namespace {

// A sound player that does nothing, so pop-ups make no sound during the tests.
void NoSound() {}

// The text the editor shows on the sheet.
std::string Text(CSimSpecEditCtrl& editor)
{
    CString text;
    editor.GetText(text);
    return static_cast<LPCSTR>(text);
}

// The parameter's value with its units, the text the sheet is expected to show for it.
std::string SpecText(const CSimSpec& param)
{
    CString text;
    param.FormatValueWithUnits(text);
    return static_cast<LPCSTR>(text);
}

class SpecSheetViewTest : public ::testing::Test {
protected:
    // Swaps in the silent sound player, keeping the previous one, and selects scheme 0, the
    // standard look, before the frame with its sheet view is created.
    void SetUp() override
    {
        oldPlayer = CPopUpStatic::SetSoundPlayer(NoSound);
        CAppColors::SetScheme(0);
        docs = std::make_unique<MainFrameDocuments<>>(RUNTIME_CLASS(CCorvaneSpecsFormView), 900, 700);
        frame = docs->GetFrame();
        ASSERT_NE(nullptr, frame);
    }

    // The documents are destroyed first, so every sheet is gone before the instance count and the
    // shared bitmap are checked, and the sound player is put back after that.
    void TearDown() override
    {
        docs.reset();
        CPopUpStatic::SetSoundPlayer(oldPlayer);
        EXPECT_EQ(0, CCorvaneSpecsFormView::InstanceCount());
        EXPECT_EQ(nullptr, CCorvaneSpecsFormView::ValidIcon()) << "the last sheet frees the shared bitmaps";
    }

    CCorvaneDoc* OpenDocument()
    {
        return docs->OpenDocument();
    }

    static CCorvaneSpecsFormView* SheetOf(CDocument* pDoc)
    {
        // The sheet view attached to the document.
        return MainFrameDocuments<>::FirstView<CCorvaneSpecsFormView>(pDoc);
    }

    // A document built from presets on the Loudon track, shown on its sheet.
    CCorvaneDoc* OpenCompleteDocument()
    {
        CCorvaneDoc* pDoc = OpenDocument();
        // The build changes the document behind the sheet's back, so the views are updated and
        // messages pumped until the sheet shows the new values.
        BuildDocument(*pDoc, kCrxLoudon);
        pDoc->UpdateAllViews(nullptr);
        harness::PumpUntilIdle();
        return pDoc;
    }

    // Opens the editor's strip with a click on the focused value; the action runs on the open strip.
    void EditWith(CSimSpecEditCtrl& editor, std::function<void(HWND)> action)
    {
        // Focus comes first: the click below opens the strip only for the focused value.
        editor.SetFocus();
        harness::PumpUntilIdle();
        // The action is registered before the click because the strip runs modally inside the
        // pump, and the action runs when it appears.
        harness::WhenModal(std::move(action));
        editor.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        // Waits until the strip's action has run; the final pump lets the messages the strip posts
        // on closing reach the sheet.
        ASSERT_TRUE(harness::PumpUntil([] { return harness::ModalActionsDone(); }));
        harness::PumpUntilIdle();
    }

    // Fills the strip's text field, then ends the strip through the given button.
    static void TypeAndClick(HWND strip, const char* text, int buttonId)
    {
        ::SetDlgItemText(strip, IDC_SPECEDIT_TEXT, text);
        harness::ClickButton(strip, buttonId);
    }

    // A label under the pointer takes the focus: keep the pointer (where an earlier program of this
    // desktop may have left it) off the sheet.
    harness::PointerScope pointer{CPoint(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1)};
    ColorSchemeScope colours;
    // The player replaced in SetUp, put back in TearDown.
    CPopUpStatic::SoundPlayer oldPlayer = nullptr;
    std::unique_ptr<MainFrameDocuments<>> docs;
    CMainFrame* frame = nullptr;
};

}  // namespace

TEST_F(SpecSheetViewTest, ANewDocumentRegistersItsSheetWhichShowsUnknownTrackValuesAndARedCross)
{
    CCorvaneDoc* pDoc = OpenDocument();
    ASSERT_NE(nullptr, pDoc);
    CCorvaneSpecsFormView* sheet = SheetOf(pDoc);
    // Opening the document registers its sheet as the document's specs view.
    EXPECT_EQ(sheet, pDoc->m_pSpecsView);
    // Editors 1 to 3 hold the track values, which start with "***" until there is a track.
    for (int i : {1, 2, 3})
        EXPECT_EQ(0u, Text(sheet->Editor(i)).find("***")) << "track value " << i;
    EXPECT_EQ(CCorvaneSpecsFormView::InvalidIcon(), sheet->SectionIcon(SHEET_TRACK));
    // The notes section has no icon at all, neither a check nor a cross.
    EXPECT_EQ(nullptr, sheet->SectionIcon(SHEET_NOTES));
    for (int i = 0; i < kSheetSectionCount; ++i)
        EXPECT_FALSE(sheet->SectionRect(i).IsRectEmpty()) << "section " << i;
    // GetFocus may return null, which is compared as null rather than passed to GetParent.
    EXPECT_EQ(sheet->m_hWnd, ::GetFocus() ? ::GetParent(::GetFocus()) : nullptr) << "the first paint focuses a value";
    EXPECT_EQ(sheet->Editor(SHEET_ED_TRACK).m_hWnd, ::GetFocus());
}

TEST_F(SpecSheetViewTest, ACompleteDocumentShowsEveryValueWithItsUnitAndAGreenCheckInEachSection)
{
    CCorvaneDoc* pDoc = OpenCompleteDocument();
    CCorvaneSpecsFormView* sheet = SheetOf(pDoc);
    for (int i = 0; i < kSheetEditorCount; ++i) {
        const bool isWheelRate = i >= SHEET_ED_WHEEL_RATE_LF && i < SHEET_ED_WHEEL_RATE_LF + 4;
        // The wheel rates share one parameter and show a value per corner, so they are checked in
        // their own test; shift time is skipped here too.
        if (isWheelRate || i == SHEET_ED_SHIFT_TIME)
            continue;
        EXPECT_EQ(SpecText(g_SheetEditors[i].parameter(*pDoc)), Text(sheet->Editor(i))) << "value " << i;
    }
    EXPECT_NE(std::string::npos, Text(sheet->Editor(2)).find("ft")) << "the track's length in feet";
    // All sections but the last, the notes, show the valid icon.
    for (int i = 0; i < kSheetSectionCount - 1; ++i)
        EXPECT_EQ(CCorvaneSpecsFormView::ValidIcon(), sheet->SectionIcon(i)) << "section " << i;

    // Breaking the vehicle type turns only the vehicle section's icon to the cross.
    pDoc->m_VehicleType.Invalidate();
    pDoc->UpdateAllViews(nullptr);
    EXPECT_EQ(CCorvaneSpecsFormView::InvalidIcon(), sheet->SectionIcon(SHEET_VEHICLE));
    EXPECT_EQ(CCorvaneSpecsFormView::ValidIcon(), sheet->SectionIcon(SHEET_TRACK));
}

TEST_F(SpecSheetViewTest, TheFourWheelRatesShowTheirOwnCornersAndAllUnknownWithoutSuspensionType)
{
    CCorvaneDoc* pDoc = OpenCompleteDocument();
    // Doubling one spring rate makes the corners' rates differ.
    pDoc->m_Suspension.m_Spring[RR].m_Rate *= 2.0f;
    pDoc->UpdateAllViews(nullptr);
    CCorvaneSpecsFormView* sheet = SheetOf(pDoc);
    for (int corner = 0; corner < 4; ++corner) {
        // A copy of the shared parameter, so the expected text has its format and units with the
        // corner's rate.
        CSimSpecFloat rate = pDoc->m_WheelRate;
        rate.SetValue(pDoc->m_Suspension.GetWheelRate(corner));
        EXPECT_EQ(SpecText(rate), Text(sheet->Editor(SHEET_ED_WHEEL_RATE_LF + corner))) << corner;
    }
    // The first and last wheel-rate editors show different texts, so the editors do not all repeat
    // one corner.
    EXPECT_NE(Text(sheet->Editor(SHEET_ED_WHEEL_RATE_LF)), Text(sheet->Editor(SHEET_ED_WHEEL_RATE_LF + 3)));

    pDoc->m_SuspensionType.Invalidate();
    pDoc->UpdateAllViews(nullptr);
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_EQ(0u, Text(sheet->Editor(SHEET_ED_WHEEL_RATE_LF + corner)).find("***")) << corner;
}

TEST_F(SpecSheetViewTest, ClutchAndConverterSwitchTheConverterValuesAndTheShiftTime)
{
    CCorvaneDoc* pDoc = OpenCompleteDocument();
    CCorvaneSpecsFormView* sheet = SheetOf(pDoc);
    EXPECT_TRUE(sheet->Editor(SHEET_ED_SHIFT_TIME).IsWindowEnabled());
    for (int k = 0; k < kSheetConverterEditors; ++k)
        EXPECT_FALSE(sheet->Editor(SHEET_ED_STALL + k).IsWindowEnabled()) << k;

    // The converter preset disables shift time, which then shows zero, and enables the converter's
    // values.
    pDoc->OnCouplingPreset(33381);
    pDoc->UpdateAllViews(nullptr);
    EXPECT_FALSE(sheet->Editor(SHEET_ED_SHIFT_TIME).IsWindowEnabled());
    EXPECT_EQ("0.000 secs", Text(sheet->Editor(SHEET_ED_SHIFT_TIME)));
    for (int k = 0; k < kSheetConverterEditors; ++k)
        EXPECT_TRUE(sheet->Editor(SHEET_ED_STALL + k).IsWindowEnabled()) << k;

    // With four gears only the first four ratio editors accept input.
    pDoc->m_Transmission.m_NumGears.SetValue(4);
    pDoc->UpdateAllViews(nullptr);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(k < 4, sheet->Editor(SHEET_ED_FIRST_GEAR + k).IsWindowEnabled() != FALSE) << "ratio " << k + 1;
}

TEST_F(SpecSheetViewTest, DisplayOnlyValuesTakeNoFocusOrClicks)
{
    CCorvaneSpecsFormView* sheet = SheetOf(OpenCompleteDocument());
    for (int i = 0; i < kSheetEditorCount; ++i) {
        const DWORD style = sheet->Editor(i).GetStyle();
        const bool displayOnly = g_SheetEditors[i].accessLevel == SPEC_ACCESS_DISPLAY;
        // Display-only values lack both the tab stop and the click notification, so they cannot be
        // reached by Tab or clicked; every other value has both.
        EXPECT_EQ(!displayOnly, (style & WS_TABSTOP) != 0) << "value " << i;
        EXPECT_EQ(!displayOnly, (style & SS_NOTIFY) != 0) << "value " << i;
    }
}

TEST_F(SpecSheetViewTest, AnAcceptedEditMovesToTheNextValueMarksTheDocumentAndRefreshesTheSheet)
{
    CCorvaneDoc* pDoc = OpenCompleteDocument();
    pDoc->SetModifiedFlag(FALSE);
    CCorvaneSpecsFormView* sheet = SheetOf(pDoc);
    // Editor 5 is bound to the vehicle weight.
    const int weight = 5;
    CSimSpecEditCtrl& editor = sheet->Editor(weight);
    // Taken before the edit, as the value focus should move to once the edit is accepted.
    HWND next = ::GetNextDlgTabItem(sheet->m_hWnd, editor.m_hWnd, FALSE);

    EditWith(editor, [](HWND strip) { TypeAndClick(strip, "2345", IDC_SPECEDIT_OK); });
    EXPECT_FLOAT_EQ(2345.0f, pDoc->m_Vehicle.m_Weight.GetValue());
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(SpecText(pDoc->m_Vehicle.m_Weight), Text(editor));
    // The strip's end reaches the sheet through posted messages: give them time on a loaded machine.
    EXPECT_TRUE(harness::PumpUntil([&] { return ::GetFocus() == next; })) << "focus on " << ::GetFocus();
}

TEST_F(SpecSheetViewTest, ACancelledEditChangesNothingAndKeepsTheFocus)
{
    CCorvaneDoc* pDoc = OpenCompleteDocument();
    pDoc->SetModifiedFlag(FALSE);
    CCorvaneSpecsFormView* sheet = SheetOf(pDoc);
    CSimSpecEditCtrl& editor = sheet->Editor(5);
    // The text before the edit, which a cancel must leave as it was.
    const std::string before = Text(editor);

    EditWith(editor, [](HWND strip) { TypeAndClick(strip, "2345", IDCANCEL); });
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(before, Text(editor));
    // After a cancel, focus returns to the edited value rather than moving on.
    EXPECT_TRUE(harness::PumpUntil([&] { return ::GetFocus() == editor.m_hWnd; })) << "focus on " << ::GetFocus();
}

TEST_F(SpecSheetViewTest, AnEditOfADriverValueGoesThroughTheDocumentsCrossCheck)
{
    CCorvaneDoc* pDoc = OpenCompleteDocument();
    CCorvaneSpecsFormView* sheet = SheetOf(pDoc);
    const int steerTime = 49;
    // Confirms that index 49 is bound to the steer time before editing it.
    ASSERT_EQ(&pDoc->m_SteerTime, &g_SheetEditors[steerTime].parameter(*pDoc));
    EditWith(sheet->Editor(steerTime), [](HWND strip) { TypeAndClick(strip, "250", IDC_SPECEDIT_OK); });
    EXPECT_FLOAT_EQ(250.0f, pDoc->m_SteerTime.GetValue());
    // Editor 46 shows the driving style, which the document's check switches to Custom.
    EXPECT_EQ("Custom", Text(sheet->Editor(46))) << "the driving style on the sheet";
}

TEST_F(SpecSheetViewTest, SheetsShareTheirBitmapsWhileAnyIsOpen)
{
    CCorvaneDoc* first = OpenDocument();
    CCorvaneDoc* second = OpenDocument();
    EXPECT_EQ(2, CCorvaneSpecsFormView::InstanceCount());
    // Both sheets show the same icon handle, so the bitmaps are shared rather than loaded per
    // sheet.
    EXPECT_EQ(SheetOf(first)->SectionIcon(SHEET_TRACK), SheetOf(second)->SectionIcon(SHEET_TRACK));
    first->OnCloseDocument();
    harness::PumpUntilIdle();
    EXPECT_EQ(1, CCorvaneSpecsFormView::InstanceCount());
    // The bitmaps survive while one sheet is still open.
    EXPECT_NE(nullptr, CCorvaneSpecsFormView::ValidIcon());
}

TEST_F(SpecSheetViewTest, TheTwoLooksPaintTheSectionsDifferently)
{
    CCorvaneSpecsFormView* sheet = SheetOf(OpenCompleteDocument());
    const CRect& track = sheet->SectionRect(SHEET_TRACK);
    // Inside the top edge, right of the caption: the etched line in the standard look, the caption
    // bitmap's row or the panel in the coloured one.
    const int x = track.left + 150;
    CClientDC dc(sheet);
    dc.SelectObject(sheet->GetFont());
    // Half the caption text's height below the section's top gives the middle row of the caption.
    const int mid = track.top + dc.GetTextExtent("  TRACK").cy / 2;
    sheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    harness::PumpUntilIdle();
    harness::SaveScreenshot(frame->m_hWnd, "sheet_standard");
    // The standard look draws a grey etched line at that point.
    EXPECT_EQ(RGB(128, 128, 128), harness::WindowPixel(sheet->m_hWnd, x, mid));

    // Scheme 1 is the coloured look.
    CAppColors::SetScheme(1);
    sheet->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    harness::PumpUntilIdle();
    harness::SaveScreenshot(frame->m_hWnd, "sheet_coloured");
    EXPECT_EQ(CAppColors::GetColor(0), harness::WindowPixel(sheet->m_hWnd, x, mid));

    const CRect& divider = sheet->DividerRect(0);
    // The divider's top row, three pixels in from its left edge, takes colour 11 of the scheme.
    EXPECT_EQ(CAppColors::GetColor(11), harness::WindowPixel(sheet->m_hWnd, divider.left + 3, divider.top));
}

namespace {

using metafile::CollectText;
using metafile::Contains;

}  // namespace

TEST_F(SpecSheetViewTest, PrintingTheSheetDrawsTheHeaderTheSectionsAndTheValuesButNotTheButtons)
{
    CCorvaneDoc* pDoc = OpenCompleteDocument();
    CCorvaneSpecsFormView* sheet = SheetOf(pDoc);
    // Without a reference device the metafile takes the screen, so the print draws into it like a
    // page.
    HDC hMeta = ::CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hMeta);
    CDC dc;
    dc.Attach(hMeta);
    CPrintInfo info;
    info.SetMaxPage(1);
    ASSERT_TRUE(sheet->PrintJob(&dc, &info));
    // Detaching first keeps the CDC from deleting the handle that CloseEnhMetaFile now owns.
    HENHMETAFILE hFile = ::CloseEnhMetaFile(dc.Detach());
    ASSERT_NE(nullptr, hFile);
    // Every text the print wrote into the metafile, collected in drawing order.
    std::vector<std::string> texts;
    ::EnumEnhMetaFile(nullptr, hFile, CollectText, &texts, nullptr);
    ::DeleteEnhMetaFile(hFile);

    EXPECT_TRUE(Contains(texts, "Quillane  Version 4.10"));
    EXPECT_TRUE(Contains(texts, " Page 1 of 1"));
    EXPECT_TRUE(Contains(texts, static_cast<LPCSTR>(pDoc->GetTitle())));
    EXPECT_TRUE(Contains(texts, "  SUSPENSION & TIRES"));
    EXPECT_TRUE(Contains(texts, "Weight:"));
    EXPECT_TRUE(Contains(texts, SpecText(pDoc->m_Vehicle.m_Weight))) << "an editor prints its shown text";
    EXPECT_TRUE(Contains(texts, "Built from presets")) << "the notes";
    // The button captions must not appear, since the print leaves the buttons out.
    EXPECT_FALSE(Contains(texts, "HP Curve"));
    EXPECT_FALSE(Contains(texts, "Editor"));
}
