// Starting Corvane.exe as a desktop shortcut starts it, with its own folder as the current directory, and
// waiting until its main window shows its document painted: what `CorvaneStart.exe` (scripts/run) and the
// program's start-up test share. Plain Win32, no window of its own.
#pragma once

#include <windows.h>

#include <string>

// The folder of a Windows path, without its trailing backslash ("." for a bare file name).
std::string FolderOfPath(const std::string& path);

// Starts the program in its own folder. FALSE when it cannot be started.
bool StartProgramInItsFolder(const std::string& exePath, PROCESS_INFORMATION& pi);

// The process's main window: a top-level window whose caption starts with "Quillane". NULL when none.
HWND FindProgramMainWindow(DWORD processId);

// Whether the main window is on screen with a document's child frame open and no window of it waiting
// to be painted.
bool IsProgramPainted(HWND hMain);

// Waits until the program's main window shows its document painted. The main window, or NULL when the
// process ended or the time ran out first.
HWND WaitUntilProgramPainted(const PROCESS_INFORMATION& pi, DWORD timeoutMs);
