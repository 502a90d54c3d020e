// The FTP upload through the platform's Internet functions.
#include "FtpUpload_win.h"

#include "shell/Assert.h"
#include "ContestServer.h"
#include "shell/MessageBoxSeam.h"
#include "shell/MessageCatalogue.h"

#include <wininet.h>

namespace {

const ErrorCode kNotOnLine = 151;
const ErrorCode kInternetOpenFailed = 153;
const ErrorCode kConnectFailed = 154;
const ErrorCode kFolderFailed = 155;
const ErrorCode kSendFailed = 156;

// A flag bit of the connected-state answer; when it is set, the connection counts as not
// available.
const DWORD kModemBusy = 0x08;
const DWORD kErrorTextLength = 512;
const DWORD kExtendedError = ERROR_INTERNET_EXTENDED_ERROR;  // 12003: the server's reply says why
const DWORD kLoginFailure = ERROR_INTERNET_LOGIN_FAILURE;    // 12015: the server refused the account

// The signature of the function that is looked up at run time in IsInternetConnectedVia.
typedef BOOL(WINAPI* ConnectedStateFunction)(LPDWORD flags, DWORD reserved);

// The handles opened so far, closed (the connection first) when it goes.
struct InternetHandles {
    // Both handles stay null until opened, so every early return closes only what was opened.
    HINTERNET internet = nullptr;
    HINTERNET connection = nullptr;
    ~InternetHandles()
    {
        if (connection)
            InternetCloseHandle(connection);
        if (internet)
            InternetCloseHandle(internet);
    }
};

void SetStatus(CWnd* pStatus, const char* text) { pStatus->SetWindowText(text); }

// Shows the failure with the text of the Internet error just raised.
BOOL Fail(ErrorCode code)
{
    // The detail is read before ShowError runs, while the last error still belongs to the call
    // that failed; Fail must therefore come right after that call.
    CString detail;
    GetInternetErrorText(detail);
    ShowError(code, false, detail);
    return FALSE;
}

CString ServerReply()
{
    char buffer[kErrorTextLength] = "";
    DWORD error = 0;
    DWORD length = kErrorTextLength;
    // length is the buffer size going in; on failure the text is emptied, so the result is always
    // terminated.
    if (!InternetGetLastResponseInfoA(&error, buffer, &length))
        buffer[0] = '\0';
    return buffer;
}

CString SystemText(DWORD code)
{
    char buffer[kErrorTextLength] = "";
    // WinINet's error codes are described in wininet.dll's own message table, hence FROM_HMODULE.
    // Ignoring inserts keeps any placeholders as literal text.
    if (!FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS, GetModuleHandleA("wininet.dll"),
                        code, 0, buffer, kErrorTextLength, nullptr))
        buffer[0] = '\0';
    return buffer;
}

BOOL AskUserIfConnected()
{
    const MessageBoxRequest request = {"Internet Connection Active?", "Are you currently connected to the Internet?",
                                       MB_YESNO | MB_ICONQUESTION, MessageBoxOwner::FocusWindow};
    return ShowMessageBox(request) == IDYES;
}

}  // namespace

BOOL IsInternetConnectedVia(const char* library)
{
    // Looked up at run time: when the library or the function is missing, the user is asked
    // instead.
    HMODULE module = LoadLibraryA(library);
    const auto connectedState =
        module ? reinterpret_cast<ConnectedStateFunction>(GetProcAddress(module, "InternetGetConnectedState"))
               : nullptr;
    BOOL connected;
    if (connectedState) {
        DWORD flags = 0;
        // Connected only when the call succeeds and the kModemBusy bit is clear.
        connected = connectedState(&flags, 0) && !(flags & kModemBusy);
    } else {
        connected = AskUserIfConnected();
    }
    if (module)
        FreeLibrary(module);
    return connected;
}

BOOL IsInternetConnected() { return IsInternetConnectedVia("wininet.dll"); }

void GetInternetErrorText(CString& out)
{
    // Read first, before the lookups below can change the last error.
    const DWORD code = GetLastError();
    CString text;
    if (code == kExtendedError) {
        text = ServerReply();
    } else {
        text = SystemText(code);
        // The system's words for a refused login do not say what the server answered.
        if (code == kLoginFailure)
            text += " " + ServerReply();
    }
    // A refused login gives "Error Code# 12015:" followed by the system's text, a blank and the
    // server's reply. Trim then drops the blanks and line breaks at the ends.
    out.Format("Error Code# %ld:%s", static_cast<long>(code), static_cast<const char*>(text));
    out.Trim();
}

BOOL UploadFileByFtp(const char* localFileName, const char* localFolder, const char* remoteFileName,
                     const char* remoteFolder, CWnd* pStatus)
{
    FAIL_IF(!localFileName || !localFolder || !remoteFileName || !remoteFolder || !pStatus);
    SetStatus(pStatus, "Checking for Internet Connection...");
    if (!IsInternetConnected()) {
        ShowError(kNotOnLine);
        return FALSE;
    }
    InternetHandles handles;
    // PRECONFIG takes the system's proxy settings.
    handles.internet = InternetOpenA("Quillane", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!handles.internet)
        return Fail(kInternetOpenFailed);

    SetStatus(pStatus, "Connecting...");
    CString host, user, password;
    int port = kDefaultFtpPort;
    // The account is read only after the session opens. A server that is not configured is shown
    // as 154 with its own detail, not with an Internet error text.
    if (!GetFtpServerSettings(host, user, password, port)) {
        ShowError(kConnectFailed, false, "The contest server is not configured (section [Contest] of Corvane.ini).");
        return FALSE;
    }
    // ReadContestServer keeps the port within 1 to 65535, so the cast to INTERNET_PORT cannot
    // truncate it.
    handles.connection = InternetConnectA(handles.internet, host, static_cast<INTERNET_PORT>(port), user, password,
                                          INTERNET_SERVICE_FTP, INTERNET_FLAG_PASSIVE, 0);
    if (!handles.connection)
        return Fail(kConnectFailed);
    // The file is put relative to this folder, so remoteFileName lands inside it.
    if (!FtpSetCurrentDirectoryA(handles.connection, remoteFolder))
        return Fail(kFolderFailed);

    SetStatus(pStatus, "Sending Information...");
    CString localPath;
    // The folder and the name joined by a backslash: "C:\Out" and "a.csf" give "C:\Out\a.csf".
    localPath.Format("%s\\%s", localFolder, localFileName);
    if (!FtpPutFileA(handles.connection, localPath, remoteFileName, FTP_TRANSFER_TYPE_ASCII, 0))
        return Fail(kSendFailed);

    SetStatus(pStatus, "Closing Connection...");
    // Both handles close when `handles` leaves scope on this return, the connection first.
    return TRUE;
}
