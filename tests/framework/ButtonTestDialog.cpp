// The button tests' dialog.
#include "ButtonTestDialog.h"

#include "buttons/VXWellButton.h"

// The menu commands from ID_TEST_MENU_FIRST through ID_TEST_MENU_SECOND share one handler, which
// records each id in m_commands.
BEGIN_MESSAGE_MAP(ButtonTestDialog, CDialog)
    ON_MESSAGE(WM_WELLCOLOR, OnWellColor)
    ON_COMMAND_RANGE(ID_TEST_MENU_FIRST, ID_TEST_MENU_SECOND, OnMenuCommand)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

LRESULT ButtonTestDialog::OnWellColor(WPARAM wParam, LPARAM lParam)
{
    // The well button's colour is read on arrival, so a test can compare it with the notice's
    // colour; it is CLR_INVALID when no button is set.
    m_wellNotices.push_back(
        WellNotice{wParam, (COLORREF)lParam, m_pWellButton != nullptr ? m_pWellButton->GetColor() : CLR_INVALID});
    return 0;
}
