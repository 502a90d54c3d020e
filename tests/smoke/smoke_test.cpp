// Shows that the platform under the Windows build works as the later layers need it to.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const int kIddSmoke = 100;
const int kIdcSmokeEdit = 1001;

// A path handed over from the Unix side names a file on Wine's Z: drive.
std::string WindowsPath(const char* path)
{
    // A null path becomes the empty string and comes back unchanged. Example: "/tmp/a.exe" becomes
    // "Z:/tmp/a.exe" here and "Z:\tmp\a.exe" after the loop.
    std::string p = path ? path : "";
    // Only a path that starts with a slash gets the drive prefix. A relative path just has its
    // slashes turned.
    if (!p.empty() && p[0] == '/')
        p = "Z:" + p;
    for (char& c : p)
        if (c == '/')
            c = '\\';
    return p;
}

// Registers a window class of its own with proc and creates an overlapped window of it; NULL on failure.
HWND CreateTopWindow(const char* className, WNDPROC proc, int width, int height)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = className;
    // Registering a name that is already registered in this process fails, so each test passes its
    // own class name.
    if (!RegisterClassA(&wc))
        return nullptr;
    // The window is never shown. The size given is the outer size, so the client area comes out
    // smaller than width by height.
    return CreateWindowExA(0, className, className, WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, nullptr,
                           wc.hInstance, nullptr);
}

LRESULT CALLBACK PaintRedProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // WM_PRINTCLIENT brings the target DC in wParam, and it is how the test draws the window into
    // memory. WM_PAINT paints as usual.
    if (msg == WM_PRINTCLIENT || msg == WM_PAINT) {
        PAINTSTRUCT ps = {};
        HDC dc = msg == WM_PAINT ? BeginPaint(hwnd, &ps) : reinterpret_cast<HDC>(wp);
        RECT rc;
        GetClientRect(hwnd, &rc);
        // FillRect uses the brush without selecting it, so the brush can be deleted right after.
        // One brush is made for each paint.
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &rc, red);
        DeleteObject(red);
        // Only a DC from BeginPaint is ended here. A WM_PRINTCLIENT DC belongs to the sender.
        if (msg == WM_PAINT)
            EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST(Platform, WindowPaintsIntoMemoryDC)
{
    HWND hwnd = CreateTopWindow("SmokePaint", PaintRedProc, 200, 150);
    ASSERT_NE(hwnd, nullptr) << "RegisterClass or CreateWindow failed with " << GetLastError();

    RECT rc;
    GetClientRect(hwnd, &rc);
    // This is only a loose bound, because the frame and caption take part of the 200 pixels.
    EXPECT_GT(rc.right, 100);

    // The bitmap is made compatible with the screen DC, not with mem, because a fresh memory DC's
    // default bitmap is monochrome. A monochrome bitmap could never read back RGB(255, 0, 0).
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, rc.right, rc.bottom);
    // The old bitmap is kept so it can be selected back before bmp is deleted. A bitmap still
    // selected into a DC cannot be deleted.
    HGDIOBJ old = SelectObject(mem, bmp);
    // SendMessageA returns only after the procedure has filled the memory bitmap, so the pixel can
    // be read at once.
    SendMessageA(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
    EXPECT_EQ(GetPixel(mem, rc.right / 2, rc.bottom / 2), RGB(255, 0, 0));
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    DestroyWindow(hwnd);
}

