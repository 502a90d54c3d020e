// A frame with a menu bar docked at its top, and what the bar shows: its visible menu buttons' labels
// (without the mnemonic ampersand), command ids and indexes.
#pragma once

#include "harness/Harness.h"
#include "menus/VXMenuBar.h"
#include "toolbars/VXToolBarMenuButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline const UINT kMenuBarID = 3250;

// The indexes of the bar's visible menu buttons.
inline std::vector<int> ShownButtons(const VXMenuBar& bar)
{
    std::vector<int> shown;
    for (int i = 0; i < bar.GetButtonCount(); ++i) {
        const VXToolBarButton* pButton = bar.GetButton(i);
        if (pButton->m_nType == VXTBT_MENU && !pButton->HasStyle(VXTBS_HIDDEN))
            shown.push_back(i);
    }
    return shown;
}

inline std::vector<std::string> Texts(const VXMenuBar& bar)
{
    std::vector<std::string> texts;
    for (int i : ShownButtons(bar)) {
        std::string text = static_cast<LPCTSTR>(bar.GetButtonLabel(i));
        const size_t nAmp = text.find('&');
        if (nAmp != std::string::npos)
            text.erase(nAmp, 1);
        texts.push_back(text);
    }
    return texts;
}

inline std::vector<UINT> Commands(const VXMenuBar& bar)
{
    std::vector<UINT> ids;
    for (int i : ShownButtons(bar))
        ids.push_back(bar.GetItemID(i));
    return ids;
}

inline const VXToolBarMenuButton* MenuButton(const VXMenuBar& bar, int nIndex)
{
    return dynamic_cast<const VXToolBarMenuButton*>(bar.GetButton(nIndex));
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
