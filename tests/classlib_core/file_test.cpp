// CFile, CStdioFile and CMemFile: open modes, errors, positions, status, renaming and removing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestSupport.h"

using classlib_test::Bytes;
using classlib_test::ReadAll;
using classlib_test::TempDir;
using classlib_test::WriteAll;

namespace {

// The cause of the CFileException that fn raises, or -1 when it raises none.
template <class FN>
int FileCause(FN fn) {
  // Only a CFileException* is caught; it is deleted and its cause returned. Any other exception
  // passes through, and a normal return gives -1.
  try {
    fn();
  } catch (CFileException* e) {
    int nCause = e->m_cause;
    e->Delete();
    return nCause;
  }
  return -1;
}

TEST(FileTest, WritesReadsSeeksAndMeasures) {
  TempDir dir;
  std::string path = dir.Path("data.bin");
  CFile file;
  // modeCreate with modeReadWrite starts an empty file that can be both written and read back.
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeReadWrite));
  EXPECT_EQ(file.GetLength(), 0u);
  file.Write("0123456789", 10);
  EXPECT_EQ(file.GetPosition(), 10u);
  EXPECT_EQ(file.GetLength(), 10u);
  EXPECT_EQ(file.Seek(2, CFile::begin), 2);
  char sz[8] = {0};
  EXPECT_EQ(file.Read(sz, 3), 3u);
  EXPECT_STREQ(sz, "234");
  // From a length of 10, seeking -2 from the end gives 8; then -3 from the current position gives
  // 5.
  EXPECT_EQ(file.Seek(-2, CFile::end), 8);
  EXPECT_EQ(file.Seek(-3, CFile::current), 5);
  // Five bytes remain from position 5 to the end at 10, so asking for 8 returns 5.
  EXPECT_EQ(file.Read(sz, 8), 5u);  // fewer at the end
  EXPECT_EQ(file.Read(sz, 8), 0u);
  EXPECT_EQ(file.SeekToEnd(), 10u);
  file.SeekToBegin();
  EXPECT_EQ(file.GetPosition(), 0u);
  // Truncates to four bytes, which is why the file later reads as '0' to '3'.
  file.SetLength(4);
  EXPECT_EQ(file.GetLength(), 4u);
  // Seeking before the start throws badSeek instead of clamping the position.
  EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
  file.Close();
  // Close resets the handle to hFileNull.
  EXPECT_EQ(file.m_hFile, (UINT)CFile::hFileNull);
  EXPECT_EQ(ReadAll(path), Bytes({'0', '1', '2', '3'}));
}

TEST(FileTest, KnowsItsPathNameAndTitle) {
  TempDir dir;
  std::string path = dir.Path("Vehicle.Setup.cvn");
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
  EXPECT_STREQ(file.GetFileName(), "Vehicle.Setup.cvn");
  // Only the last extension is dropped: "Vehicle.Setup.cvn" gives the title "Vehicle.Setup".
  EXPECT_STREQ(file.GetFileTitle(), "Vehicle.Setup");
  CString strPath = file.GetFilePath();
  // The full path ends with the 17-character file name and has a folder part before it.
  EXPECT_EQ(strPath.Right(17), "Vehicle.Setup.cvn");
  EXPECT_GT(strPath.GetLength(), 17);
  // A backslash-separated path is split as well, so the name and title come from after the last
  // backslash.
  file.SetFilePath("C:\\Data\\track.tk");
  EXPECT_STREQ(file.GetFileName(), "track.tk");
  EXPECT_STREQ(file.GetFileTitle(), "track");
}

