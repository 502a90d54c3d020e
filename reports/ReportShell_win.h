// How a finished report reaches the shell: the program that the system associates with the output
// file prints or shows it. Tests put a function of their own in the shell's place.
#pragma once

#include <windows.h>

typedef HINSTANCE (*ReportShellFunction)(HWND hwnd, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                         INT show);

// Null: the system's ShellExecuteA.
void SetReportShell(ReportShellFunction shell);
