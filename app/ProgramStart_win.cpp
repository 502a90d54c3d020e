/*
 * Starts an executable with its own folder as the working directory and waits until its main
 * window shows a painted document. StartProgramInItsFolder fills the PROCESS_INFORMATION that
 * WaitUntilProgramPainted then uses. The wait first lets the program reach input idle, then polls
 * every 50 ms. Each poll finds the main window by process id and caption prefix, pings it with
 * WM_NULL, and checks that its MDI client holds a visible child and that no visible window has a
 * paint pending. The loop ends on success, on timeout, or when the process exits.
 */
#include "ProgramStart_win.h"

namespace {

// Only the start of a caption is compared with this text.
const char kMainCaption[] = "Quillane";
const DWORD kCheckIntervalMs = 50;

struct MainWindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchMainWindow(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<MainWindowSearch*>(lParam);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(hWnd, &processId);
    char caption[128] = "";
    ::GetWindowTextA(hWnd, caption, sizeof caption);
    // rfind with position 0 is a starts-with test. The caption is cut at 127 characters, which is
    // enough for the prefix.
    if (processId == search->processId && std::string(caption).rfind(kMainCaption, 0) == 0) {
        search->found = hWnd;
        // FALSE stops EnumWindows at the first match.
        return FALSE;
    }
    return TRUE;
}

bool WaitsForPaint(HWND hWnd)
{
    // GetUpdateRect with a null rectangle returns nonzero while the window has an update region
    // pending.
    return ::IsWindowVisible(hWnd) && ::GetUpdateRect(hWnd, nullptr, FALSE);
}

BOOL CALLBACK FindUnpainted(HWND hWnd, LPARAM lParam)
{
    if (!WaitsForPaint(hWnd))
        return TRUE;
    *reinterpret_cast<bool*>(lParam) = true;
    // The flag is set and FALSE ends the enumeration at the first visible window still waiting for
    // a paint.
    return FALSE;
}

}  // namespace

std::string FolderOfPath(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of("\\/");
    // "C:\dir\app.exe" gives "C:\dir", and "app.exe" gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool StartProgramInItsFolder(const std::string& exePath, PROCESS_INFORMATION& pi)
{
    // The path is quoted so that one containing spaces stays a single argument.
    std::string commandLine = "\"" + exePath + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    // Clearing pi leaves null handles when the start fails.
    pi = PROCESS_INFORMATION();
    const std::string folder = FolderOfPath(exePath);
    return ::CreateProcessA(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                            &pi) != FALSE;
}

HWND FindProgramMainWindow(DWORD processId)
{
    MainWindowSearch search = {processId, nullptr};
    ::EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool IsProgramPainted(HWND hMain)
{
    if (!::IsWindowVisible(hMain) || ::IsIconic(hMain))
        return false;
    // The first child of the MDI client is taken as the document's frame.
    HWND hClient = ::FindWindowExA(hMain, nullptr, "MDIClient", nullptr);
    HWND hDocument = hClient ? ::GetWindow(hClient, GW_CHILD) : nullptr;
    if (!hDocument || !::IsWindowVisible(hDocument))
        return false;
    // The children are checked only when the main window itself has no paint pending.
    bool unpainted = WaitsForPaint(hMain);
    if (!unpainted)
        ::EnumChildWindows(hMain, FindUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

HWND WaitUntilProgramPainted(const PROCESS_INFORMATION& pi, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    // Start-up (the splash picture's time included) ends when the program first waits for input.
    ::WaitForInputIdle(pi.hProcess, timeoutMs);
    for (;;) {
        HWND hMain = FindProgramMainWindow(pi.dwProcessId);
        // A message that comes back has been through the program's message loop, behind the paints before it.
        DWORD_PTR answer = 0;
        // A program that does not answer within 1000 ms, or is hung, counts as not yet painted.
        if (hMain && ::SendMessageTimeoutA(hMain, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &answer) &&
            IsProgramPainted(hMain))
            return hMain;
        // DWORD subtraction stays correct when the tick count wraps around.
        if (::GetTickCount() - start >= timeoutMs)
            return nullptr;
        // The process handle is signalled when the program ends: no need to wait out the interval then.
        if (::WaitForSingleObject(pi.hProcess, kCheckIntervalMs) == WAIT_OBJECT_0)
            return nullptr;
    }
}
