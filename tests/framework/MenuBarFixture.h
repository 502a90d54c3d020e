// A frame with a menu bar docked at its top, and the texts of the bar's items.
#pragma once

#include "harness/Harness.h"
#include "menus/VXMenuBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline const UINT kMenuBarID = 3250;

inline std::vector<std::string> Texts(const VXMenuBar& bar)
{
    std::vector<std::string> texts;
    for (int i = 0; i < bar.GetItemCount(); ++i)
        texts.push_back(static_cast<LPCTSTR>(bar.GetItemText(i)));
    return texts;
}

struct MenuBarFixture : ::testing::Test {
    CFrameWnd* frame = nullptr;
    VXMenuBar bar;

    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Menus", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200)));
        ASSERT_TRUE(bar.Create(frame, "Menu", WS_CHILD | WS_VISIBLE | CBRS_TOP, 0, kMenuBarID));
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        harness::PumpUntilIdle();
    }
};

