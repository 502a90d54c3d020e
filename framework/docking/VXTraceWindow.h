// VXTraceWindow: a debug line describing a window: handle, caption and the framework classes of the
// window and its parents ("<hwnd=0x..., caption='...', winchain='VXTab3D:CFrameWnd'>").
#pragma once

#include "classlib/win/ClassLibWin.h"

#include <ostream>

// The chain stops growing at this many characters and ends with "..." instead.
const int VX_TRACE_CHAIN_MAX = 1024;

// The framework classes of the window and its parents joined by ":" ("???" for a window without an
// object); longer than nMaxChars, it stops at the last whole name and ends with "...".
CString VXWindowChain(HWND hWnd, int nMaxChars = VX_TRACE_CHAIN_MAX);

// The line TraceWindow writes, without writing it. NULL prefix or suffix counts as empty.
CString VXFormatWindowTrace(LPCTSTR lpszPrefix, HWND hWnd, LPCTSTR lpszSuffix);

// Writes the line to the stream, or to the debug trace when there is none.
void TraceWindow(std::ostream* pStream, LPCTSTR lpszPrefix, HWND hWnd, LPCTSTR lpszSuffix);
void TraceWindow(std::ostream* pStream, LPCTSTR lpszPrefix, const CWnd* pWnd, LPCTSTR lpszSuffix);
