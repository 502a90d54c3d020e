// One file under any of its names: short (8.3) names of the file and of its folder, other case, relative
// spellings; and names of files that do not exist yet, compared by their folder and file name. A document
// given any of those names goes by the file's long name.
#include "classlib/win/FileIdentity.h"

#include "classlib/core/Document.h"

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
        // The temporary folder's own long name, should the system give it in short.
        char longTemp[MAX_PATH];
        const DWORD length = ::GetLongPathNameA(temp, longTemp, MAX_PATH);
        folder = std::string(length > 0 && length < MAX_PATH ? longTemp : temp) + "corvane identity long folder";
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

TEST_F(FileIdentity, ADocumentGivenAShortNameGoesByTheLongNameOfTheFileAndItsFolder)
{
    const std::string shortAlpha = ShortPath(Alpha()), shortFolder = ShortPath(folder);
    ASSERT_FALSE(shortAlpha.empty());
    if (shortAlpha == Alpha())
        GTEST_SKIP() << "this volume gives no short names";
    char current[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, current);
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.c_str()));
    const std::string shortOther = ShortPath(Other());
    ASSERT_NE(Other(), shortOther);
    struct Case {
        std::string given, path, title;
    } cases[] = {
        {shortAlpha, Alpha(), "alpha document long name"},
        {shortFolder + "\\alpha document long name.cvn", Alpha(), "alpha document long name"},
        {shortFolder + "\\sub\\..\\" + shortAlpha.substr(shortAlpha.rfind('\\') + 1), Alpha(),
         "alpha document long name"},
        // A long name given as it is, also a relative one, is the name the document takes.
        {Alpha(), Alpha(), "alpha document long name"},
        {"alpha document long name.cvn", Alpha(), "alpha document long name"},
        {Upper(Alpha()), Upper(Alpha()), "ALPHA DOCUMENT LONG NAME"},
        // No file by the name yet (Save As to a new name): its folder is spelled long, the name as given.
        {shortFolder + "\\New Vehicle FILE.cvn", folder + "\\New Vehicle FILE.cvn", "New Vehicle FILE"},
        {shortOther + "\\ALPHA~1.CVN", Other() + "\\ALPHA~1.CVN", "ALPHA~1"},
        // Names the system cannot expand stay as they were given.
        {"C:\\no such folder\\ALPHA~1.CVN", "C:\\no such folder\\ALPHA~1.CVN", "ALPHA~1"},
        {shortFolder + "\\NOSUCH~1\\a.cvn", shortFolder + "\\NOSUCH~1\\a.cvn", "a"},
    };
    for (const Case& c : cases) {
        CDocument doc;
        doc.SetPathName(c.given.c_str(), FALSE);
        EXPECT_EQ(c.path, std::string(doc.GetPathName())) << c.given;
        EXPECT_EQ(0u, std::string(doc.GetTitle()).rfind(c.title, 0)) << c.given << " titled " << (LPCSTR)doc.GetTitle();
    }
    ::SetCurrentDirectoryA(current);
}

}  // namespace
