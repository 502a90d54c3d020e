// CorvaneStart.exe [PATH\Corvane.exe]: starts the program (by default the one beside it) in its own folder,
// as a desktop shortcut does, prints "painted" once its main window shows its document, and ends with the
// program's exit code. scripts/run waits for that line before it takes its screenshot.
#include "ProgramStart_win.h"

#include <cstdio>

namespace {

const DWORD kPaintTimeoutMs = 180000;

std::string ProgramBesideThis()
{
    char self[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, self, sizeof self);
    return FolderOfPath(self) + "\\Corvane.exe";
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string exe = argc > 1 ? argv[1] : ProgramBesideThis();
    PROCESS_INFORMATION pi;
    if (!StartProgramInItsFolder(exe, pi)) {
        std::fprintf(stderr, "CorvaneStart: cannot start %s (error %lu)\n", exe.c_str(), ::GetLastError());
        return 1;
    }
    std::puts(WaitUntilProgramPainted(pi, kPaintTimeoutMs) ? "painted" : "not painted");
    std::fflush(stdout);
    ::WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(pi.hProcess, &code);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}