TEST(FileTest, CreateTruncatesUnlessToldNotTo) {
  TempDir dir;
  std::string path = dir.Path("keep.bin");
  WriteAll(path, Bytes({1, 2, 3, 4}));
  {
    // modeNoTruncate keeps the 4 existing bytes and the position starts at 0, so the write
    // replaces the first byte with 9.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    EXPECT_EQ(file.GetLength(), 4u);
    file.Write("\x09", 1);  // at the start: the file is not appended to
  }
  EXPECT_EQ(ReadAll(path), Bytes({9, 2, 3, 4}));
  {
    // Without modeCreate an existing file keeps its contents; seeking to the end makes the next
    // write append.
    CFile file(path.c_str(), CFile::modeWrite);  // an existing file, not truncated
    file.Seek(0, CFile::end);
    file.Write("\x05", 1);
  }
  EXPECT_EQ(ReadAll(path), Bytes({9, 2, 3, 4, 5}));
  { CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite); }
  EXPECT_TRUE(ReadAll(path).empty());
  // A file created without modeNoTruncate may not exist yet either.
  std::string fresh = dir.Path("fresh.bin");
  { CFile file(fresh.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite); }
  CFileStatus status;
  EXPECT_TRUE(CFile::GetStatus(fresh.c_str(), status));
}

TEST(FileTest, OpenErrorsComeBackAsFalseWithTheCause) {
  TempDir dir;
  // Each case gives a path, open flags and the expected cause; -2 marks the missing-folder case,
  // where either of two causes is accepted.
  struct Case {
    std::string path;
    UINT nFlags;
    int nCause;
  } cases[] = {
      {dir.Path("missing.bin"), CFile::modeRead, CFileException::fileNotFound},
      {dir.Path("missing.bin"), CFile::modeWrite, CFileException::fileNotFound},
      {dir.Path("no-such-folder/x.bin"), CFile::modeCreate | CFile::modeWrite, -2},
      {dir.Path(""), CFile::modeRead, CFileException::accessDenied},
      {"", CFile::modeRead, CFileException::badPath},
  };
  for (const Case& c : cases) {
    CFile file;
    CFileException e;
    EXPECT_FALSE(file.Open(c.path.c_str(), c.nFlags, &e)) << c.path;
    if (c.nCause == -2) {
      // A missing folder: "not found" on the host, "bad path" on Windows.
      EXPECT_TRUE(e.m_cause == CFileException::fileNotFound || e.m_cause == CFileException::badPath) << e.m_cause;
    } else {
      EXPECT_EQ(e.m_cause, c.nCause) << c.path;
    }
    // The exception keeps the path it failed on, even though the open only returned FALSE.
    EXPECT_STREQ(e.m_strFileName, c.path.c_str());
    EXPECT_FALSE(file.IsOpen());
    // Without an exception object the answer is the same.
    EXPECT_FALSE(file.Open(c.path.c_str(), c.nFlags));
  }
}

TEST(FileTest, ThrowingConstructorRaisesTheCauseAndName) {
  TempDir dir;
  std::string path = dir.Path("absent.dat");
  try {
    // The opening constructor reports failure by throwing a CFileException pointer, which the
    // catch must delete.
    CFile file(path.c_str(), CFile::modeRead);
    FAIL() << "no exception";
  } catch (CFileException* e) {
    EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
    EXPECT_STREQ(e->m_strFileName, path.c_str());
    EXPECT_NE(e->m_lOsError, 0);
    char szMessage[512];
    EXPECT_TRUE(e->GetErrorMessage(szMessage, sizeof(szMessage)));
    // The check only requires the message to contain this text.
    EXPECT_NE(std::string(szMessage).find("absent.dat was not found."), std::string::npos);
    e->Delete();
  }
}

TEST(FileTest, SetStatusMarksAFileReadOnlyAndBack) {
  TempDir dir;
  std::string path = dir.Path("locked.bin");
  WriteAll(path, Bytes({1}));
  CFileStatus status;
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
  status.m_attribute |= CFile::readOnly;
  status.m_mtime = CTime(0);
  CFile::SetStatus(path.c_str(), status);
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
  EXPECT_TRUE(status.m_attribute & CFile::readOnly);
  // Clearing the bit and applying the status again makes the file writable again.
  status.m_attribute &= ~CFile::readOnly;
  CFile::SetStatus(path.c_str(), status);
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
  EXPECT_FALSE(status.m_attribute & CFile::readOnly);
}

