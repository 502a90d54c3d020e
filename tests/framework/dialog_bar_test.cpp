// The dialog bar: made from a test template (its controls, its size in every docking mode, shown or
// hidden as asked), templates refused, the controls scaled with extended style 0x0002, the command update
// of its buttons and its saved record.
#include "docking/VXControlBarInfo.h"
#include "AssertCounting.h"
#include "docking/VXDialogBar.h"
#include "harness/Harness.h"
#include "services_test_ids.h"

#include <gtest/gtest.h>

namespace {

// Tests that need a second bar use kDialogBarID + 1, so the two IDs differ.
const UINT kDialogBarID = 3290;

// Runs Run, disables Stop; the third button has no handler at all.
class DialogBarFrame : public CFrameWnd {
public:
    // The empty handler is enough: having a handler is what keeps Run enabled during updates.
    afx_msg void OnRun() {}
    afx_msg void OnUpdateStop(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DialogBarFrame, CFrameWnd)
    ON_COMMAND(ID_SVC_DLG_RUN, OnRun)
    ON_UPDATE_COMMAND_UI(ID_SVC_DLG_STOP, OnUpdateStop)
END_MESSAGE_MAP()

struct DialogBarFixture : ::testing::Test {
    DialogBarFrame* frame = nullptr;

    void SetUp() override
    {
        // TearDown does not delete the frame, because a CFrameWnd deletes itself when its window
        // is destroyed.
        frame = new DialogBarFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Dialog bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        // Pumping after destruction lets queued messages for the destroyed windows run before the
        // next test.
        harness::PumpUntilIdle();
    }
    // The template's 160 x 40 dialog units in pixels.
    static CSize TemplateSize(CWnd& bar)
    {
        // MapDialogRect converts with the bar's own dialog font, so it needs the bar's window and
        // gives the pixel size the template asks for.
        CRect rect(0, 0, 160, 40);
        ::MapDialogRect(bar.m_hWnd, &rect);
        return rect.Size();
    }
    static CRect ChildRect(CWnd& bar, int nID)
    {
        CRect rect;
        ::GetWindowRect(::GetDlgItem(bar.m_hWnd, nID), &rect);
        // Window rectangles come in screen coordinates; converting them to the bar's client area
        // makes them comparable with positions inside the bar.
        bar.ScreenToClient(&rect);
        return rect;
    }
};

}  // namespace

TEST_F(DialogBarFixture, TheBarHoldsTheTemplatesControlsAndTakesItsSizeInEveryMode)
{
    VXDialogBar bar;
    ASSERT_TRUE(bar.Create(frame, IDD_SVC_DIALOGBAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kDialogBarID));
    // Each template control is a direct child of the bar window.
    for (int nID : {ID_SVC_DLG_RUN, ID_SVC_DLG_STOP, ID_SVC_DLG_NOHANDLER, IDC_SVC_DLG_EDIT})
        EXPECT_EQ(bar.m_hWnd, ::GetParent(::GetDlgItem(bar.m_hWnd, nID))) << nID;
    EXPECT_EQ(static_cast<int>(kDialogBarID), bar.GetDlgCtrlID());
    const CSize size = TemplateSize(bar);
    EXPECT_EQ(size, bar.m_sizeDefault);
    EXPECT_EQ(size, bar.CalcFixedLayout(FALSE, TRUE));
    EXPECT_EQ(size, bar.CalcFixedLayout(FALSE, FALSE));
    // Floating, horizontally docked and vertically docked layouts all return the template size, so
    // no mode stretches the bar.
    EXPECT_EQ(size, bar.CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH));  // floating
    EXPECT_EQ(size, bar.CalcDynamicLayout(0, LM_HORZ | LM_HORZDOCK));
    EXPECT_EQ(size, bar.CalcDynamicLayout(0, LM_VERTDOCK));
    EXPECT_TRUE(bar.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(bar.GetStyle() & WS_CAPTION);
    EXPECT_TRUE(bar.GetStyle() & WS_CLIPSIBLINGS);
    EXPECT_EQ(static_cast<DWORD>(CBRS_TOP), bar.GetBarStyle());
    EXPECT_EQ(frame, bar.m_pDockSite);
    // The bar's ID is now taken in the frame, so it is no longer unique.
    EXPECT_FALSE(VXControlBar::IsUniqueBarID(frame, kDialogBarID));
}

TEST_F(DialogBarFixture, ABarMadeWithoutTheVisibleStyleStaysHiddenAndANamedTemplateWorks)
{
    VXDialogBar bar;
    // A named template replaces the numeric ID, and without WS_VISIBLE the bar is created hidden.
    ASSERT_TRUE(bar.Create(frame, "SVCNAMEDBAR", WS_CHILD | CBRS_TOP, 0, kDialogBarID));
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
    EXPECT_STREQ("SVCNAMEDBAR", bar.GetTemplateName());
    EXPECT_TRUE(::GetDlgItem(bar.m_hWnd, ID_SVC_DLG_RUN) != nullptr);
}

TEST_F(DialogBarFixture, TheChildPositionsAreRecordedWhateverTheExtendedStyle)
{
    VXDialogBar bar;
    ASSERT_TRUE(bar.Create(frame, IDD_SVC_DIALOGBAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kDialogBarID));
    ASSERT_TRUE(bar.GetChildPositions() != nullptr);
    ASSERT_EQ(5, bar.GetChildPositions()->GetSize());  // the bar's client rectangle, then four controls
    CRect rcClient;
    bar.GetClientRect(&rcClient);
    // Entry 0 holds the bar's client rectangle at creation.
    EXPECT_EQ(rcClient, bar.GetChildPositions()->GetAt(0).rect);
}

TEST_F(DialogBarFixture, WithRecordedChildrenDoublingTheWidthDoublesTheirHorizontalPlaces)
{
    VXDialogBar scaled, fixed;
    // Only the first bar has CBRS_EX_RECORDCHILDREN, and the second has its own ID.
    ASSERT_TRUE(scaled.Create(frame, IDD_SVC_DIALOGBAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, CBRS_EX_RECORDCHILDREN, kDialogBarID));
    ASSERT_TRUE(fixed.Create(frame, IDD_SVC_DIALOGBAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kDialogBarID + 1));
    const CSize size = scaled.m_sizeDefault;
    const CRect rcEdit = ChildRect(scaled, IDC_SVC_DLG_EDIT);
    // Both bars are resized to twice the template width at the same height.
    for (VXDialogBar* pBar : {&scaled, &fixed})
        pBar->SetWindowPos(nullptr, 0, 0, 2 * size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // With recorded children the edit's left and right scale by new width over old, in integer
    // arithmetic. For a 240-pixel bar with left at 30, the new left is 2*240*30/240 = 60; top and
    // bottom stay because the height is unchanged.
    EXPECT_EQ(CRect(2 * size.cx * rcEdit.left / size.cx, rcEdit.top, 2 * size.cx * rcEdit.right / size.cx, rcEdit.bottom),
              ChildRect(scaled, IDC_SVC_DLG_EDIT));
    // Without recorded children the edit does not move.
    EXPECT_EQ(rcEdit, ChildRect(fixed, IDC_SVC_DLG_EDIT));
}

TEST_F(DialogBarFixture, IdleCommandUpdatesEnableTheButtonsThroughTheFrame)
{
    VXDialogBar bar;
    ASSERT_TRUE(bar.Create(frame, IDD_SVC_DIALOGBAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kDialogBarID));
    // Run stays enabled through its handler, and Stop is disabled by its update handler.
    bar.OnUpdateCmdUI(frame, FALSE);  // a button without any handler is left alone
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(bar.m_hWnd, ID_SVC_DLG_RUN)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(bar.m_hWnd, ID_SVC_DLG_STOP)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(bar.m_hWnd, ID_SVC_DLG_NOHANDLER)));
    bar.OnUpdateCmdUI(frame, TRUE);  // ... unless the update disables such buttons
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(bar.m_hWnd, ID_SVC_DLG_RUN)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(bar.m_hWnd, ID_SVC_DLG_STOP)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(bar.m_hWnd, ID_SVC_DLG_NOHANDLER)));
}

