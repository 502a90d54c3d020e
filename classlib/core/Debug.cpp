// Debug assertions, trace output and the dump context.
#include "Debug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "CObject.h"
#include "CString.h"

namespace {

// The hook is atomic so it can be swapped while other threads assert; NULL selects
// AfxDefaultAssertHook.
std::atomic<AFX_ASSERT_HOOK> g_pfnAssertHook{NULL};
std::atomic<long> g_nAssertFailures{0};

// One mutex guards both the sink and its context, so a reader never pairs one caller's sink with
// another caller's context.
std::mutex g_traceMutex;
AFX_TRACE_SINK g_pfnTraceSink = NULL;
void* g_pTraceContext = NULL;

std::string Describe(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression) {
  char szText[1024];
  // The text looks like "Debug assertion failed: a.cpp(12): n > 0". With no expression the ": " is
  // dropped, and snprintf cuts anything past 1023 characters.
  snprintf(szText, sizeof(szText), "Debug assertion failed: %s(%d)%s%s", lpszFileName ? lpszFileName : "?", nLine,
           lpszExpression ? ": " : "", lpszExpression ? lpszExpression : "");
  return szText;
}

}  // namespace

AFX_ASSERT_HOOK AfxSetAssertHook(AFX_ASSERT_HOOK pfnHook) { return g_pfnAssertHook.exchange(pfnHook); }

AFX_ASSERT_HOOK AfxGetAssertHook() { return g_pfnAssertHook.load(); }

long AfxGetAssertFailureCount() { return g_nAssertFailures.load(); }

void AfxDefaultAssertHook(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression) {
  std::string strText = Describe(lpszFileName, nLine, lpszExpression) + "\n";
  AfxTraceText(strText.c_str());
  fputs(strText.c_str(), stderr);
  fflush(stderr);
}

BOOL AfxAssertFailedLine(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression) {
  // The count is raised before the hook runs, so a hook that throws, such as
  // AfxThrowingAssertHook, is still counted. The function always returns FALSE.
  ++g_nAssertFailures;
  AFX_ASSERT_HOOK pfnHook = g_pfnAssertHook.load();
  (pfnHook != NULL ? pfnHook : AfxDefaultAssertHook)(lpszFileName, nLine, lpszExpression);
  return FALSE;
}

CAssertionFailure::CAssertionFailure(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression)
    : std::logic_error(Describe(lpszFileName, nLine, lpszExpression)),
      m_strFile(lpszFileName ? lpszFileName : ""),
      m_nLine(nLine),
      m_strExpression(lpszExpression ? lpszExpression : "") {}

void AfxThrowingAssertHook(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression) {
  throw CAssertionFailure(lpszFileName, nLine, lpszExpression);
}

void AfxTraceText(LPCSTR lpszText) {
  if (lpszText == NULL) return;
  AFX_TRACE_SINK pfnSink;
  void* pContext;
  {
    std::lock_guard<std::mutex> lock(g_traceMutex);
    pfnSink = g_pfnTraceSink;
    pContext = g_pTraceContext;
  }
  // The sink is called outside the lock. A sink that traces again or replaces the sink therefore
  // does not deadlock on the non-recursive mutex.
  if (pfnSink != NULL) {
    pfnSink(lpszText, pContext);
  } else {
    AfxOutputDebugString(lpszText);
  }
}

void AfxTrace(LPCSTR lpszFormat, ...) {
  if (lpszFormat == NULL) return;
  CString strText;
  va_list args;
  va_start(args, lpszFormat);
  // The whole message is formatted first, so the sink receives it in a single call.
  strText.FormatV(lpszFormat, args);
  va_end(args);
  AfxTraceText(strText);
}

void AfxSetTraceSink(AFX_TRACE_SINK pfnSink, void* pContext) {
  std::lock_guard<std::mutex> lock(g_traceMutex);
  g_pfnTraceSink = pfnSink;
  g_pTraceContext = pContext;
}

void AfxGetTraceSink(AFX_TRACE_SINK* ppfnSink, void** ppContext) {
  std::lock_guard<std::mutex> lock(g_traceMutex);
  if (ppfnSink != NULL) *ppfnSink = g_pfnTraceSink;
  if (ppContext != NULL) *ppContext = g_pTraceContext;
}