TEST(FileTest, StatusDescribesFilesAndFolders) {
  TempDir dir;
  std::string path = dir.Path("status.bin");
  WriteAll(path, std::vector<BYTE>(1234, 7));
  CFileStatus status;
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
  EXPECT_EQ(status.m_size, 1234);
  EXPECT_FALSE(status.m_attribute & CFile::directory);
  EXPECT_FALSE(status.m_attribute & CFile::readOnly);
  EXPECT_NE(std::string(status.m_szFullName).find("status.bin"), std::string::npos);
  CTime now = CTime::GetCurrentTime();
  // The modification time may differ from now by up to 120 seconds either way.
  EXPECT_LE((now - status.m_mtime).GetTotalSeconds(), 120);
  EXPECT_GE((now - status.m_mtime).GetTotalSeconds(), -120);
  EXPECT_NE(status.m_ctime.GetTime(), 0);
  EXPECT_NE(status.m_atime.GetTime(), 0);

  // A folder is queried both with and without a trailing "." and either form may succeed; it must
  // carry the directory attribute.
  ASSERT_TRUE(CFile::GetStatus(dir.Path("").c_str(), status) || CFile::GetStatus(dir.Path(".").c_str(), status));
  EXPECT_TRUE(status.m_attribute & CFile::directory);
  // A missing path gives FALSE rather than an exception.
  EXPECT_FALSE(CFile::GetStatus(dir.Path("nothing.here").c_str(), status));

  CFile file(path.c_str(), CFile::modeReadWrite);
  file.SeekToEnd();
  file.Write("abc", 3);
  // GetStatus on the open file sees 1234 + 3 = 1237 bytes, so the write has reached the file by
  // then.
  ASSERT_TRUE(file.GetStatus(status));
  EXPECT_EQ(status.m_size, 1237);
}

TEST(FileTest, SetStatusChangesTheModificationTime) {
  TempDir dir;
  std::string path = dir.Path("dated.bin");
  WriteAll(path, Bytes({1, 2}));
  CFileStatus status;
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
  status.m_mtime = CTime(2001, 5, 6, 7, 8, 10);
  CFile::SetStatus(path.c_str(), status);
  CFileStatus after;
  ASSERT_TRUE(CFile::GetStatus(path.c_str(), after));
  // A whole-second time set through SetStatus reads back unchanged.
  EXPECT_EQ(after.m_mtime, CTime(2001, 5, 6, 7, 8, 10));
}

TEST(FileTest, RenameAndRemoveReportFailuresByException) {
  TempDir dir;
  std::string a = dir.Path("a.txt"), b = dir.Path("b.txt"), c = dir.Path("c.txt");
  WriteAll(a, Bytes({'a'}));
  WriteAll(c, Bytes({'c'}));
  CFile::Rename(a.c_str(), b.c_str());
  CFileStatus status;
  EXPECT_FALSE(CFile::GetStatus(a.c_str(), status));
  EXPECT_EQ(ReadAll(b), Bytes({'a'}));
  // An existing target is not replaced.
  EXPECT_EQ(FileCause([&] { CFile::Rename(b.c_str(), c.c_str()); }), CFileException::accessDenied);
  EXPECT_EQ(ReadAll(c), Bytes({'c'}));
  // Renaming a missing source throws fileNotFound.
  EXPECT_EQ(FileCause([&] { CFile::Rename(a.c_str(), dir.Path("d.txt").c_str()); }), CFileException::fileNotFound);
  CFile::Remove(b.c_str());
  EXPECT_FALSE(CFile::GetStatus(b.c_str(), status));
  // Removing the same file a second time throws fileNotFound.
  EXPECT_EQ(FileCause([&] { CFile::Remove(b.c_str()); }), CFileException::fileNotFound);
  // A folder is not removed as a file.
  std::string folder = dir.Path("sub");
  std::filesystem::create_directory(folder);
  // A folder gives accessDenied and stays in place.
  EXPECT_EQ(FileCause([&] { CFile::Remove(folder.c_str()); }), CFileException::accessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(FileTest, CloseAndAbortEndTheFile) {
  TempDir dir;
  std::string path = dir.Path("close.bin");
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
  file.Write("xy", 2);
  // Abort closes without throwing, and the two bytes written before it stay in the file.
  file.Abort();
  EXPECT_FALSE(file.IsOpen());
  file.Abort();  // twice is harmless
  // Close on an already closed file does not throw here.
  file.Close();
  EXPECT_EQ(ReadAll(path), Bytes({'x', 'y'}));
  // The object can be opened again.
  EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead));
  // The duplicate starts at position 0 here and is deleted separately; the original stays usable
  // afterwards.
  CFile* pCopy = file.Duplicate();
  char ch = 0;
  EXPECT_EQ(pCopy->Read(&ch, 1), 1u);
  EXPECT_EQ(ch, 'x');
  delete pCopy;
  EXPECT_EQ(file.GetLength(), 2u);
}