TEST_F(DialogBarFixture, AnUnfitTemplateIsRefusedWithItsReason)
{
    struct Case {
        UINT nIDTemplate;
        const char* trace;
    } cases[] = {
        {IDD_SVC_DIALOGBAR_VISIBLE, "must be invisible"},
        {IDD_SVC_DIALOGBAR_POPUP, "must have the child style"},
        {IDD_SVC_NOSUCHDIALOG, "Cannot find dialog template"},
    };
    for (const Case& c : cases) {
        // The hook counts assertions instead of letting them stop the test, and g_nAssertions is
        // reset once the hook and trace capture are in place.
        CAssertHookScope hook([](LPCSTR, int, LPCSTR) { ++g_nAssertions; });
        CTraceCapture trace;
        g_nAssertions = 0;
        VXDialogBar bar;
        EXPECT_FALSE(bar.Create(frame, c.nIDTemplate, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kDialogBarID));
        // Each refusal raises exactly one assertion, traces its reason and leaves the bar without
        // a window.
        EXPECT_EQ(1, g_nAssertions) << c.trace;
        EXPECT_NE(std::string::npos, trace.Text().find(c.trace)) << trace.Text();
        EXPECT_TRUE(bar.m_hWnd == nullptr);
    }
}

TEST_F(DialogBarFixture, TheSavedRecordCarriesTheTemplateId)
{
    VXDialogBar bar, named;
    ASSERT_TRUE(bar.Create(frame, IDD_SVC_DIALOGBAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kDialogBarID));
    ASSERT_TRUE(named.Create(frame, "SVCNAMEDBAR", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kDialogBarID + 1));
    VXControlBarInfo info, namedInfo;
    bar.GetBarInfo(&info);
    named.GetBarInfo(&namedInfo);
    // A numeric template's ID is saved as the resource ID, while the named template saves 0.
    EXPECT_EQ(static_cast<UINT>(IDD_SVC_DIALOGBAR), info.m_nResourceID);
    EXPECT_EQ(kDialogBarID, info.m_nBarID);
    EXPECT_EQ(0u, namedInfo.m_nResourceID);
}

TEST(DialogBar, TheClassCanBeMadeFromItsRecord)
{
    // CreateObject returns an object only for a dynamically creatable class, and the result must
    // be a kind of VXControlBar.
    CObject* pObject = RUNTIME_CLASS(VXDialogBar)->CreateObject();
    ASSERT_TRUE(pObject != nullptr);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(VXControlBar)));
    delete pObject;
}