// A parent that lays out its one child over the right half of its client area whenever it is sized.
LRESULT CALLBACK SplitParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    // The low word of lParam holds the new client width and the high word holds the height.
    if (msg == WM_SIZE) {
        // WM_SIZE also arrives while the parent is being created, before any child exists, so a
        // missing child is skipped.
        HWND child = GetWindow(hwnd, GW_CHILD);
        // The child's width is whatever is left after the left half, so its right edge always
        // meets the client's. Width 485 gives x 242 and width 243. FALSE skips the repaint.
        if (child)
            MoveWindow(child, LOWORD(lp) / 2, 0, LOWORD(lp) - LOWORD(lp) / 2, HIWORD(lp), FALSE);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST(Platform, ChildIsLaidOutWhenTheParentIsSized)
{
    HWND parent = CreateTopWindow("SmokeSplit", SplitParentProc, 300, 200);
    ASSERT_NE(parent, nullptr) << "RegisterClass or CreateWindow failed with " << GetLastError();
    // The child starts as a 10 by 10 box at the origin, so only the parent's WM_SIZE handling can
    // place it on the right half.
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(child, nullptr);

    // A new size reaches the parent as WM_SIZE with the new client area, and the child follows it.
    ASSERT_TRUE(SetWindowPos(parent, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    RECT client, childRect;
    GetClientRect(parent, &client);
    EXPECT_GT(client.right, 300);
    GetWindowRect(child, &childRect);
    // GetWindowRect gives screen coordinates. The RECT's two corners are mapped into the parent's
    // client coordinates so they can be compared with client.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&childRect), 2);
    EXPECT_EQ(childRect.left, client.right / 2);
    EXPECT_EQ(childRect.right, client.right);
    EXPECT_EQ(childRect.top, 0);
    EXPECT_EQ(childRect.bottom, client.bottom);
    DestroyWindow(parent);
}

INT_PTR CALLBACK SmokeDlgProc(HWND dlg, UINT msg, WPARAM, LPARAM)
{
    // Returning TRUE from WM_INITDIALOG lets the dialog manager set the default focus. FALSE for
    // other messages leaves them to default dialog handling.
    if (msg == WM_INITDIALOG) {
        SetDlgItemTextA(dlg, kIdcSmokeEdit, "42.5");
        return TRUE;
    }
    return FALSE;
}

TEST(Platform, DialogFromOwnResources)
{
    // The template is looked up in the running test program's module, with no owner. The dialog is
    // modeless, so it exists and is initialised as soon as the call returns.
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kIddSmoke), nullptr, SmokeDlgProc, 0);
    ASSERT_NE(dlg, nullptr) << "CreateDialog failed with " << GetLastError();
    char text[32] = {};
    GetDlgItemTextA(dlg, kIdcSmokeEdit, text, sizeof text);
    EXPECT_STREQ(text, "42.5");
    EXPECT_NE(GetDlgItem(dlg, IDOK), nullptr);
    char caption[32] = {};
    GetWindowTextA(dlg, caption, sizeof caption);
    EXPECT_STREQ(caption, "Smoke");
    DestroyWindow(dlg);
}

TEST(Platform, RegistryValueRoundTrip)
{
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\CorvaneSmoke", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    // Each of the four bytes differs, so a value read back with bytes lost or reordered would not
    // match.
    DWORD value = 0x12345678;
    ASSERT_EQ(RegSetValueExA(key, "Answer", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    // size goes in as the buffer's size and comes back as the number of bytes written. type comes
    // back as the stored value's type.
    DWORD read = 0, size = sizeof read, type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "Answer", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(read, value);
    RegCloseKey(key);
    // The key is closed first. It holds one value and no subkeys, which RegDeleteKeyA needs in
    // order to remove it.
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\CorvaneSmoke"), ERROR_SUCCESS);
}

struct FindData {
    DWORD pid;
    HWND found;
};

// This is the EnumWindows callback. Returning FALSE stops the enumeration at the first match, and
// TRUE moves on to the next top-level window.
BOOL CALLBACK FindMainWindow(HWND hwnd, LPARAM lp)
{
    auto* data = reinterpret_cast<FindData*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char caption[64] = {};
    // The caption may be cut to 63 characters, which does not affect the prefix test below. rfind
    // at position 0 matches only a caption that begins with the name.
    GetWindowTextA(hwnd, caption, sizeof caption);
    // "Quillane", followed by the active document's title once one is open.
    if (pid == data->pid && std::string(caption).rfind("Quillane", 0) == 0 && !GetParent(hwnd)) {
        data->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

TEST(Platform, ProgramCarriesItsIconAndVersionInformation)
{
    const char* exe = std::getenv("CORVANE_EXE");
    ASSERT_NE(exe, nullptr) << "CORVANE_EXE is not set";
    std::string path = WindowsPath(exe);

    // Mapped as a data file, the program's resources can be searched without running any of its
    // code.
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr) << "cannot map " << path << ": " << GetLastError();
    const int kIdrMainframe = 128;
    EXPECT_NE(FindResourceA(module, MAKEINTRESOURCEA(kIdrMainframe), MAKEINTRESOURCEA(14)), nullptr)  // RT_GROUP_ICON
        << "no main icon";
    FreeLibrary(module);

    DWORD handle = 0;
    // A size of zero means the file has no version resource.
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    ASSERT_GT(size, 0u) << "no version information";
    // The string serves only as a byte buffer. value and fixed below point into it, so it must
    // outlive them.
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, &block[0]));
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904b0\\ProductName", &value, &length));
    EXPECT_STREQ(static_cast<const char*>(value), "Corvane");
    VS_FIXEDFILEINFO* fixed = nullptr;
    // The root path "\\" yields the VS_FIXEDFILEINFO block. Its signature field must hold the
    // constant the version API defines.
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(Platform, ProgramStartsAndClosesCleanly)
{
    const char* exe = std::getenv("CORVANE_EXE");
    ASSERT_NE(exe, nullptr) << "CORVANE_EXE is not set";
    // The quotes keep a path with spaces as one token. CreateProcessA may write into the command
    // line, so it gets the string's own buffer.
    std::string cmd = "\"" + WindowsPath(exe) + "\"";

    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        << "CreateProcess failed with " << GetLastError() << " for " << cmd;
    // The result is ignored, because the loop below keeps looking for the window whether the wait
    // ended or timed out.
    WaitForInputIdle(pi.hProcess, 30000);

    // found starts null. Up to 1200 passes run 50 ms apart, about a minute in all.
    FindData data = {pi.dwProcessId, nullptr};
    // Generous waits: a loaded machine (parallel builds, other Wine programs) can take seconds to start one.
    for (int i = 0; i < 1200 && !data.found; ++i) {
        EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&data));
        if (!data.found)
            Sleep(50);
    }
    ASSERT_NE(data.found, nullptr) << "no window captioned Quillane...";

    // The main frame carries its four toolbars.
    int toolbars = 0;
    // EnumChildWindows visits every descendant, not only direct children, so toolbars inside other
    // child windows count too. The counter travels through lParam as a pointer.
    EnumChildWindows(
        data.found,
        [](HWND child, LPARAM count) {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            if (std::string(name) == "ToolbarWindow32")
                ++*reinterpret_cast<int*>(count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&toolbars));
    EXPECT_EQ(toolbars, 4);

    // The message is posted rather than sent, so this thread never blocks while the program
    // closes. The wait below gives it a minute to exit.
    PostMessageA(data.found, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0);
    // The nonzero start value means a failed GetExitCodeProcess still fails the check below.
    DWORD code = 1234;
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);

    // At exit the program keeps its colour preferences under its registry key.
    HKEY key = nullptr;
    // The key is read only after the process has exited.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orlendsoft\\Quillane\\Preferences", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD value = 0, size = sizeof value;
    EXPECT_EQ(RegQueryValueExA(key, "HighColorModeLastUsed", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 1u);
    // size is reset because the previous query overwrote it.
    size = sizeof value;
    EXPECT_EQ(RegQueryValueExA(key, "ColorSchemeNumLastUsed", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(value, 1u);
    RegCloseKey(key);
}

}  // namespace