TEST(StdioFileTest, ReadsLinesWithoutTheirEnds) {
  TempDir dir;
  std::string path = dir.Path("lines.txt");
  std::string longLine(300, 'L');
  // The text covers a LF end, a CRLF end, an empty line, a 300-character line and a last line
  // without an end.
  std::string text = "first\nsecond\r\n\n" + longLine + "\nlast";
  WriteAll(path, std::vector<BYTE>(text.begin(), text.end()));
  CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_STREQ(line, "first");
  ASSERT_TRUE(file.ReadString(line));
  // The carriage return of "\r\n" is dropped along with the newline.
  EXPECT_STREQ(line, "second");
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_STREQ(line, "");
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(std::string((LPCSTR)line), longLine);
  ASSERT_TRUE(file.ReadString(line));  // the last line has no line end
  EXPECT_STREQ(line, "last");
  EXPECT_FALSE(file.ReadString(line));
  // At the end of the file ReadString returns FALSE and leaves the line empty.
  EXPECT_STREQ(line, "");
}

TEST(StdioFileTest, ALastLineFillingTheReadPieceIsNotLost) {
  TempDir dir;
  // Each file is one line of this length with no line end; it must come back whole in one call,
  // and the next call must find the end.
  for (size_t nLength : {127u, 128u, 255u, 256u, 257u}) {
    std::string path = dir.Path("edge" + std::to_string(nLength) + ".txt");
    std::string text(nLength, 'e');
    WriteAll(path, std::vector<BYTE>(text.begin(), text.end()));
    CStdioFile file(path.c_str(), CFile::modeRead);
    CString line;
    ASSERT_TRUE(file.ReadString(line)) << nLength;
    EXPECT_EQ(line.GetLength(), (int)nLength);
    EXPECT_FALSE(file.ReadString(line));
  }
}

TEST(StdioFileTest, WritesTextAndReadsItBack) {
  TempDir dir;
  std::string path = dir.Path("out.txt");
  {
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    // In text mode "\n" is written as "\r\n" on Windows only, as the expectations below show.
    file.WriteString("4.10\n");
    file.WriteString("value\n");
    file.Write("raw", 3);
    file.Close();
  }
  std::vector<BYTE> bytes = ReadAll(path);
  std::string text(bytes.begin(), bytes.end());
#ifdef _WIN32
  EXPECT_EQ(text, "4.10\r\nvalue\r\nraw");
#else
  EXPECT_EQ(text, "4.10\nvalue\nraw");
#endif
  CStdioFile file(path.c_str(), CFile::modeRead);
  char sz[16];
  // The char-buffer overload keeps the newline, unlike the CString overload.
  ASSERT_NE(file.ReadString(sz, sizeof(sz)), nullptr);
  EXPECT_STREQ(sz, "4.10\n");
  // A limit of 4 reads at most 3 characters plus the terminator, giving "val"; the rest of the
  // line stays for the next read.
  ASSERT_NE(file.ReadString(sz, 4), nullptr);
  EXPECT_STREQ(sz, "val");
  CString rest;
  EXPECT_TRUE(file.ReadString(rest));
  EXPECT_STREQ(rest, "ue");
  EXPECT_TRUE(file.ReadString(rest));
  EXPECT_STREQ(rest, "raw");
  // At the end of the file the buffer overload returns nullptr.
  EXPECT_EQ(file.ReadString(sz, sizeof(sz)), nullptr);
}

