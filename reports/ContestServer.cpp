// The contest server's account from the "[Contest]" section of Corvane.ini.
#include "ContestServer.h"

#include "shell/Assert.h"
#include "shell/ByteOrderMark.h"
#include "CorvaneDoc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int kMaxPort = 65535;
const int kLineLength = 1024;

CString Trimmed(const char* text)
{
    CString value(text);
    value.Trim();
    return value;
}

bool IsSectionLine(const CString& line) { return !line.IsEmpty() && line[0] == '['; }

// A "name=value" line of the section into the server; other lines are ignored.
void TakeValue(const CString& line, CContestServer* server, bool* portValid)
{
    const int equals = line.Find('=');
    if (equals <= 0)
        return;
    CString name = line.Left(equals);
    name.Trim();
    const CString value = Trimmed(static_cast<const char*>(line) + equals + 1);
    if (name.CompareNoCase("host") == 0) {
        server->host = value;
    } else if (name.CompareNoCase("user") == 0) {
        server->user = value;
    } else if (name.CompareNoCase("password") == 0) {
        server->password = value;
    } else if (name.CompareNoCase("port") == 0) {
        char* end = nullptr;
        const long port = strtol(value, &end, 10);
        *portValid = !value.IsEmpty() && *end == '\0' && port >= 1 && port <= kMaxPort;
        server->port = static_cast<int>(port);
    }
}

}  // namespace

BOOL ReadContestServer(const char* iniPath, CContestServer* server)
{
    FAIL_IF(!iniPath || !server);
    *server = CContestServer();
    FILE* file = OpenTextFileToRead(iniPath);
    if (!file)
        return FALSE;
    bool inSection = false;
    bool seen = false;
    bool portValid = true;
    char buffer[kLineLength];
    while (fgets(buffer, sizeof buffer, file)) {
        const CString line = Trimmed(buffer);
        if (IsSectionLine(line)) {
            inSection = line.CompareNoCase("[Contest]") == 0;
            seen = seen || inSection;
        } else if (inSection) {
            TakeValue(line, server, &portValid);
        }
    }
    fclose(file);
    return seen && portValid && !server->host.IsEmpty() && !server->user.IsEmpty() && !server->password.IsEmpty();
}

BOOL GetFtpServerSettings(CString& host, CString& user, CString& password, int& port)
{
    host.Empty();
    user.Empty();
    password.Empty();
    port = kDefaultFtpPort;
    CContestServer server;
    if (CCorvaneDoc::GetStartupDirectory().IsEmpty() || !ReadContestServer(CCorvaneDoc::GetIniPath(), &server))
        return FALSE;
    host = server.host;
    user = server.user;
    password = server.password;
    port = server.port;
    return TRUE;
}
