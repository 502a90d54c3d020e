// The framework's single-document frame under Wine: loading from resources with and without a menu, and the
// drawn caption wired into it (repaints posted, not sent).
#include "framework_test_ids.h"
#include "frames/VXFrameWnd.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

namespace {

class TestFrame : public VXFrameWnd {
public:
    void PostNcDestroy() override {}  // owned by the test
    void CreateAppNameFont(CFont& font) override
    {
        ++m_nAppFonts;
        VXFrameWnd::CreateAppNameFont(font);
    }
    void DrawCaption() override
    {
        ++m_nCaptions;
        if (!m_bSkipCaption)
            VXFrameWnd::DrawCaption();
    }
    int m_nNcPaints = 0;
    int m_nAppFonts = 0;
    int m_nCaptions = 0;
    bool m_bSkipCaption = false;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_NCPAINT)
            ++m_nNcPaints;
        return VXFrameWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

struct FrameScope {
    TestFrame frame;
    ~FrameScope()
    {
        if (frame.GetSafeHwnd())
            frame.DestroyWindow();
    }
};

}  // namespace

TEST(SdiFrame, LoadsFromResourcesWithoutAMenu)
{
    FrameScope scope;
    ASSERT_TRUE(scope.frame.LoadFrame(IDR_TEST_FRAME_NOMENU, WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(::GetMenu(scope.frame.m_hWnd), (HMENU)NULL);
    EXPECT_EQ(scope.frame.m_hMenuDefault, (HMENU)NULL);
    EXPECT_EQ(scope.frame.m_nFrameMenuID, (UINT)IDR_TEST_FRAME_NOMENU);
    EXPECT_EQ(scope.frame.m_nIDHelp, (UINT)IDR_TEST_FRAME_NOMENU);
    CString title;
    scope.frame.GetWindowText(title);
    EXPECT_STREQ((LPCTSTR)title, "Corvane Plain");
}

TEST(SdiFrame, LoadsItsMenuWhenThereIsOne)
{
    FrameScope scope;
    ASSERT_TRUE(scope.frame.LoadFrame(IDR_TEST_FRAME_MENU, WS_OVERLAPPEDWINDOW));
    HMENU hMenu = ::GetMenu(scope.frame.m_hWnd);
    ASSERT_NE(hMenu, (HMENU)NULL);
    EXPECT_EQ(scope.frame.m_hMenuDefault, hMenu);
    EXPECT_EQ(::GetMenuItemID(::GetSubMenu(hMenu, 0), 0), (UINT)ID_TEST_MENU_FIRST);
    // Without a menu bar there is no menu-bar menu for any id.
    EXPECT_EQ(scope.frame.GetMenuForResource(IDR_TEST_FRAME_MENU), (HMENU)NULL);
}

TEST(SdiFrame, MenuBarMenuIsGivenOnlyForTheFramesOwnId)
{
    FrameScope scope;
    scope.frame.m_nFrameMenuID = IDR_TEST_FRAME_MENU;
    scope.frame.m_hMenuBarMenu = ::CreateMenu();
    EXPECT_EQ(scope.frame.GetMenuForResource(IDR_TEST_FRAME_MENU), scope.frame.m_hMenuBarMenu);
    EXPECT_EQ(scope.frame.GetMenuForResource(IDR_TEST_FRAME_NOMENU), (HMENU)NULL);
}

TEST(SdiFrame, CaptionRepaintIsPostedAndTheCaptionFollowsActivation)
{
    FrameScope scope;
    ASSERT_TRUE(scope.frame.LoadFrame(IDR_TEST_FRAME_NOMENU, WS_OVERLAPPEDWINDOW));
    harness::PumpUntilIdle();
    scope.frame.m_nNcPaints = 0;
    EXPECT_FALSE(scope.frame.EnableCustomCaption(TRUE, TRUE));
    EXPECT_EQ(scope.frame.m_nNcPaints, 0);  // posted: nothing yet
    harness::PumpUntilIdle();
    EXPECT_GE(scope.frame.m_nNcPaints, 1);
    EXPECT_FALSE(scope.frame.GetCaption().m_bCaptionActive);  // the posted WM_NCACTIVATE (FALSE)
    scope.frame.SendMessage(WM_NCACTIVATE, TRUE);
    EXPECT_TRUE(scope.frame.GetCaption().m_bCaptionActive);
}

TEST(SdiFrame, CaptionDrawingAndFontsAreTheFramesToOverride)
{
    FrameScope scope;
    ASSERT_TRUE(scope.frame.LoadFrame(IDR_TEST_FRAME_NOMENU, WS_OVERLAPPEDWINDOW));
    scope.frame.EnableCustomCaption(TRUE, FALSE);
    harness::PumpUntilIdle();
    scope.frame.m_nCaptions = scope.frame.m_nAppFonts = 0;
    scope.frame.SetWindowText("Corvane - Vehicle1");
    EXPECT_EQ(scope.frame.m_nCaptions, 1);
    EXPECT_EQ(scope.frame.m_nAppFonts, 1);

    scope.frame.m_bSkipCaption = true;
    scope.frame.m_nCaptions = scope.frame.m_nAppFonts = 0;
    scope.frame.SetWindowText("Corvane - Vehicle2");
    EXPECT_EQ(scope.frame.m_nCaptions, 1);
    EXPECT_EQ(scope.frame.m_nAppFonts, 0);
}
