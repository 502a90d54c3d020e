// A hidden top-level window that records the tab strip messages its child strips send it.
#pragma once

#include "tabs/VXTabControlBase.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class TabTestParent : public CWnd {
public:
    typedef std::pair<UINT, WPARAM> Message;

    BOOL CreateParent(int cx = 400, int cy = 120)
    {
        // WS_POPUP without WS_VISIBLE keeps the window hidden.
        return CreateEx(0, AfxRegisterWndClass(0), "Tab strip test", WS_POPUP, 0, 0, cx, cy, NULL, NULL);
    }
    ~TabTestParent() override
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only the tab messages in this range are recorded, with their wParam, and answered with
        // 0. Every other message goes to the default handler.
        if (message >= WM_TABACTIVATED && message <= WM_TABREACTIVATE) {
            m_messages.push_back(Message(message, wParam));
            // A strip must send these with lParam 0. A nonzero value fails the running test, but
            // the message is still recorded.
            EXPECT_EQ(lParam, 0);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<Message> m_messages;
};
