// Hands the main frame its two Tools windows (Time Slip, Data Display): how each is opened, found and
// repainted. The program installs them at start-up; tests may call it again.
#pragma once

bool InstallResultWindows();

// True once installed by the program's start-up (static initialisation of this library's source).
extern const bool g_ResultWindowsInstalled;
