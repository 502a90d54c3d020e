// Files made immutable (chattr +i) from a Windows test program under Wine, where root may do so: Wine
// starts a Unix program for a path to one, here the shell, and the test waits for the exit status that
// the shell leaves in a file. Header only: program tests include it.
#pragma once

#include "ProgramDriver.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace program {

// The folder where a Unix command leaves its exit status.
inline std::string StatusFolder() { return TempPath("corvane_unix_status\\"); }

// The Unix path of a file under Wine (empty elsewhere), from Wine's own kernel32 export.
inline std::string UnixPath(const std::string& windowsPath)
{
    typedef char*(CDECL * UnixFileName)(LPCWSTR);
    const auto toUnix =
        reinterpret_cast<UnixFileName>(::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
    if (!toUnix)
        return std::string();
    std::wstring wide(windowsPath.begin(), windowsPath.end());
    char* unixPath = toUnix(wide.c_str());
    if (!unixPath)
        return std::string();
    std::string result(unixPath);
    ::HeapFree(::GetProcessHeap(), 0, unixPath);
    return result;
}

// Runs a shell command of the Unix system under Wine, which starts a Unix program for a path to one (but
// gives no process handle to wait on): the shell writes the command's exit status to a file of its own,
// whose arrival is waited for through a change notification on its folder. -1 when there is no status.
inline int RunUnixCommand(const std::string& command)
{
    const std::string folder = StatusFolder();
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string status = folder + "status";
    ::DeleteFileA(status.c_str());
    const std::string unixFolder = UnixPath(folder);
    if (unixFolder.empty())
        return -1;
    HANDLE change = ::FindFirstChangeNotificationA(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME);
    if (change == INVALID_HANDLE_VALUE)
        return -1;
    std::string line = "/bin/sh -c \"" + command + "; echo $? > '" + unixFolder + "/part' && mv '" + unixFolder +
                       "/part' '" + unixFolder + "/status'\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    bool arrived = false;
    if (::CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        const DWORD deadline = ::GetTickCount() + 2 * harness::kWaitMs;
        while (!(arrived = ::GetFileAttributesA(status.c_str()) != INVALID_FILE_ATTRIBUTES)) {
            const LONG left = static_cast<LONG>(deadline - ::GetTickCount());
            if (left <= 0 || ::WaitForSingleObject(change, static_cast<DWORD>(left)) != WAIT_OBJECT_0)
                break;
            ::FindNextChangeNotification(change);
        }
        if (process.hProcess)
            ::CloseHandle(process.hProcess);
        if (process.hThread)
            ::CloseHandle(process.hThread);
    }
    ::FindCloseChangeNotification(change);
    const std::string text = arrived ? ReadBytes(status) : std::string();
    ::DeleteFileA(status.c_str());
    return text.empty() ? -1 : std::atoi(text.c_str());
}

inline std::string Quoted(const std::string& unixPath) { return "'" + unixPath + "'"; }

// While alive, the file is immutable (chattr +i): nothing can replace, rename or delete it, as on Linux
// with root's rights; the flag is taken off again when it goes, also after a failed test. Why() says why
// it is not in force (not under Wine, or chattr was refused).
class ImmutableFile {
public:
    explicit ImmutableFile(const std::string& path) : m_unixPath(UnixPath(path))
    {
        if (m_unixPath.empty()) {
            m_why = "the test does not run under Wine";
            return;
        }
        const int status = RunUnixCommand("chattr +i " + Quoted(m_unixPath));
        m_inForce = status == 0;
        if (!m_inForce)
            m_why = status < 0 ? "no Unix shell answered" : "chattr +i was refused (it needs root)";
    }
    ~ImmutableFile()
    {
        if (m_inForce)
            RunUnixCommand("chattr -i " + Quoted(m_unixPath));
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool IsInForce() const { return m_inForce; }
    const std::string& Why() const { return m_why; }

private:
    std::string m_unixPath;
    std::string m_why;
    bool m_inForce = false;
};

// Removes the folder (a path ending in a backslash) and all in it; a file left immutable by a test that
// was cut short loses the flag first.
inline void RemoveFolder(const std::string& folder)
{
    const std::string unixFolder = UnixPath(folder);
    if (!unixFolder.empty() && ::GetFileAttributesA(folder.c_str()) != INVALID_FILE_ATTRIBUTES)
        RunUnixCommand("chattr -R -i " + Quoted(unixFolder) + " 2>/dev/null");
    // A file dialog leaves the current directory in the folder of its file, and the current directory
    // cannot be removed: it moves to the folder's parent first.
    char current[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, current);
    if (_strnicmp(current, folder.c_str(), folder.size() - 1) == 0)
        ::SetCurrentDirectoryA(folder.substr(0, folder.find_last_of('\\', folder.size() - 2) + 1).c_str());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Removes the folder of the exit statuses once the commands are done.
inline void RemoveUnixStatusFolder() { ::RemoveDirectoryA(StatusFolder().c_str()); }

}  // namespace program
