// Debug assertions, trace output and the dump context of the class library.
// Assertions are live in every build: a failed one goes to the assertion hook, whose default reports
// the file, line and expression on the trace output and on stderr and lets the program go on.
// A test installs a hook that throws (CAssertHookScope with AfxThrowingAssertHook) to check them.
#pragma once

#include <stdexcept>
#include <string>

#include "Types.h"

class CObject;
class CString;

// Called with the source file, line and expression text of a failed assertion.
typedef void (*AFX_ASSERT_HOOK)(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression);
// Receives every trace text (already formatted). pContext is passed back unchanged.
typedef void (*AFX_TRACE_SINK)(LPCSTR lpszText, void* pContext);

// Installs a hook for failed assertions and returns the previous one; NULL restores the default.
AFX_ASSERT_HOOK AfxSetAssertHook(AFX_ASSERT_HOOK pfnHook);
AFX_ASSERT_HOOK AfxGetAssertHook();
// Reports a failed assertion through the current hook; returns FALSE (no break into a debugger).
BOOL AfxAssertFailedLine(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression = NULL);
// Number of failed assertions reported since the program started.
long AfxGetAssertFailureCount();
// The default hook: trace and stderr, then go on.
void AfxDefaultAssertHook(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression);

// Thrown by AfxThrowingAssertHook, for tests that expect (or forbid) a debug assertion.
class CAssertionFailure : public std::logic_error {
 public:
  CAssertionFailure(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression);
  std::string m_strFile;
  int m_nLine;
  std::string m_strExpression;
};
void AfxThrowingAssertHook(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression);

// Installs an assertion hook for the lifetime of the object.
class CAssertHookScope {
 public:
  explicit CAssertHookScope(AFX_ASSERT_HOOK pfnHook = AfxThrowingAssertHook) : m_pfnOld(AfxSetAssertHook(pfnHook)) {}
  ~CAssertHookScope() { AfxSetAssertHook(m_pfnOld); }
  CAssertHookScope(const CAssertHookScope&) = delete;
  CAssertHookScope& operator=(const CAssertHookScope&) = delete;

 private:
  AFX_ASSERT_HOOK m_pfnOld;
};

// Trace output. The default sink writes to the debugger output on Windows; on the host it writes to
// stderr when the environment variable CORVANE_TRACE is set. A test installs its own sink.
void AfxTrace(LPCSTR lpszFormat, ...)
#if defined(__GNUC__)
    __attribute__((format(gnu_printf, 1, 2)))
#endif
    ;
void AfxTraceText(LPCSTR lpszText);
void AfxSetTraceSink(AFX_TRACE_SINK pfnSink, void* pContext);
void AfxGetTraceSink(AFX_TRACE_SINK* ppfnSink, void** ppContext);
// Writes to the platform's debugger output (the host writes to stderr when CORVANE_TRACE is set).
void AfxOutputDebugString(LPCSTR lpszText);

// Collects trace texts for the lifetime of the object (tests).
class CTraceCapture {
 public:
  CTraceCapture();
  ~CTraceCapture();
  CTraceCapture(const CTraceCapture&) = delete;
  CTraceCapture& operator=(const CTraceCapture&) = delete;
  const std::string& Text() const { return m_strText; }
  void Clear() { m_strText.clear(); }

 private:
  static void Sink(LPCSTR lpszText, void* pContext);
  std::string m_strText;
  AFX_TRACE_SINK m_pfnOldSink;
  void* m_pOldContext;
};

BOOL AfxIsValidAddress(const void* lp, UINT_PTR nBytes, BOOL bReadWrite = TRUE);
BOOL AfxIsValidString(LPCSTR lpsz, int nLength = -1);
void AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine);

#define ASSERT(f)                                                    \
  do {                                                               \
    if (!(f)) ::AfxAssertFailedLine(__FILE__, __LINE__, #f);         \
  } while (0)
#define VERIFY(f) ASSERT(f)
#define ASSERT_VALID(pOb) (::AfxAssertValidObject((pOb), __FILE__, __LINE__))
#define ASSERT_KINDOF(class_name, object) ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define ASSERT_POINTER(p, type) ASSERT(((p) != NULL) && ::AfxIsValidAddress((p), sizeof(type), FALSE))
#define ASSERT_NULL_OR_POINTER(p, type) ASSERT(((p) == NULL) || ::AfxIsValidAddress((p), sizeof(type), FALSE))
#define DEBUG_ONLY(f) (f)
#define TRACE ::AfxTrace
#define TRACE0(sz) ::AfxTrace("%s", sz)
#define TRACE1(sz, p1) ::AfxTrace(sz, p1)
#define TRACE2(sz, p1, p2) ::AfxTrace(sz, p1, p2)
#define TRACE3(sz, p1, p2, p3) ::AfxTrace(sz, p1, p2, p3)
#ifndef DEBUG_NEW
#define DEBUG_NEW new
#endif

// Diagnostic dumps of objects (CObject::Dump); the text goes to the trace output.
class CDumpContext {
 public:
  CDumpContext() = default;
  int GetDepth() const { return m_nDepth; }
  void SetDepth(int nNewDepth) { m_nDepth = nNewDepth; }
  CDumpContext& operator<<(LPCSTR lpsz);
  CDumpContext& operator<<(const void* lp);
  CDumpContext& operator<<(const CObject* pOb);
  CDumpContext& operator<<(const CObject& ob);
  CDumpContext& operator<<(const CString& str);
  CDumpContext& operator<<(BYTE by);
  CDumpContext& operator<<(WORD w);
  CDumpContext& operator<<(int n);
  CDumpContext& operator<<(unsigned int u);
  CDumpContext& operator<<(long l);
  CDumpContext& operator<<(unsigned long ul);
  CDumpContext& operator<<(float f);
  CDumpContext& operator<<(double d);
  CDumpContext& DumpAsHex(long l);
  void HexDump(LPCSTR lpszLine, const BYTE* pby, int nBytes, int nWidth);
  void Flush() {}

 private:
  int m_nDepth = 0;
};

extern CDumpContext afxDump;
