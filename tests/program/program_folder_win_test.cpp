// Corvane.exe started as scripts/run starts it, in its own folder (its start-up directory): a built-in
// track loads from the track presets and a report is written into the report folder beside the program.
// A separate process, driven from outside through its main window as a user's clicks reach it.
#include "MainFrameIds.h"
#include "Presets.h"
#include "ProgramStart_win.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const DWORD kStartTimeoutMs = 180000;
const DWORD kReportTimeoutMs = 120000;
const DWORD kCheckIntervalMs = 50;
const UINT kMonza = 33754;

struct Box {
    std::string caption, text;
};

std::string WindowText(HWND hWnd)
{
    char text[1024] = "";
    ::GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

// A message box (or any dialog) that the process shows, or null.
HWND FindDialogOf(DWORD processId)
{
    struct Search {
        DWORD processId;
        HWND found;
    } search = {processId, nullptr};
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hWnd, &owner);
            char name[16] = "";
            ::GetClassNameA(hWnd, name, sizeof name);
            if (owner == s->processId && ::IsWindowVisible(hWnd) && std::string(name) == "#32770") {
                s->found = hWnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Records the box and presses the button, as the user answers it.
Box Answer(HWND hBox, int button)
{
    Box box = {WindowText(hBox), WindowText(::GetDlgItem(hBox, 0xFFFF))};
    ::PostMessageA(hBox, WM_COMMAND, button, 0);
    return box;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits, answering every box with OK, until the condition holds; false when the program ended or the time
// ran out first.
bool WaitAnsweringBoxes(const PROCESS_INFORMATION& pi, DWORD timeoutMs, std::vector<Box>& boxes,
                        const std::function<bool()>& condition)
{
    const DWORD start = ::GetTickCount();
    while (!condition()) {
        if (HWND hBox = FindDialogOf(pi.dwProcessId))
            boxes.push_back(Answer(hBox, IDOK));
        if (::GetTickCount() - start >= timeoutMs)
            return false;
        if (::WaitForSingleObject(pi.hProcess, kCheckIntervalMs) == WAIT_OBJECT_0)
            return false;
    }
    return true;
}

// Closes the program as the user does, without saving the changed document.
void CloseProgram(const PROCESS_INFORMATION& pi, HWND hMain)
{
    ::PostMessageA(hMain, WM_CLOSE, 0, 0);
    const DWORD start = ::GetTickCount();
    while (::WaitForSingleObject(pi.hProcess, kCheckIntervalMs) != WAIT_OBJECT_0) {
        if (HWND hBox = FindDialogOf(pi.dwProcessId))
            Answer(hBox, IDNO);
        if (::GetTickCount() - start >= kStartTimeoutMs) {
            ADD_FAILURE() << "the program did not end";
            ::TerminateProcess(pi.hProcess, 1);
            break;
        }
    }
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
}

}  // namespace

TEST(ProgramFolder, StartedInItsFolderItLoadsABuiltInTrackAndWritesAReport)
{
    const char* exe = std::getenv("CORVANE_EXE");
    ASSERT_NE(nullptr, exe) << "CORVANE_EXE is not set";
    const std::string path = harness::WindowsPath(exe);
    const std::string output = FolderOfPath(path) + "\\Manuals & Videos\\Pagewell\\DefaultFileOutput.html";
    ::DeleteFileA(output.c_str());

    PROCESS_INFORMATION pi;
    ASSERT_TRUE(StartProgramInItsFolder(path, pi));
    const HWND hMain = WaitUntilProgramPainted(pi, kStartTimeoutMs);
    ASSERT_NE(nullptr, hMain) << "no painted main window with its document";

    // Tracks > Monza, then File > "Pagewell Preview...".
    ASSERT_EQ(kMonza, static_cast<UINT>(PRESET_TRACK_FIRST + 34));
    ::PostMessageA(hMain, WM_COMMAND, kMonza, 0);
    ::PostMessageA(hMain, WM_COMMAND, ID_REPORT_PREVIEW, 0);
    std::vector<Box> boxes;
    const bool written = WaitAnsweringBoxes(pi, kReportTimeoutMs, boxes, [&] {
        return FileText(output).find("<td>Track</td><td>Monza</td>") != std::string::npos;
    });
    EXPECT_TRUE(written) << "no report of the Monza track in " << output;
    // The report is shown by the system's viewer; where there is none, the box that says so is the only one.
    for (const Box& box : boxes)
        EXPECT_NE(std::string::npos, box.text.find("Unable to start the Application required for viewing"))
            << box.caption << ": " << box.text;
    CloseProgram(pi, hMain);
}
