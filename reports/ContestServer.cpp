// The contest server's account from the "[Contest]" section of Corvane.ini.
#include "ContestServer.h"

#include "shell/Assert.h"
#include "shell/ByteOrderMark.h"
#include "CorvaneDoc.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int kMaxPort = 65535;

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
    // Find gives -1 without '=', and 0 for an empty name; both lines are skipped.
    if (equals <= 0)
        return;
    CString name = line.Left(equals);
    name.Trim();
    // The value is everything after the first '=', so a password that contains '=' keeps it.
    const CString value = Trimmed(static_cast<const char*>(line) + equals + 1);
    if (name.CompareNoCase("host") == 0) {
        server->host = value;
    } else if (name.CompareNoCase("user") == 0) {
        server->user = value;
    } else if (name.CompareNoCase("password") == 0) {
        server->password = value;
    } else if (name.CompareNoCase("port") == 0) {
        char* end = nullptr;
        // The whole value must be consumed: "", "21x" or "70000" marks the port invalid, which
        // makes the whole read fail. A later port line decides again, so the last one wins.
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
    TextFileContent ini;
    if (ReadTextFile(iniPath, &ini) != 0)
        return FALSE;
    bool inSection = false;
    bool seen = false;
    bool portValid = true;
    // A last line without a newline is read too: npos takes the rest of the text.
    for (size_t start = 0; start < ini.text.size();) {
        size_t end = ini.text.find('\n', start);
        if (end == std::string::npos)
            end = ini.text.size();
        const CString line = Trimmed(ini.text.substr(start, end - start).c_str());
        start = end + 1;
        if (IsSectionLine(line)) {
            // Every header switches the flag, so lines under another section are skipped. The
            // comparison ignores case, and a second "[Contest]" section adds to the first.
            inSection = line.CompareNoCase("[Contest]") == 0;
            seen = seen || inSection;
        } else if (inSection) {
            TakeValue(line, server, &portValid);
        }
    }
    return seen && portValid && !server->host.IsEmpty() && !server->user.IsEmpty() && !server->password.IsEmpty();
}

BOOL GetFtpServerSettings(CString& host, CString& user, CString& password, int& port)
{
    // The outputs are reset first, so on FALSE the caller sees empty strings and the default port.
    host.Empty();
    user.Empty();
    password.Empty();
    port = kDefaultFtpPort;
    CContestServer server;
    // Without a start-up directory the file is not read at all.
    if (CCorvaneDoc::GetStartupDirectory().IsEmpty() || !ReadContestServer(CCorvaneDoc::GetIniPath(), &server))
        return FALSE;
    host = server.host;
    user = server.user;
    password = server.password;
    port = server.port;
    return TRUE;
}
