// The class library's exceptions: kinds, messages, the TRY/CATCH macros and ReportError.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace {

std::string MessageOf(CException* e) {
  char szText[256];
  if (!e->GetErrorMessage(szText, sizeof(szText))) return "<none>";
  return szText;
}

int g_nBoxes = 0;
std::string g_boxText;
UINT g_nBoxType = 0;
// Counts calls and keeps the text and type it was given. It returns IDOK so the value ReportError
// passes back can be checked.
int RecordingBox(LPCSTR lpszText, UINT nType, UINT) {
  ++g_nBoxes;
  g_boxText = lpszText;
  g_nBoxType = nType;
  return IDOK;
}

class CTrackedException : public CException {
 public:
  // Counts live instances, so a test can see whether the TRY/CATCH macros deleted a thrown
  // exception.
  static int s_nAlive;
  CTrackedException() { ++s_nAlive; }
  ~CTrackedException() override { --s_nAlive; }
};
int CTrackedException::s_nAlive = 0;

TEST(ExceptionTest, ThrowHelpersRaiseTheirKinds) {
  // Each case pairs a capture-free lambda with the class it must raise; such a lambda converts to
  // the plain function pointer declared here.
  struct Case {
    void (*pfnThrow)();
    CRuntimeClass* pClass;
  } cases[] = {
      {[] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException)},
      {[] { AfxThrowResourceException(); }, RUNTIME_CLASS(CResourceException)},
      {[] { AfxThrowUserException(); }, RUNTIME_CLASS(CUserException)},
      {[] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException)},
      {[] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException)},
      {[] { AfxThrowFileException(CFileException::diskFull, 28, "x.dat"); }, RUNTIME_CLASS(CFileException)},
      {[] { AfxThrowArchiveException(CArchiveException::badSchema, "y.dat"); }, RUNTIME_CLASS(CArchiveException)},
  };
  for (const Case& c : cases) {
    try {
      c.pfnThrow();
      // This is reached only when the thrower returned without throwing.
      ADD_FAILURE() << "nothing thrown for " << c.pClass->m_lpszClassName;
    } catch (CException* e) {
      EXPECT_EQ(e->GetRuntimeClass(), c.pClass);
      EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
      // Every case here is caught as a pointer, so the handler frees it with Delete.
      e->Delete();
    }
  }
}

TEST(ExceptionTest, FileExceptionKeepsCauseErrorAndName) {
  try {
    AfxThrowFileException(CFileException::sharingViolation, 32, "C:\\data\\car.cvn");
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::sharingViolation);
    EXPECT_EQ(e->m_lOsError, 32);
    EXPECT_STREQ(e->m_strFileName, "C:\\data\\car.cvn");
    EXPECT_EQ(MessageOf(e), "A sharing violation occurred while accessing C:\\data\\car.cvn.");
    e->Delete();
  }
}

TEST(ExceptionTest, MessagesNameTheFileOrAnUnnamedOne) {
  CFileException notFound(CFileException::fileNotFound, 2, "track.tk");
  EXPECT_EQ(MessageOf(&notFound), "track.tk was not found.");
  CFileException unnamed(CFileException::accessDenied);
  EXPECT_EQ(MessageOf(&unnamed), "Access to an unnamed file was denied.");
  CFileException leading(CFileException::fileNotFound);
  EXPECT_EQ(MessageOf(&leading), "An unnamed file was not found.");
  // Cause 99 is none of the known causes, so the text falls back to the unknown-error form, still
  // naming the file.
  CFileException odd(99, -1, "f");
  EXPECT_EQ(MessageOf(&odd), "An unknown error occurred while accessing f.");
  CArchiveException schema(CArchiveException::badSchema, "layout.bin");
  EXPECT_EQ(MessageOf(&schema), "layout.bin contains an incorrect schema.");
  CArchiveException eof(CArchiveException::endOfFile, "layout.bin");
  EXPECT_EQ(MessageOf(&eof), "An attempt was made to read past the end of layout.bin.");
  CUserException user;
  EXPECT_EQ(MessageOf(&user), "<none>");
  CMemoryException* pMemory = NULL;
  try {
    AfxThrowMemoryException();
  } catch (CMemoryException* e) {
    // This caught pointer is not deleted; a later test shows the memory exception is shared and
    // not auto-deleted.
    pMemory = e;
  }
  EXPECT_EQ(MessageOf(pMemory), "Out of memory.");
  char szSmall[5];
  // With a 5-byte buffer, 4 characters fit plus the terminator: "track.tk was not found." is cut
  // to "trac", and the call still reports success.
  EXPECT_TRUE(notFound.GetErrorMessage(szSmall, sizeof(szSmall)));
  EXPECT_STREQ(szSmall, "trac");
}

