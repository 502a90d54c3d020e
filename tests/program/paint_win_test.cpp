// What the program paints where a user looks first: the main toolbar's own margins (below and beside its
// buttons), at start and after View > Main Toolbar hides and shows the bar again.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "harness/Harness.h"
#include "toolbars/VXToolBar.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace program;

namespace {

// A colour the program never paints: it stands for whatever lay under the bar before it showed.
const COLORREF kStale = RGB(255, 0, 255);

bool IsBarColour(COLORREF colour)
{
    return colour == ::GetSysColor(COLOR_BTNFACE) || colour == ::GetSysColor(COLOR_BTNSHADOW) ||
           colour == ::GetSysColor(COLOR_BTNHIGHLIGHT);
}

// The pixels of the bar's window outside its client area (its borders and margins) that are not in the
// bar's colours, as "x,y=colour" (at most a few), or "" when there is none.
std::string UnpaintedMargins(CWnd& bar)
{
    CRect window, client;
    bar.GetWindowRect(&window);
    bar.GetClientRect(&client);
    bar.ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    auto image = harness::CaptureWindow(bar.m_hWnd, true);
    std::ostringstream wrong;
    int count = 0;
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const COLORREF colour = image->Pixel(x, y);
            if (client.PtInRect(CPoint(x, y)) || IsBarColour(colour))
                continue;
            if (count++ < 4)
                wrong << x << "," << y << "=" << std::hex << colour << std::dec << " ";
        }
    }
    if (count)
        wrong << "(" << count << " pixels)";
    return wrong.str();
}

}  // namespace

TEST(ProgramPaint, TheMainToolbarsMarginsAreInTheBarsColourAtStart)
{
    harness::PumpUntilIdle();
    VXToolBar& bar = MainFrame()->MainToolBar();
    ASSERT_TRUE(bar.IsWindowVisible());
    CRect window, client;
    bar.GetWindowRect(&window);
    bar.GetClientRect(&client);
    ASSERT_GT(window.Height(), client.Height() + 2) << "the bar has a margin below its buttons";
    EXPECT_EQ("", UnpaintedMargins(bar));
}

TEST(ProgramPaint, TheMainToolbarShownAgainPaintsItsMarginsOverWhatLayThere)
{
    harness::PumpUntilIdle();
    VXToolBar& bar = MainFrame()->MainToolBar();
    CRect where;
    bar.GetWindowRect(&where);
    MainFrame()->ScreenToClient(&where);

    ASSERT_EQ(MenuItem::Enabled, MenuItemState(ID_VIEW_TOOLBAR));
    PostEnabledCommand(ID_VIEW_TOOLBAR);
    ASSERT_FALSE(bar.IsWindowVisible());
    // While the bar is hidden the sheet moves up into its place and paints there; the stand-in colour
    // takes the place of the sheet's pixels.
    {
        CWindowDC dc(MainFrame());
        CRect client;
        MainFrame()->GetClientRect(&client);
        MainFrame()->ClientToScreen(&client);
        CRect frame;
        MainFrame()->GetWindowRect(&frame);
        where.OffsetRect(client.left - frame.left, client.top - frame.top);
        dc.FillSolidRect(&where, kStale);
    }
    PostEnabledCommand(ID_VIEW_TOOLBAR);
    ASSERT_TRUE(bar.IsWindowVisible());
    harness::PumpUntilIdle();
    EXPECT_EQ("", UnpaintedMargins(bar));
    harness::SaveScreenshot(MainFrame()->m_hWnd, "paint_toolbar_shown_again");
}
