// Debug assertions, VERIFY, ASSERT_VALID and trace output.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// m_bValid starts true so the first ASSERT_VALID passes; setting it to false makes the ASSERT
// inside AssertValid fail.
class CCheckedObject : public CObject {
 public:
  bool m_bValid = true;
  // This is mutable because AssertValid is const but still counts each call, which lets a test see
  // that ASSERT_VALID reached the object's own check.
  mutable int m_nChecks = 0;
  void AssertValid() const override {
    ++m_nChecks;
    ASSERT(m_bValid);
  }
};

std::string g_lastFile;
int g_nLastLine = 0;
std::string g_lastExpression;
// Stores the file, line and expression of the last failed assertion in the globals above and
// returns normally, so execution goes on after the ASSERT.
void RecordingHook(LPCSTR lpszFileName, int nLine, LPCSTR lpszExpression) {
  g_lastFile = lpszFileName;
  g_nLastLine = nLine;
  g_lastExpression = lpszExpression;
}

TEST(DebugTest, FailedAssertionReachesTheHookWithFileLineAndExpression) {
  CAssertHookScope scope(RecordingHook);
  long nBefore = AfxGetAssertFailureCount();
  // This must stay on the line just before the ASSERT: __LINE__ + 1 is the line the hook should
  // report.
  int nLine = __LINE__ + 1;
  ASSERT(1 + 1 == 3);
  EXPECT_NE(g_lastFile.find("debug_test.cpp"), std::string::npos);
  EXPECT_EQ(g_nLastLine, nLine);
  EXPECT_EQ(g_lastExpression, "1 + 1 == 3");
  EXPECT_EQ(AfxGetAssertFailureCount(), nBefore + 1);
  // A passing assertion must not reach the hook or raise the failure count.
  ASSERT(true);
  EXPECT_EQ(AfxGetAssertFailureCount(), nBefore + 1);
}

// No CAssertHookScope is set here, so this relies on the hook in effect for the tests throwing
// CAssertionFailure.
TEST(DebugTest, ThrowingHookMakesAssertionsCatchable) {
  try {
    ASSERT(false);
    // This is reached only if ASSERT returned instead of throwing.
    FAIL() << "no assertion";
  } catch (const CAssertionFailure& failure) {
    EXPECT_EQ(failure.m_strExpression, "false");
    EXPECT_GT(failure.m_nLine, 0);
    EXPECT_NE(std::string(failure.what()).find("debug_test.cpp"), std::string::npos);
  }
}

TEST(DebugTest, HookScopeRestoresThePreviousHook) {
  AFX_ASSERT_HOOK pfnBefore = AfxGetAssertHook();
  {
    CAssertHookScope scope(RecordingHook);
    EXPECT_EQ(AfxGetAssertHook(), &RecordingHook);
  }
  EXPECT_EQ(AfxGetAssertHook(), pfnBefore);
}

TEST(DebugTest, DefaultHookReportsAndGoesOn) {
  // A NULL hook selects the default report, which writes to stderr and to the trace sink and then
  // continues.
  CAssertHookScope scope(NULL);
  CTraceCapture trace;
  testing::internal::CaptureStderr();
  ASSERT(2 < 1);
  std::string strErr = testing::internal::GetCapturedStderr();
  EXPECT_NE(strErr.find("Debug assertion failed"), std::string::npos);
  EXPECT_NE(strErr.find("2 < 1"), std::string::npos);
  EXPECT_NE(trace.Text().find("2 < 1"), std::string::npos);
}

TEST(DebugTest, VerifyEvaluatesItsExpressionOnce) {
  int nCalls = 0;
  // The expression has a side effect, so the count shows it runs exactly once whether VERIFY
  // passes or fails.
  VERIFY(++nCalls == 1);
  EXPECT_EQ(nCalls, 1);
  EXPECT_THROW(VERIFY(++nCalls == 5), CAssertionFailure);
  EXPECT_EQ(nCalls, 2);
}

TEST(DebugTest, AssertValidChecksNullAndTheObjectsOwnTest) {
  CCheckedObject object;
  ASSERT_VALID(&object);
  EXPECT_EQ(object.m_nChecks, 1);
  object.m_bValid = false;
  EXPECT_THROW(ASSERT_VALID(&object), CAssertionFailure);
  CCheckedObject* pNull = NULL;
  // A null pointer fails ASSERT_VALID before any AssertValid could be called.
  EXPECT_THROW(ASSERT_VALID(pNull), CAssertionFailure);
}

TEST(DebugTest, TraceGoesToTheInstalledSink) {
  CTraceCapture trace;
  TRACE("Warning: %d bars, %s.\n", 3, "docked");
  TRACE0("plain\n");
  TRACE1("one %d\n", 1);
  TRACE2("two %d %s\n", 2, "b");
  TRACE3("three %d %d %d\n", 1, 2, 3);
  EXPECT_EQ(trace.Text(), "Warning: 3 bars, docked.\nplain\none 1\ntwo 2 b\nthree 1 2 3\n");
  trace.Clear();
  // A percent sign in TRACE0 text is not a conversion.
  TRACE0("100%s\n");
  EXPECT_EQ(trace.Text(), "100%s\n");
}

TEST(DebugTest, NestedCapturesRestoreTheOuterSink) {
  CTraceCapture outer;
  {
    CTraceCapture inner;
    TRACE("inner\n");
    EXPECT_EQ(inner.Text(), "inner\n");
  }
  TRACE("outer\n");
  EXPECT_EQ(outer.Text(), "outer\n");
}

TEST(DebugTest, DumpWritesToTheTraceOutput) {
  CTraceCapture trace;
  CStringList list;
  afxDump << "count " << 3 << " " << CString("text") << "\n";
  // Streaming an object pointer dumps it, and the output names its class.
  afxDump << &list;
  EXPECT_NE(trace.Text().find("count 3 text\n"), std::string::npos);
  EXPECT_NE(trace.Text().find("CStringList"), std::string::npos);
}

}  // namespace
