// The FTP upload under Wine against the local server: the file arrives with its contents in the named
// folder, and a missing folder, a refused password, a closed port or no configured server each show
// their message with the detail that says why.
#include "FtpUpload_win.h"

#include "ContestServerFixture.h"
#include "shell/MessageCatalogue.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <wininet.h>

#include <string>
#include <vector>

using namespace contest_test;

namespace {

// A status window that keeps every text it is given.
class RecordingStatus {
public:
    // Stores this in the window property before subclassing, because Proc finds its object through
    // that property on every message, including the first one the new procedure receives.
    RecordingStatus()
    {
        m_hWnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr);
        ::SetPropA(m_hWnd, "texts", this);
        // SetWindowLongPtrA returns the static control's own procedure; it is kept so Proc can
        // forward every message, and the control still stores its text.
        m_OldProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingStatus::Proc)));
    }
    // DestroyWindow ends with WM_NCDESTROY, where Proc removes the property while this object is
    // still alive to forward through.
    ~RecordingStatus() { ::DestroyWindow(m_hWnd); }
    // The handle as the CWnd that UploadFileByFtp takes as its status window.
    CWnd* Window() const { return CWnd::FromHandle(m_hWnd); }
    // Each text set on the window, in the order it was set, so a test can compare the whole
    // sequence of upload steps.
    std::vector<std::string> texts;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = static_cast<RecordingStatus*>(::GetPropA(hWnd, "texts"));
        // Only a non-null text is recorded, so a string is never built from a null pointer.
        if (message == WM_SETTEXT && lParam)
            self->texts.push_back(reinterpret_cast<const char*>(lParam));
        if (message == WM_NCDESTROY)
            ::RemovePropA(hWnd, "texts");
        // Forwarding after recording lets the control handle the message as it would unsubclassed.
        return ::CallWindowProcA(self->m_OldProc, hWnd, message, wParam, lParam);
    }
    HWND m_hWnd;
    WNDPROC m_OldProc;
};

