// The modeless test dialog of the button tests: records the colour and command notifications it gets
// and the clicks handed to it.
#pragma once

#include "harness/Harness.h"

#include "buttons/ButtonRes.h"
#include "framework_test_ids.h"

#include <vector>

struct WellNotice {
    WPARAM wParam;
    COLORREF color;
    COLORREF buttonColor;  // what the sending well button held when the notice arrived
};

class ButtonTestDialog : public CDialog {
public:
    ButtonTestDialog() = default;

    BOOL Open()
    {
        if (!Create(IDD_TEST_BUTTONS, NULL))
            return FALSE;
        ShowWindow(SW_SHOW);
        harness::PumpUntilIdle();
        return TRUE;
    }
    ~ButtonTestDialog() override
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

    std::vector<WellNotice> m_wellNotices;
    std::vector<UINT> m_commands;
    std::vector<CPoint> m_clicks;
    // The well button whose colour is read when a notice arrives.
    class VXWellButton* m_pWellButton = nullptr;

protected:
    LRESULT OnWellColor(WPARAM wParam, LPARAM lParam);
    void OnMenuCommand(UINT nID) { m_commands.push_back(nID); }
    void OnLButtonDown(UINT, CPoint point) { m_clicks.push_back(point); }
    DECLARE_MESSAGE_MAP()
};