TEST(StdioFileTest, BinaryModeKeepsBytesAndSeeks) {
  TempDir dir;
  std::string path = dir.Path("bin.dat");
  // typeBinary keeps "\r\n" as two bytes, so seeking to 1 and reading 3 gives "\r\nb" and ends at
  // position 4.
  CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
  file.Write("a\r\nb", 4);
  EXPECT_EQ(file.GetLength(), 4u);
  EXPECT_EQ(file.Seek(1, CFile::begin), 1);
  char sz[4] = {0};
  EXPECT_EQ(file.Read(sz, 3), 3u);
  EXPECT_STREQ(sz, "\r\nb");
  EXPECT_EQ(file.GetPosition(), 4u);
  file.Close();
  EXPECT_EQ(ReadAll(path), Bytes({'a', '\r', '\n', 'b'}));
}

TEST(StdioFileTest, OpenFailureIsReportedLikeCFile) {
  TempDir dir;
  CStdioFile file;
  CFileException e;
  EXPECT_FALSE(file.Open(dir.Path("none.txt").c_str(), CFile::modeRead, &e));
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  // After a failed open no stream is kept.
  EXPECT_EQ(file.m_pStream, nullptr);
}

TEST(MemFileTest, GrowsAsItIsWritten) {
  CMemFile file(16);
  EXPECT_EQ(file.GetLength(), 0u);
  std::vector<BYTE> data(100);
  for (size_t i = 0; i < data.size(); ++i) data[i] = (BYTE)i;
  // 100 bytes are more than the 16 passed to the constructor, and the file grows to hold them all.
  file.Write(data.data(), 100);
  EXPECT_EQ(file.GetLength(), 100u);
  EXPECT_EQ(file.GetPosition(), 100u);
  file.Seek(10, CFile::begin);
  BYTE b[5];
  EXPECT_EQ(file.Read(b, 5), 5u);
  EXPECT_EQ(b[0], 10);
  EXPECT_EQ(b[4], 14);
  // One byte before the end is position 99, so only that byte, value 99, can be read.
  file.Seek(-1, CFile::end);
  EXPECT_EQ(file.Read(b, 5), 1u);
  EXPECT_EQ(b[0], 99);
  EXPECT_EQ(file.Read(b, 5), 0u);
  // Writing past the end leaves zeros between.
  file.Seek(110, CFile::begin);
  file.Write("\xAA", 1);
  EXPECT_EQ(file.GetLength(), 111u);
  file.Seek(100, CFile::begin);
  BYTE gap[11];
  EXPECT_EQ(file.Read(gap, 11), 11u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(gap[i], 0) << i;
  EXPECT_EQ(gap[10], 0xAA);
  EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
  // The position was 101 after reading the gap, so cutting the length to 3 also moves the position
  // to 3.
  file.SetLength(3);
  EXPECT_EQ(file.GetLength(), 3u);
  EXPECT_EQ(file.GetPosition(), 3u);
  // Detach hands the buffer to the caller, who frees it with free(), and leaves the file empty.
  BYTE* pDetached = file.Detach();
  ASSERT_NE(pDetached, nullptr);
  EXPECT_EQ(pDetached[2], 2);
  free(pDetached);
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFileTest, AttachedFixedBufferDoesNotGrow) {
  BYTE buffer[4] = {1, 2, 3, 4};
  // The file works directly on the caller's array, so writes show up in buffer.
  CMemFile file(buffer, sizeof(buffer));
  EXPECT_EQ(file.GetLength(), 4u);
  BYTE b[4];
  EXPECT_EQ(file.Read(b, 4), 4u);
  EXPECT_EQ(b[3], 4);
  file.SeekToBegin();
  file.Write("\x09", 1);
  EXPECT_EQ(buffer[0], 9);
  file.SeekToEnd();
  // At the end of a fixed buffer a write cannot grow it; it throws a CMemoryException pointer and
  // the length stays at 4.
  try {
    file.Write("x", 1);
    FAIL() << "a fixed buffer grew";
  } catch (CMemoryException* e) {
    e->Delete();
  }
  EXPECT_EQ(file.GetLength(), 4u);
  CFileException e;
  // A memory file cannot open a named file, so Open returns FALSE.
  EXPECT_FALSE(file.Open("name", CFile::modeRead, &e));
}

}  // namespace