// A file of the temporary folder with the given bytes, removed when it goes.
struct LocalFile {
    LocalFile(const char* name, const std::string& bytes) : name(name)
    {
        char temp[MAX_PATH] = "";
        ::GetTempPathA(sizeof temp, temp);
        folder = temp;
        // GetTempPathA's path ends in a backslash; it is dropped so that joining folder and name
        // adds exactly one.
        folder.pop_back();  // the trailing backslash
        // Binary mode writes the bytes unchanged, CR LF included, which the first test relies on
        // when it compares the server's copy.
        FILE* f = std::fopen((folder + "\\" + name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    ~LocalFile() { ::DeleteFileA((folder + "\\" + name).c_str()); }
    std::string name;
    std::string folder;
};

// The server folder the uploads go to; the missing-folder case uses a sibling that does not exist.
const char kEntryFolder[] = "/protected/ContestEntries";

// The error box shown, with the code whose caption and text head it carries.
struct ShownError {
    int code = 0;
    std::string text;
};

// Expects exactly one recorded box, then finds its code by building the message for each candidate
// code and matching the caption and the first line of the text; code stays 0 if none match, and
// the last match in the list wins.
ShownError OnlyBox(const MessageBoxRecorder& boxes)
{
    ShownError shown;
    const auto recorded = boxes.Boxes();
    EXPECT_EQ(1u, recorded.size());
    if (recorded.empty())
        return shown;
    shown.text = recorded.back().text;
    for (int code : {151, 153, 154, 155, 156}) {
        MessageBoxContent content;
        BuildErrorMessage(static_cast<ErrorCode>(code), false, nullptr, &content);
        // Up to the first newline, or the whole text when it has none; rfind with position 0 is a
        // starts-with test, so a detail after the head does not spoil the match.
        const std::string head = content.text.substr(0, content.text.find('\n'));
        if (content.caption == recorded.back().caption && shown.text.rfind(head, 0) == 0)
            shown.code = code;
    }
    return shown;
}

}  // namespace

// The file holds CR LF ends, a tab and a trailing blank; the server's copy must equal it with Unix
// line ends, and the status must show the four steps in order.
TEST(FtpUpload, SendsTheFileIntoTheServerFolderStepByStep)
{
    REQUIRE_FTP_SERVER();
    StartupFolderScope startup(ContestSection(FtpPort()));
    const std::string bytes = "CONTEST ID: ABC041215\r\nCOMMENTS  : tab\there, trailing blank \r\n4.10\r\n0.000000\r\n";
    LocalFile file("upload_test.CSF", bytes);
    ::DeleteFileA(ServerEntryPath("stored_as.CSF").c_str());
    MessageBoxRecorder boxes;
    RecordingStatus status;
    EXPECT_TRUE(
        UploadFileByFtp(file.name.c_str(), file.folder.c_str(), "stored_as.CSF", kEntryFolder, status.Window()));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(WithUnixLineEnds(bytes), ReadBinary(ServerEntryPath("stored_as.CSF")));
    const std::vector<std::string> steps = {"Checking for Internet Connection...", "Connecting...",
                                            "Sending Information...", "Closing Connection..."};
    EXPECT_EQ(steps, status.texts);
    ::DeleteFileA(ServerEntryPath("stored_as.CSF").c_str());
}

// Each case gets its own startup folder; the last status shows how far the upload got: a missing
// local file fails after "Sending Information...", the rest while connecting.
TEST(FtpUpload, EachFailureShowsItsMessageWithTheReason)
{
    REQUIRE_FTP_SERVER();
    LocalFile file("upload_fail.CSF", "x\r\n");
    const struct {
        const char* what;
        std::string ini;
        const char* folder;
        const char* fileName;
        int code;
        const char* detail;  // the detail begins with "Error Code# ..." and holds this
        const char* lastStatus;
    } cases[] = {
        {"missing folder", ContestSection(FtpPort()), "/protected/NoSuchFolder", "upload_fail.CSF", 155, "550",
         "Connecting..."},
        {"wrong password", ContestSection(FtpPort(), "wrong"), kEntryFolder, "upload_fail.CSF", 154, "530",
         "Connecting..."},
        {"closed port", ContestSection(kClosedPort), kEntryFolder, "upload_fail.CSF", 154,
         "Error Code# 12029:", "Connecting..."},
        {"missing local file", ContestSection(FtpPort()), kEntryFolder, "no_such_file.CSF", 156, "Error Code# ",
         "Sending Information..."},
        {"no server configured", "1 0.010000\n[Other]\nhost=127.0.0.1\n", kEntryFolder, "upload_fail.CSF", 154,
         "not configured", "Connecting..."},
    };
    for (const auto& c : cases) {
        StartupFolderScope startup(c.ini);
        MessageBoxRecorder boxes;
        RecordingStatus status;
        EXPECT_FALSE(UploadFileByFtp(c.fileName, file.folder.c_str(), "upload_fail.CSF", c.folder, status.Window()))
            << c.what;
        const ShownError shown = OnlyBox(boxes);
        EXPECT_EQ(c.code, shown.code) << c.what << "\n" << shown.text;
        EXPECT_NE(std::string::npos, shown.text.find(c.detail)) << c.what << "\n" << shown.text;
        ASSERT_FALSE(status.texts.empty());
        EXPECT_EQ(c.lastStatus, status.texts.back()) << c.what;
    }
    // Checked once after all cases: no failed upload left a file on the server.
    EXPECT_TRUE(ReadBinary(ServerEntryPath("upload_fail.CSF")).empty()) << "nothing arrived";
}

// Each answer the user gives is what the check returns; a library that cannot be loaded also asks
// once.
TEST(FtpUpload, WithoutTheSystemsAnswerTheUserIsAsked)
{
    // A library without the connection-state function stands for a system without it.
    for (int answer : {IDNO, IDYES}) {
        MessageBoxRecorder boxes(answer);
        EXPECT_EQ(answer == IDYES, IsInternetConnectedVia("kernel32.dll") != FALSE);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Internet Connection Active?", boxes.Boxes()[0].caption);
        EXPECT_EQ("Are you currently connected to the Internet?", boxes.Boxes()[0].text);
        EXPECT_EQ(static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION), boxes.Boxes()[0].flags);
    }
    MessageBoxRecorder boxes(IDNO);
    EXPECT_FALSE(IsInternetConnectedVia("no_such_library.dll"));
    EXPECT_EQ(1u, boxes.Boxes().size());
}

TEST(FtpUpload, TheErrorTextNamesTheCodeAndTheSystemsWords)
{
    const struct {
        DWORD code;
        const char* start;
    } cases[] = {
        {ERROR_INTERNET_CANNOT_CONNECT, "Error Code# 12029:"},
        {ERROR_INTERNET_NAME_NOT_RESOLVED, "Error Code# 12007:"},
    };
    // GetInternetErrorText reads the thread's last error, so it is set just before each call.
    for (const auto& c : cases) {
        ::SetLastError(c.code);
        CString text;
        GetInternetErrorText(text);
        EXPECT_EQ(0u, std::string(text).rfind(c.start, 0)) << text;
        // The last character that is not a blank must be the text's last one, so the system's
        // message has no trailing blanks or line ends.
        EXPECT_EQ(std::string(text).find_last_not_of(" \r\n\t") + 1, std::string(text).size()) << "trimmed: " << text;
    }
}
