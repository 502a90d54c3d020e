// The assertion routine seen from outside the process (Windows build): a parent starts a program that
// fails a check and reads its box, its output and its exit code.
#include "shell/Assert.h"
#include "shell/MessageBoxSeam.h"
#include "shell/MessageCatalogue.h"
#include "harness/Harness.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::string WindowsPath(const char* path)
{
    std::string p = path ? path : "";
    if (!p.empty() && p[0] == '/')
        p = "Z:" + p;
    for (char& c : p)
        if (c == '/')
            c = '\\';
    return p;
}

const DWORD kChildTimeoutMs = 180000;
const UINT kChildTimedOut = 1234;

struct ChildResult {
    bool started = false;
    DWORD exitCode = 0;
    std::string output;
};

// Starts the assertion child with the arguments, collects its stdout and waits for its end.
ChildResult RunChild(const std::string& arguments)
{
    ChildResult result;
    std::string program = WindowsPath(std::getenv("CORVANE_ASSERT_CHILD"));
    if (program.empty())
        return result;

    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE readPipe = nullptr;
    HANDLE writePipe = nullptr;
    if (!CreatePipe(&readPipe, &writePipe, &inherit, 0))
        return result;
    SetHandleInformation(readPipe, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writePipe;
    startup.hStdError = writePipe;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + program + "\" " + arguments;
    result.started = CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                    &startup, &process) != FALSE;
    CloseHandle(writePipe);
    if (result.started) {
        // The child writes a few lines only, far less than the pipe holds: wait first, then read.
        if (WaitForSingleObject(process.hProcess, kChildTimeoutMs) != WAIT_OBJECT_0) {
            TerminateProcess(process.hProcess, kChildTimedOut);
            WaitForSingleObject(process.hProcess, INFINITE);
        }
        GetExitCodeProcess(process.hProcess, &result.exitCode);
        // Read what is there, not up to the end of the pipe: a process that the child caused to
        // start (Wine's desktop process) may hold a copy of the write end for long after.
        char buffer[512];
        DWORD available = 0;
        DWORD read = 0;
        while (PeekNamedPipe(readPipe, nullptr, 0, nullptr, &available, nullptr) && available > 0 &&
               ReadFile(readPipe, buffer, sizeof(buffer), &read, nullptr) && read > 0)
            result.output.append(buffer, read);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(readPipe);
    // Output through the C runtime uses CRLF line ends.
    std::string text;
    for (char c : result.output)
        if (c != '\r')
            text += c;
    result.output = text;
    return result;
}

// Waits for a box with the caption on another thread and presses a button in it.
void PressInBox(const char* caption, int button, HWND* foundOwner, bool* found)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kChildTimeoutMs) {
        HWND box = FindWindowA(nullptr, caption);
        if (box && IsWindowVisible(box)) {
            *foundOwner = GetWindow(box, GW_OWNER);
            *found = true;
            // Press until the box is gone (a press that arrives too early is lost).
            for (const DWORD pressing = GetTickCount(); IsWindow(box) && GetTickCount() - pressing < kChildTimeoutMs;) {
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
                Sleep(100);
            }
            return;
        }
        Sleep(20);
    }
}

}  // namespace

TEST(AssertFailedProcess, ShowsFileNameAndLineThenExitsWith9999)
{
    ChildResult child = RunChild("box C:\\Work\\Corvane\\model\\RaceLine.cpp 321");
    ASSERT_TRUE(child.started) << "CORVANE_ASSERT_CHILD not startable";
    EXPECT_EQ(child.exitCode, static_cast<DWORD>(kAssertExitCode)) << child.output;
    EXPECT_NE(child.output.find("box text: File: RaceLine.cpp \nLine#: 321 \n\n"
                                "Write down all of this error information and a short\n"),
              std::string::npos)
        << child.output;
    EXPECT_NE(child.output.find("box owner: none"), std::string::npos) << child.output;
    EXPECT_NE(child.output.find("main window enabled while the box shows: no"), std::string::npos) << child.output;
    EXPECT_NE(child.output.find("exit handlers ran"), std::string::npos) << child.output;
}

TEST(AssertFailedProcess, PathWithoutBackslashIsShownWhole)
{
    ChildResult child = RunChild("box Track.cpp 5");
    ASSERT_TRUE(child.started);
    EXPECT_EQ(child.exitCode, static_cast<DWORD>(kAssertExitCode));
    EXPECT_NE(child.output.find("box text: File: Track.cpp \nLine#: 5 \n"), std::string::npos) << child.output;
}

TEST(AssertFailedProcess, TwoFailingThreadsShowOneBox)
{
    ChildResult child = RunChild("race");
    ASSERT_TRUE(child.started);
    EXPECT_EQ(child.exitCode, static_cast<DWORD>(kAssertExitCode)) << child.output;
    EXPECT_NE(child.output.find("box 1: ASSERTION FAILURE\nFile: Worker.cpp"), std::string::npos) << child.output;
    EXPECT_EQ(child.output.find("box 2"), std::string::npos) << child.output;
    EXPECT_EQ(child.output.find("Main.cpp"), std::string::npos) << "the main thread's failure shows nothing";
}

TEST(AssertFailedProcess, UnknownMessageCodeEndsTheProgram)
{
    ChildResult child = RunChild("unknown-code");
    ASSERT_TRUE(child.started);
    EXPECT_EQ(child.exitCode, static_cast<DWORD>(kAssertExitCode)) << child.output;
    EXPECT_NE(child.output.find("box: ASSERTION FAILURE\nFile: MessageCatalogue.cpp"), std::string::npos)
        << child.output;
    EXPECT_EQ(child.output.find("ShowError returned"), std::string::npos) << child.output;
}