TEST(ExceptionTest, OsErrorsAndErrnoMapToCauses) {
  struct Case {
    LONG lOsError;
    int nCause;
  } osCases[] = {{2, CFileException::fileNotFound},     {3, CFileException::badPath},
                 {4, CFileException::tooManyOpenFiles}, {5, CFileException::accessDenied},
                 {32, CFileException::sharingViolation}, {33, CFileException::lockViolation},
                 {112, CFileException::diskFull},        {38, CFileException::endOfFile},
                 {0, CFileException::none},              {12345, CFileException::generic}};
  // Code 0 maps to none, and an unlisted code such as 12345 falls to generic.
  for (const Case& c : osCases) EXPECT_EQ(CFileException::OsErrorToException(c.lOsError), c.nCause) << c.lOsError;
  EXPECT_EQ(CFileException::ErrnoToException(ENOENT), CFileException::fileNotFound);
  EXPECT_EQ(CFileException::ErrnoToException(EACCES), CFileException::accessDenied);
  EXPECT_EQ(CFileException::ErrnoToException(ENOSPC), CFileException::diskFull);
  EXPECT_EQ(CFileException::ErrnoToException(EMFILE), CFileException::tooManyOpenFiles);
}

TEST(ExceptionTest, CatchMacrosDeleteTheException) {
  ASSERT_EQ(CTrackedException::s_nAlive, 0);
  bool bCaught = false;
  // The exception is thrown as a heap pointer, which is what the CATCH macros expect and delete.
  TRY {
    throw new CTrackedException;
  }
  // This handler's type does not match, so control passes on to AND_CATCH.
  CATCH(CFileException, e) {
    ADD_FAILURE() << "wrong handler";
  }
  AND_CATCH(CTrackedException, e) {
    bCaught = true;
    // The exception is still alive inside the handler; it is deleted only at END_CATCH.
    EXPECT_EQ(CTrackedException::s_nAlive, 1);
  }
  END_CATCH
  EXPECT_TRUE(bCaught);
  // The count is back to zero, so END_CATCH deleted the exception.
  EXPECT_EQ(CTrackedException::s_nAlive, 0);
}

TEST(ExceptionTest, ThrowLastPassesTheExceptionOnAlive) {
  CTrackedException* pOuter = NULL;
  try {
    TRY {
      throw new CTrackedException;
    }
    CATCH_ALL(e) {
      // THROW_LAST rethrows the same pointer without deleting it, so the outer catch owns it and
      // must call Delete.
      THROW_LAST();
    }
    END_CATCH_ALL
  } catch (CTrackedException* e) {
    pOuter = e;
  }
  ASSERT_NE(pOuter, nullptr);
  EXPECT_EQ(CTrackedException::s_nAlive, 1);
  pOuter->Delete();
  EXPECT_EQ(CTrackedException::s_nAlive, 0);
}

TEST(ExceptionTest, TheMemoryExceptionIsStaticAndSurvivesDelete) {
  CMemoryException* pFirst = NULL;
  try {
    AfxThrowMemoryException();
  } catch (CMemoryException* e) {
    pFirst = e;
    // Delete leaves this object alive because its m_bAutoDelete is false, so the next throw hands
    // back the same pointer.
    e->Delete();
  }
  try {
    AfxThrowMemoryException();
  } catch (CMemoryException* e) {
    EXPECT_EQ(e, pFirst);
    EXPECT_FALSE(e->m_bAutoDelete);
  }
}

TEST(ExceptionTest, ReportErrorShowsTheMessage) {
  // The previous box procedure is kept and put back at the end of the test, so other tests do not
  // reach RecordingBox.
  AFX_MESSAGEBOX_PROC pfnOld = AfxSetMessageBoxProc(RecordingBox);
  g_nBoxes = 0;
  CFileException e(CFileException::fileNotFound, 2, "a.tk");
  EXPECT_EQ(e.ReportError(MB_OK | MB_ICONEXCLAMATION), IDOK);
  EXPECT_EQ(g_nBoxes, 1);
  EXPECT_EQ(g_boxText, "a.tk was not found.");
  EXPECT_EQ(g_nBoxType, (UINT)(MB_OK | MB_ICONEXCLAMATION));
  CUserException user;
  user.ReportError();
  // An exception without a message shows this fallback text instead.
  EXPECT_EQ(g_boxText, "No error message is available.");
  AfxSetMessageBoxProc(pfnOld);
}

}  // namespace
