// Basic Windows-style types of the class library. The Windows build takes them from <windows.h>;
// the host build defines the same names with the same sizes (LONG and DWORD are 32-bit everywhere).
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <tchar.h>
// <windows.h> maps GetCurrentTime() to GetTickCount(); CTime has a member of that name.
#undef GetCurrentTime

#else  // host build

// These host typedefs copy the Windows sizes so that shared code sees the same layouts; the
// static_asserts at the end of the file check them on both builds.
typedef unsigned char BYTE;
typedef unsigned short WORD;
// DWORD and LONG use the fixed-width types because a plain long is 64 bits on LP64 hosts, which
// would break the 32-bit sizes and the structure layouts below.
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef unsigned int UINT;
typedef int INT;
typedef int BOOL;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef char TCHAR;
typedef unsigned char UCHAR;
typedef float FLOAT;
typedef long long LONGLONG;
typedef unsigned long long ULONGLONG;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
// LPARAM and WPARAM are pointer-sized, so a message parameter can carry a pointer or a handle.
typedef intptr_t LPARAM;
typedef uintptr_t WPARAM;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef DWORD COLORREF;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef UINT* PUINT;
typedef BOOL* LPBOOL;
typedef void* HANDLE;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif
#ifndef _T
// TCHAR is plain char on the host, so the text macros pass a literal through unchanged and the
// host build is narrow-character only.
#define _T(x) x
#define _TEXT(x) x
#define TEXT(x) x
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif
#ifndef _MAX_PATH
#define _MAX_PATH 260
#endif
#ifndef PASCAL
#define PASCAL
#define CALLBACK
#define WINAPI
#endif

// Each argument is masked to a byte before the shift, so MAKEWORD(0x34, 0x12) gives 0x1234 and
// MAKEWORD(0x1FF, 0) gives 0x00FF.
#define MAKEWORD(a, b) ((WORD)(((BYTE)((DWORD_PTR)(a) & 0xff)) | ((WORD)((BYTE)((DWORD_PTR)(b) & 0xff))) << 8))
// Low word first, then high word: MAKELONG(1, 2) gives 0x00020001, which is 131073.
#define MAKELONG(a, b) ((LONG)(((WORD)((DWORD_PTR)(a) & 0xffff)) | ((DWORD)((WORD)((DWORD_PTR)(b) & 0xffff))) << 16))
#define LOWORD(l) ((WORD)((DWORD_PTR)(l) & 0xffff))
// The value is widened to DWORD_PTR and the result cut to a WORD, so HIWORD(0x00020001) is 2.
#define HIWORD(l) ((WORD)((DWORD_PTR)(l) >> 16))
#define LOBYTE(w) ((BYTE)((DWORD_PTR)(w) & 0xff))
#define HIBYTE(w) ((BYTE)((DWORD_PTR)(w) >> 8))
// Red goes in the low byte and blue in bits 16 to 23: RGB(255, 128, 0) gives 0x000080FF.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
// GetGValue(0x000080FF) shifts 0x80FF right by 8 and gives 0x80.
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

// Message box types and answers, for CException::ReportError on the host.
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_YESNO 0x00000004L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

// The geometry structures keep LONG members so that they match the Win32 layout; the size check at
// the end of the file guards this.
typedef struct tagPOINT {
  LONG x;
  LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
  LONG cx;
  LONG cy;
} SIZE, *PSIZE, *LPSIZE;

typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagPOINTS {
  SHORT x;
  SHORT y;
} POINTS;

#endif  // _WIN32

// Opaque iteration position of lists and maps.
struct __POSITION {};
// A position is a pointer to an empty struct, so it can only be stored, compared and handed back
// to its container.
typedef __POSITION* POSITION;

// Position before the first association of a map.
#ifndef BEFORE_START_POSITION
#define BEFORE_START_POSITION ((POSITION)-1L)
#endif

#ifndef _countof
// This works only on a real array; given a pointer, it divides the pointer's size by the element
// size.
#define _countof(array) (sizeof(array) / sizeof((array)[0]))
#endif

static_assert(sizeof(BYTE) == 1, "BYTE is 8 bits");
static_assert(sizeof(WORD) == 2, "WORD is 16 bits");
static_assert(sizeof(DWORD) == 4, "DWORD is 32 bits");
static_assert(sizeof(LONG) == 4, "LONG is 32 bits");
static_assert(sizeof(UINT) == 4, "UINT is 32 bits");
static_assert(sizeof(BOOL) == 4, "BOOL is 32 bits");
static_assert(sizeof(INT_PTR) == sizeof(void*), "INT_PTR holds a pointer");
static_assert(sizeof(DWORD_PTR) == sizeof(void*), "DWORD_PTR holds a pointer");
static_assert(sizeof(POINT) == 8 && sizeof(SIZE) == 8 && sizeof(RECT) == 16, "Win32 struct layout");
