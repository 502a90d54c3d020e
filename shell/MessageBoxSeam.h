// The one place where the program's message boxes are shown. The catalogue and the assertion routine
// hand a caption, a text and the box's flags to the current sink; without one, the box goes to the
// platform's sink, which the application's window side sets to a real box (Windows), and otherwise to
// stderr. Tests install a recording sink.
#pragma once

// The Windows build takes the message-box flags and results from <windows.h> (through the class
// library's types); the host build defines those that the class library does not, with the values the
// Windows API documents, so that portable code and host tests can name them.
#include "Types.h"

#ifndef _WIN32
#ifndef MB_OK
#define MB_OK 0x00000000U
#endif
#ifndef MB_OKCANCEL
#define MB_OKCANCEL 0x00000001U
#endif
#ifndef MB_YESNOCANCEL
#define MB_YESNOCANCEL 0x00000003U
#endif
#ifndef MB_YESNO
#define MB_YESNO 0x00000004U
#endif
#ifndef MB_ICONHAND
#define MB_ICONHAND 0x00000010U
#endif
#ifndef MB_ICONSTOP
#define MB_ICONSTOP MB_ICONHAND
#endif
#ifndef MB_ICONERROR
#define MB_ICONERROR MB_ICONHAND
#endif
#ifndef MB_ICONQUESTION
#define MB_ICONQUESTION 0x00000020U
#endif
#ifndef MB_ICONEXCLAMATION
#define MB_ICONEXCLAMATION 0x00000030U
#endif
#ifndef MB_ICONWARNING
#define MB_ICONWARNING MB_ICONEXCLAMATION
#endif
#ifndef MB_ICONASTERISK
#define MB_ICONASTERISK 0x00000040U
#endif
#ifndef MB_ICONINFORMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#endif
#ifndef MB_APPLMODAL
#define MB_APPLMODAL 0x00000000U
#endif
#ifndef MB_SYSTEMMODAL
#define MB_SYSTEMMODAL 0x00001000U
#endif
#ifndef MB_TASKMODAL
#define MB_TASKMODAL 0x00002000U
#endif
#ifndef MB_TYPEMASK
#define MB_TYPEMASK 0x0000000FU
#endif
#ifndef MB_ICONMASK
#define MB_ICONMASK 0x000000F0U
#endif
#ifndef MB_MODEMASK
#define MB_MODEMASK 0x00003000U
#endif
#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif
#ifndef IDABORT
#define IDABORT 3
#endif
#ifndef IDRETRY
#define IDRETRY 4
#endif
#ifndef IDIGNORE
#define IDIGNORE 5
#endif
#ifndef IDYES
#define IDYES 6
#endif
#ifndef IDNO
#define IDNO 7
#endif
#endif

// Which window owns the box: the window with the keyboard focus (the catalogue's boxes), or none
// (the assertion box, which may come from a worker thread).
enum class MessageBoxOwner { FocusWindow, None };

struct MessageBoxRequest {
    const char* caption;
    const char* text;
    unsigned int flags;  // MB_... buttons, icon and modality
    MessageBoxOwner owner;
};

// Shows the box and returns the button pressed (IDOK, IDCANCEL, ...), or 0 when no box could be shown.
typedef int (*MessageBoxSink)(const MessageBoxRequest& request);

// Installs the sink that every later box goes to; a null sink restores the platform's default.
// Returns the sink that was installed before.
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);

// Hands the request to the current sink.
int ShowMessageBox(const MessageBoxRequest& request);

// The default sink: hands the request to the platform's sink, or writes it to stderr when none is set.
int DefaultMessageBoxSink(const MessageBoxRequest& request);

// Sets the platform's sink (the application's real message box); a null sink goes back to stderr.
void SetPlatformMessageBoxSink(MessageBoxSink sink);

// Writes caption and text to stderr and answers IDOK for a box that has only OK, IDNO for one of Yes and
// No, IDCANCEL for a box that offers Cancel (nobody is there to agree to a change).
int WriteMessageBoxToStderr(const MessageBoxRequest& request);