CTraceCapture::CTraceCapture() {
  // The previous sink is saved and restored by the destructor. Nested captures must be destroyed
  // in the reverse order of construction, or a stale capture becomes the sink again.
  AfxGetTraceSink(&m_pfnOldSink, &m_pOldContext);
  AfxSetTraceSink(&CTraceCapture::Sink, this);
}

CTraceCapture::~CTraceCapture() { AfxSetTraceSink(m_pfnOldSink, m_pOldContext); }

// The context is the capture registered as this in the constructor; text is appended as it
// arrives.
void CTraceCapture::Sink(LPCSTR lpszText, void* pContext) { static_cast<CTraceCapture*>(pContext)->m_strText += lpszText; }

BOOL AfxIsValidAddress(const void* lp, UINT_PTR nBytes, BOOL /*bReadWrite*/) {
  // Only NULL is checked, and bReadWrite is ignored: a NULL pointer passes only when zero bytes
  // are asked for.
  return lp != NULL || nBytes == 0;
}

BOOL AfxIsValidString(LPCSTR lpsz, int /*nLength*/) { return lpsz != NULL; }

void AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine) {
  if (pOb == NULL) {
    AfxAssertFailedLine(lpszFileName, nLine, "object pointer is not NULL");
    return;
  }
  pOb->AssertValid();
}

CDumpContext afxDump;

CDumpContext& CDumpContext::operator<<(LPCSTR lpsz) {
  AfxTraceText(lpsz == NULL ? "(NULL)" : lpsz);
  return *this;
}

CDumpContext& CDumpContext::operator<<(const void* lp) {
  char sz[32];
  snprintf(sz, sizeof(sz), "$%p", lp);
  return *this << sz;
}

CDumpContext& CDumpContext::operator<<(const CObject* pOb) {
  // A NULL object prints "NULL", while a NULL string prints "(NULL)".
  if (pOb == NULL) return *this << "NULL";
  pOb->Dump(*this);
  return *this;
}

CDumpContext& CDumpContext::operator<<(const CObject& ob) { return *this << &ob; }

CDumpContext& CDumpContext::operator<<(const CString& str) { return *this << (LPCSTR)str; }

// BYTE and WORD are widened to unsigned int, so they print as decimal numbers rather than
// characters.
CDumpContext& CDumpContext::operator<<(BYTE by) { return *this << (unsigned int)by; }
CDumpContext& CDumpContext::operator<<(WORD w) { return *this << (unsigned int)w; }

CDumpContext& CDumpContext::operator<<(int n) {
  char sz[32];
  snprintf(sz, sizeof(sz), "%d", n);
  return *this << sz;
}

CDumpContext& CDumpContext::operator<<(unsigned int u) {
  char sz[32];
  snprintf(sz, sizeof(sz), "%u", u);
  return *this << sz;
}

CDumpContext& CDumpContext::operator<<(long l) {
  char sz[32];
  snprintf(sz, sizeof(sz), "%ld", l);
  return *this << sz;
}

CDumpContext& CDumpContext::operator<<(unsigned long ul) {
  char sz[32];
  snprintf(sz, sizeof(sz), "%lu", ul);
  return *this << sz;
}

CDumpContext& CDumpContext::operator<<(float f) { return *this << (double)f; }

CDumpContext& CDumpContext::operator<<(double d) {
  char sz[64];
  snprintf(sz, sizeof(sz), "%f", d);
  return *this << sz;
}

CDumpContext& CDumpContext::DumpAsHex(long l) {
  char sz[32];
  // A value of 255 prints as 0x000000FF; a negative value prints in its unsigned form.
  snprintf(sz, sizeof(sz), "0x%08lX", (unsigned long)l);
  return *this << sz;
}

void CDumpContext::HexDump(LPCSTR lpszLine, const BYTE* pby, int nBytes, int nWidth) {
  // Each row starts with lpszLine and holds up to nWidth bytes. For 20 bytes at width 16 this
  // gives one row of 16 bytes and one of 4, and nBytes <= 0 prints nothing.
  if (nWidth <= 0) nWidth = 16;
  for (int nRow = 0; nRow < nBytes; nRow += nWidth) {
    CString strLine(lpszLine);
    char sz[8];
    for (int i = nRow; i < nBytes && i < nRow + nWidth; ++i) {
      snprintf(sz, sizeof(sz), " %02X", pby[i]);
      strLine += sz;
    }
    strLine += '\n';
    *this << strLine;
  }
}
