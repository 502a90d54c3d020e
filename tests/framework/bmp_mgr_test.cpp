// The button-image manager: strips from toolbar and bitmap resources and from a caller's bitmap, the image
// of a command, drawing, and strips loaded again after the system colours change.
#include "harness/Harness.h"
#include "services_test_ids.h"
#include "toolbars/VXBmpMgr.h"

#include <gtest/gtest.h>

namespace {

// Sets the button-face colour for the test's lifetime.
class ButtonFaceColour {
public:
    explicit ButtonFaceColour(COLORREF clr)
    {
        m_old = ::GetSysColor(COLOR_BTNFACE);
        m_bChanged = ::SetSysColors(1, &m_element, &clr);
    }
    ~ButtonFaceColour()
    {
        if (m_bChanged)
            ::SetSysColors(1, &m_element, &m_old);
    }
    BOOL m_bChanged;

private:
    INT m_element = COLOR_BTNFACE;
    COLORREF m_old;
};

COLORREF StripPixel(HBITMAP hbm, int x, int y)
{
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, hbm);
    const COLORREF clr = ::GetPixel(hDC, x, y);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return clr;
}

}  // namespace

TEST(BmpMgr, AToolBarResourceGivesOneImagePerCommandWithoutTheSeparators)
{
    VXBmpMgr mgr;
    ASSERT_TRUE(mgr.AddToolBarResource(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    ASSERT_EQ(1, mgr.GetRecordCount());
    EXPECT_EQ(CSize(16, 15), mgr.GetRecord(0).sizeImage);
    HBITMAP hbm = nullptr;
    CRect rc;
    ASSERT_TRUE(mgr.FindImage(ID_SVC_CMD_A, hbm, rc));
    EXPECT_EQ(CRect(0, 0, 16, 15), rc);
    ASSERT_TRUE(mgr.FindImage(ID_SVC_CMD_B, hbm, rc));
    EXPECT_EQ(CRect(16, 0, 32, 15), rc);  // the separator takes no image
    EXPECT_FALSE(mgr.HasImage(0));
    EXPECT_FALSE(mgr.HasImage(ID_SVC_NOIMAGE));
}

TEST(BmpMgr, ABitmapResourceIsCutIntoAsManyImagesAsCommands)
{
    VXBmpMgr mgr;
    const UINT ids[] = {ID_SVC_CMD_C, ID_SVC_CMD_D};
    ASSERT_TRUE(mgr.AddBitmapResource(MAKEINTRESOURCE(IDB_SVC_IMAGES), ids, 2));
    EXPECT_EQ(CSize(16, 15), mgr.GetRecord(0).sizeImage);
    HBITMAP hbm = nullptr;
    CRect rc;
    ASSERT_TRUE(mgr.FindImage(ID_SVC_CMD_D, hbm, rc));
    EXPECT_EQ(CRect(16, 0, 32, 15), rc);
}

TEST(BmpMgr, MissingResourcesAndUnusableArgumentsAddNothing)
{
    VXBmpMgr mgr;
    const UINT ids[] = {ID_SVC_CMD_C};
    EXPECT_FALSE(mgr.AddToolBarResource(MAKEINTRESOURCE(IDR_SVC_NOSUCHMENU)));
    EXPECT_FALSE(mgr.AddToolBarResource(MAKEINTRESOURCE(IDB_SVC_IMAGES)));  // a bitmap but no toolbar
    EXPECT_FALSE(mgr.AddBitmapResource(MAKEINTRESOURCE(IDR_SVC_NOSUCHMENU), ids, 1));
    EXPECT_FALSE(mgr.AddBitmapResource(MAKEINTRESOURCE(IDB_SVC_IMAGES), ids, 0));
    EXPECT_FALSE(mgr.AddBitmapResource(MAKEINTRESOURCE(IDB_SVC_IMAGES), nullptr, 1));
    EXPECT_FALSE(mgr.AddBitmapHandle(nullptr, ids, 1));
    EXPECT_EQ(0, mgr.GetRecordCount());
}

TEST(BmpMgr, ALaterStripWinsForACommandThatBothHaveAnImageFor)
{
    VXBmpMgr mgr;
    ASSERT_TRUE(mgr.AddToolBarResource(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    const UINT ids[] = {ID_SVC_CMD_B, ID_SVC_CMD_A};  // swapped
    ASSERT_TRUE(mgr.AddBitmapResource(MAKEINTRESOURCE(IDB_SVC_IMAGES), ids, 2));
    HBITMAP hbm = nullptr;
    CRect rc;
    ASSERT_TRUE(mgr.FindImage(ID_SVC_CMD_A, hbm, rc));
    EXPECT_EQ(mgr.GetRecord(1).hbm, hbm);
    EXPECT_EQ(16, rc.left);
}

TEST(BmpMgr, ACallersBitmapIsCopiedSoTheCallerMayDeleteIt)
{
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hbm = ::CreateCompatibleBitmap(hScreen, 20, 10);
    ::ReleaseDC(nullptr, hScreen);
    {
        HDC hDC = ::CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(hDC, hbm);
        ::SetPixel(hDC, 12, 3, RGB(0, 0, 255));
        ::SelectObject(hDC, hOld);
        ::DeleteDC(hDC);
    }
    VXBmpMgr mgr;
    const UINT ids[] = {ID_SVC_CMD_C, ID_SVC_CMD_D};
    ASSERT_TRUE(mgr.AddBitmapHandle(hbm, ids, 2));
    ::DeleteObject(hbm);
    harness::MemoryCanvas canvas(20, 20);
    ASSERT_TRUE(mgr.DrawImage(canvas.dc().m_hDC, ID_SVC_CMD_D, 4, 5));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(4 + 2, 5 + 3));  // x 12 of the strip is x 2 of the second image
    EXPECT_FALSE(mgr.DrawImage(canvas.dc().m_hDC, ID_SVC_NOIMAGE, 0, 0));
}

TEST(BmpMgr, DrawingPutsTheCommandsImageAtThePoint)
{
    VXBmpMgr mgr;
    ASSERT_TRUE(mgr.AddToolBarResource(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    harness::MemoryCanvas canvas(40, 40);
    ASSERT_TRUE(mgr.DrawImage(canvas.dc().m_hDC, ID_SVC_CMD_B, 10, 20));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(10 + 6, 20 + 6));                  // red square of the second image
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas.Pixel(10 + 1, 20 + 1));     // its grey, in the face colour
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(9, 19));                        // nothing outside
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(26, 35));
}

TEST(BmpMgr, ReloadingAfterAColourChangeGivesTheResourceStripsTheNewColours)
{
    VXBmpMgr mgr;
    ASSERT_TRUE(mgr.AddToolBarResource(MAKEINTRESOURCE(IDR_SVC_TOOLBAR)));
    const UINT ids[] = {ID_SVC_CMD_C, ID_SVC_CMD_D};
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hbmOwn = ::CreateCompatibleBitmap(hScreen, 2, 1);
    ::ReleaseDC(nullptr, hScreen);
    ASSERT_TRUE(mgr.AddBitmapHandle(hbmOwn, ids, 2));
    ::DeleteObject(hbmOwn);
    const COLORREF clrBefore = StripPixel(mgr.GetRecord(0).hbm, 0, 0);
    const HBITMAP hbmCopy = mgr.GetRecord(1).hbm;
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), clrBefore);

    const COLORREF clrNew = RGB(20, 140, 60);
    ButtonFaceColour change(clrNew);
    ASSERT_TRUE(change.m_bChanged);
    EXPECT_EQ(clrBefore, StripPixel(mgr.GetRecord(0).hbm, 0, 0));  // nothing changes until the reload
    ASSERT_TRUE(mgr.ReloadBitmaps());
    EXPECT_EQ(clrNew, StripPixel(mgr.GetRecord(0).hbm, 0, 0));
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), StripPixel(mgr.GetRecord(0).hbm, 6, 6));
    EXPECT_EQ(hbmCopy, mgr.GetRecord(1).hbm);                        // a caller's bitmap has no resource
}
