/* A program that leaves behind a process holding its output, as a Wine program leaves the desktop process:
 *   leave_child NAME BYTES CODE   starts "leave_child --hold NAME" with its standard output and error,
 *                                 waits until that child holds the event NAME, then writes "out 1" to its
 *                                 output, "err" to its error, BYTES bytes of lines and "out 2" to its output,
 *                                 and exits with CODE, leaving the child running;
 *   leave_child --hold NAME       (the child) creates the event NAME and waits until it is set, 60 s at most;
 *   leave_child --release NAME    sets the event NAME; exits with 1 if no process holds it any longer.
 */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int Hold(const char* name)
{
    char readyName[MAX_PATH];
    snprintf(readyName, sizeof readyName, "%s-ready", name);
    HANDLE release = CreateEventA(NULL, TRUE, FALSE, name);
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, readyName);
    if (!release || !ready)
        return 2;
    SetEvent(ready);
    return WaitForSingleObject(release, 60000) == WAIT_OBJECT_0 ? 0 : 1;
}

static int Release(const char* name)
{
    HANDLE release = OpenEventA(EVENT_MODIFY_STATE, FALSE, name);
    if (!release) {
        printf("no process holds %s\n", name);
        return 1;
    }
    SetEvent(release);
    return 0;
}

static int Leave(const char* name, long bytes, int code)
{
    char readyName[MAX_PATH], command[2 * MAX_PATH];
    snprintf(readyName, sizeof readyName, "%s-ready", name);
    HANDLE ready = CreateEventA(NULL, TRUE, FALSE, readyName);
    char self[MAX_PATH];
    GetModuleFileNameA(NULL, self, sizeof self);
    snprintf(command, sizeof command, "\"%s\" --hold %s", self, name);

    STARTUPINFOA si;
    PROCESS_INFORMATION pi;
    memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    if (!ready || !CreateProcessA(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi))
        return 2;
    HANDLE waits[2] = {ready, pi.hProcess};
    if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0)
        return 2;

    printf("out 1\n");
    fflush(stdout);
    fprintf(stderr, "err\n");
    fflush(stderr);
    static const char line[] = "0123456789012345678901234567890123456789012345678901234567890123456789\n";
    for (long written = 0; written < bytes; written += (long)(sizeof line - 1))
        fputs(line, stdout);
    printf("out 2\n");
    fflush(stdout);
    return code;
}

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "--hold") == 0)
        return Hold(argv[2]);
    if (argc == 3 && strcmp(argv[1], "--release") == 0)
        return Release(argv[2]);
    if (argc == 4)
        return Leave(argv[1], atol(argv[2]), atoi(argv[3]));
    fprintf(stderr, "usage: leave_child NAME BYTES CODE | --hold NAME | --release NAME\n");
    return 2;
}
