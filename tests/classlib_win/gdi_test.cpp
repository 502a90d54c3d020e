// Device contexts and drawing objects: solid fills, 3-D frames, drag feedback and object selection.
#include "harness/Harness.h"
#include "Colours.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

TEST(Gdi, FillSolidRectCoversExactlyTheRectangle)
{
    harness::MemoryCanvas canvas(20, 20);
    canvas.dc().FillSolidRect(5, 6, 4, 3, kRed);
    EXPECT_EQ(canvas.Pixel(5, 6), kRed);
    EXPECT_EQ(canvas.Pixel(8, 8), kRed);
    EXPECT_EQ(canvas.Pixel(9, 8), kWhite);   // right edge is exclusive
    EXPECT_EQ(canvas.Pixel(8, 9), kWhite);   // bottom edge is exclusive
    EXPECT_EQ(canvas.Pixel(4, 6), kWhite);
    EXPECT_EQ(canvas.Pixel(5, 5), kWhite);
}

TEST(Gdi, Draw3dRectPutsTheCornersWithTheBottomRightColour)
{
    harness::MemoryCanvas canvas(20, 20);
    CRect rect(2, 3, 12, 9);  // 10 x 6
    canvas.dc().Draw3dRect(&rect, kRed, kBlue);
    struct Case {
        int x, y;
        COLORREF expected;
    } cases[] = {
        {2, 3, kRed},    // top-left corner
        {10, 3, kRed},   // top edge, one short of the right
        {11, 3, kBlue},  // top-right corner
        {2, 7, kRed},    // left edge, one short of the bottom
        {2, 8, kBlue},   // bottom-left corner
        {11, 8, kBlue},  // bottom-right corner
        {11, 5, kBlue},  // right edge
        {6, 8, kBlue},   // bottom edge
        {6, 5, kWhite},  // inside stays untouched
        {12, 3, kWhite}, // just outside on the right
        {2, 9, kWhite},  // just outside at the bottom
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas.Pixel(c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
}

TEST(Gdi, DrawDragRectErasesExactlyWhatItDrew)
{
    harness::MemoryCanvas canvas(60, 60);
    // A pattern under the feedback, so that an inverting mistake shows.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            ::SetPixel(canvas.dc().m_hDC, x, y, RGB(x * 4, y * 4, (x + y) * 2));
    auto snapshot = [&] {
        std::vector<COLORREF> px;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                px.push_back(canvas.Pixel(x, y));
        return px;
    };
    std::vector<COLORREF> before = snapshot();
    CRect first(5, 5, 30, 25), second(12, 9, 40, 35);
    CSize thick(3, 3);
    canvas.dc().DrawDragRect(&first, thick, nullptr, CSize(0, 0));
    std::vector<COLORREF> drawn = snapshot();
    EXPECT_NE(drawn, before);
    EXPECT_EQ(canvas.Pixel(15, 15), before[15 * 60 + 15]) << "the inside of the frame is left alone";
    canvas.dc().DrawDragRect(&second, thick, &first, thick);  // move: overlapping frames
    canvas.dc().DrawDragRect(nullptr, CSize(0, 0), &second, thick);  // erase
    EXPECT_EQ(snapshot(), before);
}

TEST(Gdi, SelectObjectReturnsThePreviousObject)
{
    harness::MemoryCanvas canvas(10, 10);
    CPen red(PS_SOLID, 1, kRed), blue(PS_SOLID, 1, kBlue);
    CPen* pOld = canvas.dc().SelectObject(&red);
    ASSERT_NE(pOld, nullptr);
    EXPECT_EQ(canvas.dc().SelectObject(&blue), &red) << "a permanent object comes back as itself";
    EXPECT_EQ(canvas.dc().SelectObject(pOld), &blue);
    EXPECT_TRUE(pOld->IsKindOf(RUNTIME_CLASS(CPen))) << "a temporary object has the handle's class";
    canvas.dc().MoveTo(0, 5);
    canvas.dc().SelectObject(&red);
    canvas.dc().LineTo(9, 5);
    canvas.dc().SelectObject(pOld);
    EXPECT_EQ(canvas.Pixel(4, 5), kRed);
}

}  // namespace

#include "classlib_win_test_ids.h"

namespace {

TEST(Gdi, SysColourBitmapsTakeTheButtonColours)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRsrc = ::FindResource(hInst, MAKEINTRESOURCE(IDB_SYSCOLORS), RT_BITMAP);
    ASSERT_NE(hRsrc, (HRSRC)NULL);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Attach(AfxLoadSysColorBitmap(hInst, hRsrc)));
    harness::MemoryCanvas canvas(5, 1);
    CDC source;
    source.CreateCompatibleDC(&canvas.dc());
    CBitmap* pOld = source.SelectObject(&bitmap);
    canvas.dc().BitBlt(0, 0, 5, 1, &source, 0, 0, SRCCOPY);
    source.SelectObject(pOld);
    const int expected[] = {COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(canvas.Pixel(x, 0), canvas.dc().GetNearestColor(::GetSysColor(expected[x]))) << "pixel " << x;
    EXPECT_EQ(canvas.Pixel(4, 0), RGB(255, 0, 0)) << "other colours stay";
}

}  // namespace
