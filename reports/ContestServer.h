// The contest server's account: host, user name, password and port, read from the section "[Contest]"
// of Corvane.ini in the start-up directory ("host=", "user=", "password=", "port=" lines; port 21
// unless given), read as text however an editor stored the file. The program itself carries no account.
#pragma once

#include "CString.h"

// The FTP port when the section names none.
const int kDefaultFtpPort = 21;

struct CContestServer {
    CString host;
    CString user;
    CString password;
    int port = kDefaultFtpPort;
};

// Reads the section from the file. FALSE when the file cannot be read, has no such section, or the
// section lacks a host, a user name or a password, or gives a port outside 1 to 65535.
BOOL ReadContestServer(const char* iniPath, CContestServer* server);

// Empties the three strings and fills them (and the port) from the start-up directory's Corvane.ini.
// FALSE when the server is not configured there.
BOOL GetFtpServerSettings(CString& host, CString& user, CString& password, int& port);
