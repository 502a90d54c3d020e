// Replacing a file in one step: what a replacement writes reaches the target only when committed, a
// replacement that is given up leaves the target and no temporary file, and nothing but a plain file
// (or none) is ever replaced.
#include "FileReplacement.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using classlib_test::Bytes;
using classlib_test::ReadAll;
using classlib_test::TempDir;
using classlib_test::WriteAll;

namespace {

// Writes `text` through a stream or a CFile of the replacement and closes it; false when anything failed.
bool WriteThrough(CFileReplacement& replacement, bool useCFile, const char* text)
{
  if (useCFile) {
    CFile file;
    if (!replacement.OpenFile(file))
      return false;
    file.Write(text, (UINT)strlen(text));
    return replacement.CloseFile(file) != FALSE;
  }
  FILE* stream = replacement.OpenStream("wb");
  return stream != NULL && fputs(text, stream) >= 0 && replacement.CloseStream(stream);
}

}  // namespace

TEST(FileReplacementTest, TheTargetChangesOnlyWhenAWholeFileIsCommitted) {
  for (bool useCFile : {false, true}) {
    SCOPED_TRACE(useCFile ? "CFile" : "stream");
    TempDir dir;
    const std::string target = dir.Path("target.txt");
    WriteAll(target, Bytes({'o', 'l', 'd'}));
    {
      CFileReplacement given_up(target.c_str());
      ASSERT_TRUE(WriteThrough(given_up, useCFile, "never committed"));
      EXPECT_EQ(Bytes({'o', 'l', 'd'}), ReadAll(target));
    }
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    EXPECT_EQ(Bytes({'o', 'l', 'd'}), ReadAll(target));

    CFileReplacement replacement(target.c_str());
    ASSERT_TRUE(WriteThrough(replacement, useCFile, "new"));
    ASSERT_TRUE(replacement.Commit());
    EXPECT_EQ(Bytes({'n', 'e', 'w'}), ReadAll(target));
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    // A file that was committed is not committed again, nor removed.
    EXPECT_FALSE(replacement.Commit());
    EXPECT_EQ(Bytes({'n', 'e', 'w'}), ReadAll(target));
  }
}

TEST(FileReplacementTest, OnlyAPlainFileOrNoneIsReplacedAndOnlyItsOwnTemporaryFileRemoved) {
  TempDir dir;
  // A folder at the target's name is no file to replace, and no temporary file is made beside it.
  const std::string folder = dir.Path("folder");
  std::filesystem::create_directory(folder);
  {
    CFileReplacement replacement(folder.c_str());
    EXPECT_EQ(NULL, replacement.OpenStream("wb"));
    CFile file;
    EXPECT_FALSE(replacement.OpenFile(file));
    EXPECT_FALSE(replacement.Commit());
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));

  // Something else at the temporary file's name: the replacement fails and leaves it alone.
  const std::string target = dir.Path("blocked.txt");
  std::filesystem::create_directory(target + ".tmp");
  {
    CFileReplacement replacement(target.c_str());
    EXPECT_EQ(NULL, replacement.OpenStream("wb"));
    EXPECT_FALSE(replacement.Commit());
  }
  EXPECT_TRUE(std::filesystem::is_directory(target + ".tmp"));
  EXPECT_FALSE(std::filesystem::exists(target));

#if !defined(_WIN32)
  // A device is never taken for a file: nothing is written beside it, nothing replaces it.
  CFileReplacement device("/dev/null");
  EXPECT_EQ(NULL, device.OpenStream("wb"));
  EXPECT_FALSE(std::filesystem::exists("/dev/null.tmp"));
#endif
}
