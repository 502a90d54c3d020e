// The main frame's Tools windows, supplied by the views.
#include "ResultWindows_win.h"

#include "DataWnd_win.h"
#include "MainFrm_win.h"
#include "TimeSlipWnd_win.h"

namespace {

template <class Window>
bool IsOpen()
{
    return Window::GetInstance() != nullptr;
}

// The window owns itself from here on: it is deleted when destroyed.
template <class Window>
void Open(CFrameWnd* pMainFrame)
{
    new Window(pMainFrame);
}

template <class Window>
void Refresh()
{
    if (Window* pWnd = Window::GetInstance())
        pWnd->Invalidate(TRUE);
}

const CToolWindowCalls kTimeSlip = {IsOpen<CTimeSlipWnd>, Open<CTimeSlipWnd>, Refresh<CTimeSlipWnd>};
const CToolWindowCalls kDataWindow = {IsOpen<CDataWnd>, Open<CDataWnd>, Refresh<CDataWnd>};

}  // namespace

bool InstallResultWindows()
{
    CMainFrame::SetToolWindows(&kTimeSlip, &kDataWindow);
    return true;
}

const bool g_ResultWindowsInstalled = InstallResultWindows();
