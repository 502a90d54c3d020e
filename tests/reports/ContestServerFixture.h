// The local FTP server that scripts/test starts for the upload tests (CORVANE_FTP_PORT, CORVANE_FTP_ROOT:
// its port and its root folder as a Unix path), and a start-up directory whose Corvane.ini names it.
// Other test programs include it as "reports/ContestServerFixture.h".
#pragma once

#include "CorvaneDoc.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace contest_test {

const char kFtpUser[] = "corvane";
const char kFtpPassword[] = "entry";
// Nothing listens there.
const int kClosedPort = 1;

inline int FtpPort()
{
    const char* port = std::getenv("CORVANE_FTP_PORT");
    return port ? std::atoi(port) : 0;
}

// A file in the server's entry folder, as a Windows path.
inline std::string ServerEntryPath(const std::string& name)
{
    const char* root = std::getenv("CORVANE_FTP_ROOT");
    return harness::WindowsPath(std::string(root ? root : "") + "/protected/ContestEntries/" + name);
}

// Removes the entries of the contest number that reached the server.
inline void RemoveServerEntries(const std::string& number)
{
    const std::string folder = ServerEntryPath("");
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + number + "_*.CSF").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        ::DeleteFileA((folder + found.cFileName).c_str());
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

// Tests that need the server skip themselves without it (ctest run by hand); scripts/test always starts it.
#define REQUIRE_FTP_SERVER()                                                                   \
    if (contest_test::FtpPort() == 0 || !std::getenv("CORVANE_FTP_ROOT"))                       \
    GTEST_SKIP() << "no FTP server: run through scripts/test, or set CORVANE_FTP_PORT and CORVANE_FTP_ROOT"

inline std::string ReadBinary(const std::string& path)
{
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// An ASCII transfer stores the text with the server's line ends (a Unix server: LF).
inline std::string WithUnixLineEnds(std::string text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

// While alive, the start-up directory is a folder of its own whose Corvane.ini holds `ini`.
class StartupFolderScope {
public:
    explicit StartupFolderScope(const std::string& ini) : m_Old(CCorvaneDoc::GetStartupDirectory())
    {
        char temp[MAX_PATH] = "";
        ::GetTempPathA(sizeof temp, temp);
        m_Folder = std::string(temp) + "corvane_contest_startup";
        ::CreateDirectoryA(m_Folder.c_str(), nullptr);
        FILE* f = std::fopen((m_Folder + "\\Corvane.ini").c_str(), "wt");
        if (f) {
            std::fputs(ini.c_str(), f);
            std::fclose(f);
        }
        CCorvaneDoc::SetStartupDirectory(m_Folder.c_str());
    }
    ~StartupFolderScope()
    {
        ::DeleteFileA((m_Folder + "\\Corvane.ini").c_str());
        ::RemoveDirectoryA(m_Folder.c_str());
        CCorvaneDoc::SetStartupDirectory(m_Old);
    }
    StartupFolderScope(const StartupFolderScope&) = delete;
    StartupFolderScope& operator=(const StartupFolderScope&) = delete;

private:
    CString m_Old;
    std::string m_Folder;
};

inline std::string ContestSection(int port, const char* password = kFtpPassword)
{
    return "[Contest]\nhost=127.0.0.1\nuser=" + std::string(kFtpUser) + "\npassword=" + password +
           "\nport=" + std::to_string(port) + "\n";
}

}  // namespace contest_test
