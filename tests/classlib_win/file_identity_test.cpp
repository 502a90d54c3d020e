// One file under any of its names: short (8.3) names of the file and of its folder, other case, relative
// spellings; and names of files that do not exist yet, compared by their folder and file name.
#include "classlib/win/FileIdentity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A folder of the test's own with two files, both with long names, so that the system gives them short ones.
class FileIdentity : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        ASSERT_NE(0u, ::GetTempPathA(MAX_PATH, temp));
        folder = std::string(temp) + "corvane identity long folder";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        ::CreateDirectoryA(Other().c_str(), nullptr);
        for (const std::string& path : {Alpha(), Beta()}) {
            HANDLE hFile = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
            ASSERT_NE(INVALID_HANDLE_VALUE, hFile) << path;
            ::CloseHandle(hFile);
        }
    }
    void TearDown() override
    {
        ::DeleteFileA(Alpha().c_str());
        ::DeleteFileA(Beta().c_str());
        ::RemoveDirectoryA(Other().c_str());
        ::RemoveDirectoryA(folder.c_str());
    }
    std::string Alpha() const { return folder + "\\alpha document long name.cvn"; }
    std::string Beta() const { return folder + "\\beta document long name.cvn"; }
    std::string Other() const { return folder + " other"; }
    static std::string ShortPath(const std::string& path)
    {
        char shortPath[MAX_PATH] = "";
        const DWORD length = ::GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
        return length > 0 && length < MAX_PATH ? std::string(shortPath) : std::string();
    }
    static std::string Upper(std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        return text;
    }

    std::string folder;
};

TEST_F(FileIdentity, NamesOfOneFileAreOneFileAndNamesOfTwoFilesAreTwo)
{
    const std::string shortAlpha = ShortPath(Alpha()), shortFolder = ShortPath(folder);
    ASSERT_FALSE(shortAlpha.empty());
    if (shortAlpha == Alpha())
        GTEST_SKIP() << "this volume gives no short names";
    const std::string newName = "\\new vehicle file.cvn";
    // A relative spelling, from the folder's parent.
    char current[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, current);
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.c_str()));
    struct Case {
        std::string a, b;
        bool same;
    } cases[] = {
        {Alpha(), Alpha(), true},
        {Alpha(), shortAlpha, true},
        {Alpha(), shortFolder + "\\alpha document long name.cvn", true},
        {Alpha(), Upper(Alpha()), true},
        {Alpha(), folder + "\\sub\\..\\alpha document long name.cvn", true},
        {Alpha(), "alpha document long name.cvn", true},
        {Alpha(), Beta(), false},
        {shortAlpha, ShortPath(Beta()), false},
        {Alpha(), folder, false},
        {Alpha(), Other() + "\\alpha document long name.cvn", false},
        // No file by these names yet: the folder and the file name decide.
        {folder + newName, shortFolder + newName, true},
        {folder + newName, Upper(folder + newName), true},
        {folder + newName, folder + "\\another new file.cvn", false},
        {folder + newName, Other() + newName, false},
        {Alpha(), folder + "\\alpha document long name.cvx", false},
        {"C:\\no such folder\\a.cvn", "c:\\NO SUCH FOLDER\\A.CVN", true},
        {"C:\\no such folder\\a.cvn", "C:\\no such folder\\b.cvn", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.same, AfxComparePath(c.a.c_str(), c.b.c_str()) != FALSE) << c.a << " | " << c.b;
        EXPECT_EQ(c.same, AfxComparePath(c.b.c_str(), c.a.c_str()) != FALSE) << c.b << " | " << c.a;
    }
    ::SetCurrentDirectoryA(current);
}

TEST_F(FileIdentity, AFileHeldOpenWithoutSharingIsStillFoundUnderItsShortName)
{
    const std::string shortAlpha = ShortPath(Alpha());
    if (shortAlpha.empty() || shortAlpha == Alpha())
        GTEST_SKIP() << "this volume gives no short names";
    HANDLE hHeld = ::CreateFileA(Alpha().c_str(), GENERIC_READ | GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    EXPECT_TRUE(AfxComparePath(Alpha().c_str(), shortAlpha.c_str()));
    EXPECT_FALSE(AfxComparePath(Beta().c_str(), shortAlpha.c_str()));
    ::CloseHandle(hHeld);
}

}  // namespace
