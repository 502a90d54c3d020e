// Windows-only parts of the class library core: string resources, file times, sharing and status.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

TEST(PlatformWinTest, LoadsStringsFromTheProgramsResources) {
  CString s;
  // Resource 1001 is in the program's string table and 4242 is not. A failed load leaves the
  // string empty.
  EXPECT_TRUE(s.LoadString(1001));
  EXPECT_STREQ(s, "Loaded from the string table");
  EXPECT_FALSE(s.LoadString(4242));
  EXPECT_TRUE(s.IsEmpty());
  // A MAKEINTRESOURCE pointer given to the constructor is taken as a string resource ID, not as
  // text.
  CString fromId((LPCSTR)MAKEINTRESOURCE(1001));
  EXPECT_STREQ(fromId, "Loaded from the string table");
  CString formatted;
  // The UINT overload loads its format string from resource 1002 and then applies the arguments.
  formatted.Format(1002U, 2, "Ridgeway");
  EXPECT_STREQ(formatted, "2 laps on Ridgeway");
  char szBuffer[8];
  // An 8-byte buffer holds 7 characters plus the terminator, so the text is cut and 7 is returned.
  EXPECT_EQ(AfxLoadString(1001, szBuffer, sizeof(szBuffer)), 7);
  EXPECT_STREQ(szBuffer, "Loaded ");
}

TEST(PlatformWinTest, ConvertsFileAndSystemTimes) {
  CTime time(2024, 2, 29, 13, 45, 10);
  SYSTEMTIME sysTime;
  ASSERT_TRUE(time.GetAsSystemTime(sysTime));
  EXPECT_EQ(sysTime.wYear, 2024);
  EXPECT_EQ(sysTime.wMonth, 2);
  EXPECT_EQ(sysTime.wDay, 29);
  EXPECT_EQ(sysTime.wHour, 13);
  EXPECT_EQ(sysTime.wMinute, 45);
  EXPECT_EQ(sysTime.wSecond, 10);
  // CTime built from a SYSTEMTIME reads the fields as local time and gives back the same moment.
  EXPECT_EQ(CTime(sysTime), time);
  FILETIME localTime, fileTime;
  ASSERT_TRUE(SystemTimeToFileTime(&sysTime, &localTime));
  // The FILETIME constructor takes UTC, so the local file time is converted with
  // LocalFileTimeToFileTime before the comparison.
  ASSERT_TRUE(LocalFileTimeToFileTime(&localTime, &fileTime));
  EXPECT_EQ(CTime(fileTime), time);
  FILETIME zero = {0, 0};
  EXPECT_EQ(CTime(zero).GetTime(), 0);
}

TEST(PlatformWinTest, DefaultShareModeIsExclusive) {
  classlib_test::TempDir dir;
  std::string path = dir.Path("shared.bin");
  // The first open has no share flag, so it holds the file exclusively. The second open fails and
  // reports sharingViolation through e instead of throwing.
  CFile first(path.c_str(), CFile::modeCreate | CFile::modeWrite);
  CFile second;
  CFileException e;
  EXPECT_FALSE(second.Open(path.c_str(), CFile::modeRead, &e));
  EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
  first.Close();
  // With shareDenyNone on both opens, two readers can have the file at once.
  CFile reader(path.c_str(), CFile::modeRead | CFile::shareDenyNone);
  CFile another;
  EXPECT_TRUE(another.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &e));
}

TEST(PlatformWinTest, StatusAcceptsWildcardsAndReportsAttributes) {
  classlib_test::TempDir dir;
  classlib_test::WriteAll(dir.Path("a.txt"), classlib_test::Bytes({1, 2, 3}));
  CFileStatus status;
  // GetStatus accepts a pattern and reports the first match. Only a.txt matches, so the size is 3.
  ASSERT_TRUE(CFile::GetStatus(dir.Path("*.txt").c_str(), status));
  EXPECT_EQ(status.m_size, 3);
  EXPECT_FALSE(status.m_attribute & CFile::directory);
  ASSERT_TRUE(CFile::GetStatus(dir.Path("*.*").c_str(), status));
  EXPECT_TRUE(status.m_attribute & CFile::directory);  // the "." entry comes first
  status.m_attribute = CFile::readOnly;
  status.m_mtime = CTime(0);
  CFile::SetStatus(dir.Path("a.txt").c_str(), status);
  ASSERT_TRUE(CFile::GetStatus(dir.Path("a.txt").c_str(), status));
  EXPECT_TRUE(status.m_attribute & CFile::readOnly);
  // Clearing readOnly again lets the file be deleted, since Windows refuses to delete a read-only
  // file.
  status.m_attribute = CFile::normal;
  CFile::SetStatus(dir.Path("a.txt").c_str(), status);
}

}  // namespace