TEST(AssertFailedProcess, TheColourSchemeObjectIsBuiltAtStartFromTheDisplayAndOnlyOnce)
{
    // The child's static initialisation built the one object before main; main then builds a second.
    ChildResult child = RunChild("colors-second");
    ASSERT_TRUE(child.started);
    bool lowColor = child.output.find("low-colour display yes") != std::string::npos;
    const char* atStart = lowColor ? "at start: scheme 0, high colour no, low-colour display yes, gradient yes"
                                   : "at start: scheme 1, high colour yes, low-colour display no, gradient yes";
    EXPECT_NE(child.output.find(atStart), std::string::npos) << child.output;
    EXPECT_EQ(child.exitCode, static_cast<DWORD>(kAssertExitCode)) << child.output;
    EXPECT_NE(child.output.find("box: ASSERTION FAILURE\nFile: AppColors_win.cpp"), std::string::npos) << child.output;
    EXPECT_EQ(child.output.find("returned"), std::string::npos) << child.output;
}

TEST(AssertFailedProcess, ColourIndex31AndAGradientWithoutAContextEndTheProgram)
{
    struct ColorCheckCase {
        const char* mode;
        const char* box;
    };
    const ColorCheckCase cases[] = {
        {"colors-index", "box: ASSERTION FAILURE\nFile: AppColors.cpp"},
        {"colors-no-dc", "box: ASSERTION FAILURE\nFile: AppColors_win.cpp"},
    };
    for (const ColorCheckCase& c : cases) {
        ChildResult child = RunChild(c.mode);
        ASSERT_TRUE(child.started);
        EXPECT_EQ(child.exitCode, static_cast<DWORD>(kAssertExitCode)) << c.mode << "\n" << child.output;
        EXPECT_NE(child.output.find(c.box), std::string::npos) << c.mode << "\n" << child.output;
        EXPECT_EQ(child.output.find("returned"), std::string::npos) << c.mode << "\n" << child.output;
    }
}

TEST(AssertFailedProcess, ADialogFieldFunctionWithoutItsDialogOrItemEndsTheProgram)
{
    for (const char* mode : {"no-dialog", "missing-item"}) {
        ChildResult child = RunChild(mode);
        ASSERT_TRUE(child.started);
        EXPECT_EQ(child.exitCode, static_cast<DWORD>(kAssertExitCode)) << mode << "\n" << child.output;
        EXPECT_NE(child.output.find("field 1001: 1\nbox: ASSERTION FAILURE\nFile: DialogFields_win.cpp"),
                  std::string::npos)
            << mode << "\n"
            << child.output;
        EXPECT_EQ(child.output.find("returned"), std::string::npos) << mode << "\n" << child.output;
    }
}

TEST(DefaultMessageBoxSink, ErrorBoxBelongsToTheFocusWindowAndReturnsTheButton)
{
    HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    SetFocus(owner);
    ASSERT_EQ(GetFocus(), owner);

    HWND boxOwner = nullptr;
    bool found = false;
    std::thread presser(PressInBox, "File Error", IDCANCEL, &boxOwner, &found);
    int answer = ShowError(80, true);
    presser.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(boxOwner, owner);
    EXPECT_EQ(answer, IDCANCEL);

    found = false;
    std::thread okPresser(PressInBox, "Warning!", IDOK, &boxOwner, &found);
    answer = ShowWarning(200);
    okPresser.join();
    EXPECT_TRUE(found);
    EXPECT_EQ(answer, IDOK);
    DestroyWindow(owner);
}

namespace {

// The height of the text as the box's text control draws it (wrapping words at its width), and as its own
// line breaks alone would make it.
struct TextHeights {
    int shown = -1;
    int ownLines = -1;
};

TextHeights MeasureBoxText(HWND hBox)
{
    HWND hText = GetDlgItem(hBox, 0xFFFF);
    TextHeights heights;
    if (!hText)
        return heights;
    char text[2048] = "";
    GetWindowTextA(hText, text, sizeof text);
    RECT client;
    GetClientRect(hText, &client);
    HDC hDC = GetDC(hText);
    HGDIOBJ hOld = SelectObject(hDC, reinterpret_cast<HFONT>(SendMessageA(hText, WM_GETFONT, 0, 0)));
    RECT wrapped = {0, 0, client.right, 0};
    heights.shown = DrawTextA(hDC, text, -1, &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    RECT unwrapped = {0, 0, 0, 0};
    heights.ownLines = DrawTextA(hDC, text, -1, &unwrapped, DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(hDC, hOld);
    ReleaseDC(hText, hDC);
    return heights;
}

}  // namespace

// The catalogue's texts carry their own line breaks; the box shows each of their lines whole, also when its
// font draws them wider than the system laid the box out for.
TEST(DefaultMessageBoxSink, ShowsEachLineOfTheTextWhole)
{
    HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    HWND field = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, owner, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    SetFocus(field);
    // Long lines ("... engine and vehicle"), a blank line, and a short text that needs no room.
    const ErrorCode codes[] = {78, 83, 64, 79};
    for (ErrorCode code : codes) {
        TextHeights heights;
        harness::WhenModal([&](HWND hBox) {
            heights = MeasureBoxText(hBox);
            harness::ClickButton(hBox, IDOK);
        });
        ShowError(code);
        EXPECT_TRUE(harness::ModalActionsDone()) << code;
        EXPECT_GT(heights.ownLines, 0) << code;
        EXPECT_EQ(heights.ownLines, heights.shown) << "message " << code << " has lines wrapped again";
    }
    DestroyWindow(owner);
}
