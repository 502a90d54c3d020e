// File > Save As onto the file of a document that is open in another window, answering Yes when the dialog
// asks whether to replace it: refused with its message, so that two windows never hold one file (the other
// window would go on showing what the file no longer holds, and its next save would overwrite this one's).
// Save As onto the document's own file is a plain save. One file is one file however it is spelled: its
// short (8.3) name, the short name of its folder, or a symbolic link to its folder; and two files whose names
// differ only in case (a Linux folder under Wine) are two. A document opened or saved under a short name goes
// by the file's long name.
#include "ProgramDriver.h"

#include "ImmutableFileUnderWine.h"  // RunUnixCommand, UnixPath: the link is made on the Unix side

#include "MainFrameIds.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace program;

namespace {

// Copies of two fixtures in a folder of the test's own, so that saves never touch the fixtures.
class SaveOntoOpenDocument : public testing::Test {
protected:
    void SetUp() override
    {
        ::CreateDirectoryA(Folder().c_str(), nullptr);
        for (const char* name : {"a.cvn", "b.cvn", "a.cvd", "b.cvd"})
            ::DeleteFileA(InFolder(name).c_str());
        ASSERT_TRUE(::CopyFileA(FixturePath("crx84_loudon.cvn").c_str(), InFolder("a.cvn").c_str(), FALSE));
        ASSERT_TRUE(::CopyFileA(FixturePath("supra97_watkinsglen.cvn").c_str(), InFolder("b.cvn").c_str(), FALSE));
    }
    void TearDown() override
    {
        for (const char* name : {"a.cvn", "b.cvn", "a.cvd", "b.cvd"})
            ::DeleteFileA(InFolder(name).c_str());
        ::RemoveDirectoryA(Folder().c_str());
    }
    static std::string Folder() { return TempPath("corvane_save_onto_open"); }
    static std::string InFolder(const char* name) { return Folder() + "\\" + name; }

    // Save As of the active document through its dialog onto `path`, Yes to the question whether to replace it.
    static void SaveAsOver(const std::string& path)
    {
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        harness::WhenModal([path](HWND dlg) { AnswerFileDialog(dlg, path); }, "Save As");
        harness::WhenModal([](HWND question) { harness::ClickButton(question, IDYES); }, nullptr);
        PostEnabledCommand(ID_FILE_SAVE_AS);
        EXPECT_TRUE(harness::ModalActionsDone()) << "no Save As dialog, or no question whether to replace the file";
    }

    NewDocumentsScope scope;
};

// Opens the file again as a user does from the File menu's recent-file list.
void ReopenFromRecentFiles(const std::string& path)
{
    AfxGetApp()->AddToRecentFileList(path.c_str());
    PostCommand(ID_FILE_MRU_FILE1);
}

// How many open documents hold the file.
int Holders(const std::string& path)
{
    int holders = 0;
    for (int i = 0; i < DocumentCount(); ++i)
        holders += lstrcmpiA(Document(i)->GetPathName(), path.c_str()) == 0;
    return holders;
}

}  // namespace

TEST_F(SaveOntoOpenDocument, SaveAsOntoAnotherOpenDocumentsFileIsRefusedAndBothWindowsStayAsTheyWere)
{
    const std::string a = InFolder("a.cvn"), b = InFolder("b.cvn");
    const std::string crxFile = ReadBytes(a);
    CCorvaneDoc* crx = OpenThroughDialog(a);
    ASSERT_NE(nullptr, crx);
    CCorvaneDoc* supra = OpenThroughDialog(b);
    ASSERT_NE(nullptr, supra);
    const CString crxTitle = crx->GetTitle(), supraTitle = supra->GetTitle();
    const CString crxVehicle = crx->m_VehicleType.GetText(), supraVehicle = supra->m_VehicleType.GetText();
    ASSERT_STRNE(crxVehicle, supraVehicle);
    supra->SetModifiedFlag(TRUE);  // unsaved work in the window that saves

    MessageBoxRecorder boxes;
    SaveAsOver(a);
    ASSERT_EQ(1u, boxes.Boxes().size()) << "the refusal's message";
    EXPECT_EQ("File Error", boxes.Boxes()[0].caption);
    EXPECT_EQ(0u, boxes.Boxes()[0].text.find("The Selected File belongs to another Corvane document"))
        << boxes.Boxes()[0].text;

    // Nothing was written, and each window holds the file it held, under its own title.
    EXPECT_EQ(crxFile, ReadBytes(a));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(InFolder("a.cvd").c_str()));
    EXPECT_EQ(1, Holders(a));
    EXPECT_STRCASEEQ(b.c_str(), supra->GetPathName());
    EXPECT_STREQ(supraTitle, supra->GetTitle());
    EXPECT_STREQ(crxTitle, crx->GetTitle());
    EXPECT_TRUE(supra->IsModified()) << "the work that was not saved is still to be saved";
    EXPECT_STREQ(supraVehicle, supra->m_VehicleType.GetText());

    // Reopened from the recent-file list, a.cvn is the CRX's window, which shows what the file holds.
    ReopenFromRecentFiles(a);
    EXPECT_EQ(crx, ActiveDocument());
    EXPECT_STREQ(crxVehicle, crx->m_VehicleType.GetText());
}

TEST_F(SaveOntoOpenDocument, SaveAsOntoTheDocumentsOwnFileSavesIt)
{
    const std::string a = InFolder("a.cvn");
    CCorvaneDoc* crx = OpenThroughDialog(a);
    ASSERT_NE(nullptr, crx);
    ASSERT_NE(nullptr, OpenThroughDialog(InFolder("b.cvn")));
    ReopenFromRecentFiles(a);
    ASSERT_EQ(crx, ActiveDocument());
    ASSERT_TRUE(crx->m_Notes.SetFromText("Saved over itself", FALSE));
    crx->SetModifiedFlag(TRUE);

    MessageBoxRecorder boxes;
    SaveAsOver(a);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    EXPECT_FALSE(crx->IsModified());
    EXPECT_EQ(1, Holders(a));
    EXPECT_NE(std::string::npos, ReadBytes(a).find("Saved over itself"));
}

// A third file with a long name, so that the system gives it and its folder short names, and a symbolic
// link to the folder, made on the Unix side as a user of the Linux desktop makes one.
class SaveOntoOpenDocumentUnderAnotherName : public SaveOntoOpenDocument {
protected:
    void SetUp() override
    {
        SaveOntoOpenDocument::SetUp();
        RemoveLink();
        ASSERT_TRUE(::CopyFileA(FixturePath("crx84_loudon.cvn").c_str(), Alpha().c_str(), FALSE));
        const std::string unixFolder = UnixPath(Folder()), unixLink = UnixPath(Link());
        m_HasLink = !unixFolder.empty() && !unixLink.empty() &&
                    RunUnixCommand("ln -s " + Quoted(unixFolder) + " " + Quoted(unixLink)) == 0 &&
                    ::GetFileAttributesA((Link() + "\\" + kAlpha).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    void TearDown() override
    {
        RemoveLink();
        ::DeleteFileA(Alpha().c_str());
        ::DeleteFileA(InFolder("alpha document long name.cvd").c_str());
        SaveOntoOpenDocument::TearDown();
        RemoveUnixStatusFolder();
    }
    static constexpr const char* kAlpha = "alpha document long name.cvn";
    static std::string Alpha() { return InFolder(kAlpha); }
    static std::string Link() { return TempPath("corvane_save_onto_open_link"); }
    static std::string ShortPath(const std::string& path)
    {
        char shortPath[MAX_PATH] = "";
        const DWORD length = ::GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
        return length > 0 && length < MAX_PATH ? std::string(shortPath) : path;
    }
    // Other names of Alpha(): its short name and its long name in the folder's short name, and its long and
    // short names through the link when there is one.
    std::vector<std::string> OtherNames() const
    {
        std::vector<std::string> names;
        const std::string shortAlpha = ShortPath(Alpha());
        if (shortAlpha != Alpha()) {
            names.push_back(shortAlpha);
            names.push_back(ShortPath(Folder()) + "\\" + kAlpha);
        }
        if (m_HasLink) {
            names.push_back(Link() + "\\" + kAlpha);
            names.push_back(Link() + shortAlpha.substr(shortAlpha.rfind('\\')));
        }
        return names;
    }
    // The name a document given `name` goes by: the long names of the file and its folder, the link kept.
    std::string LongNameOf(const std::string& name) const
    {
        return name.compare(0, Link().size() + 1, Link() + "\\") == 0 ? Link() + "\\" + kAlpha : Alpha();
    }
    // Short names and the link both exist under Wine; elsewhere what the system offers is tested.
    void ExpectEveryNameUnderWine(const std::vector<std::string>& names) const
    {
        if (!UnixPath(Folder()).empty()) {
            EXPECT_EQ(4u, names.size()) << "under Wine every file has a short name and the link can be made";
        }
    }

    bool m_HasLink = false;

private:
    static void RemoveLink()
    {
        const std::string unixLink = UnixPath(Link());
        if (!unixLink.empty() && ::GetFileAttributesA(Link().c_str()) != INVALID_FILE_ATTRIBUTES)
            RunUnixCommand("rm -f " + Quoted(unixLink));
    }
};

TEST_F(SaveOntoOpenDocumentUnderAnotherName, SaveAsOntoAnOpenDocumentsFileUnderAnotherNameIsRefusedAndOpenComesToItsWindow)
{
    const std::vector<std::string> names = OtherNames();
    ExpectEveryNameUnderWine(names);
    if (names.empty())
        GTEST_SKIP() << "this system gives the file no other name";
    const std::string alphaFile = ReadBytes(Alpha()), b = InFolder("b.cvn");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(::CopyFileA(FixturePath("crx84_loudon.cvn").c_str(), Alpha().c_str(), FALSE));
        NewDocumentsScope documents;
        const int before = DocumentCount();
        CCorvaneDoc* crx = OpenThroughDialog(Alpha());
        ASSERT_NE(nullptr, crx);
        CCorvaneDoc* supra = OpenThroughDialog(b);
        ASSERT_NE(nullptr, supra);
        supra->SetModifiedFlag(TRUE);

        MessageBoxRecorder boxes;
        SaveAsOver(name);
        EXPECT_EQ(1u, boxes.Boxes().size()) << "the refusal's message";
        if (!boxes.Boxes().empty()) {
            EXPECT_EQ(0u, boxes.Boxes()[0].text.find("The Selected File belongs to another Corvane document"))
                << boxes.Boxes()[0].text;
        }
        EXPECT_EQ(alphaFile, ReadBytes(Alpha())) << "the open document's file was written";
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(InFolder("alpha document long name.cvd").c_str()));
        EXPECT_EQ(before + 2, DocumentCount());
        EXPECT_STRCASEEQ(Alpha().c_str(), crx->GetPathName());
        EXPECT_STRCASEEQ(b.c_str(), supra->GetPathName());
        EXPECT_TRUE(supra->IsModified());

        // File > Open of that name brings the CRX's window forward instead of a second window on its file.
        EXPECT_EQ(nullptr, OpenThroughDialog(name)) << "a second window on one file";
        EXPECT_EQ(crx, ActiveDocument());
        EXPECT_EQ(before + 2, DocumentCount());
    }
}

TEST_F(SaveOntoOpenDocumentUnderAnotherName, SaveAsOntoItsOwnFileUnderAnotherNameSavesIt)
{
    const std::vector<std::string> names = OtherNames();
    ExpectEveryNameUnderWine(names);
    if (names.empty())
        GTEST_SKIP() << "this system gives the file no other name";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        NewDocumentsScope documents;
        const int before = DocumentCount();
        CCorvaneDoc* crx = OpenThroughDialog(Alpha());
        ASSERT_NE(nullptr, crx);
        const std::string notes = "Saved as " + name.substr(name.rfind('\\') + 1);
        ASSERT_TRUE(crx->m_Notes.SetFromText(notes.c_str(), FALSE));
        crx->SetModifiedFlag(TRUE);

        MessageBoxRecorder boxes;
        SaveAsOver(name);
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
        EXPECT_FALSE(crx->IsModified());
        EXPECT_NE(std::string::npos, ReadBytes(Alpha()).find(notes));
        EXPECT_EQ(before + 1, DocumentCount());
        // The document goes by the file's long name, through the link when it was saved through the link, and
        // the long name still finds it.
        EXPECT_STREQ(LongNameOf(name).c_str(), crx->GetPathName());
        EXPECT_EQ(nullptr, OpenThroughDialog(Alpha()));
        EXPECT_EQ(crx, ActiveDocument());
    }
}

TEST_F(SaveOntoOpenDocumentUnderAnotherName, OpenOfAShortNameShowsAndRemembersTheLongName)
{
    const std::string shortAlpha = ShortPath(Alpha());
    if (shortAlpha == Alpha())
        GTEST_SKIP() << "this system gives the file no short name";
    const std::string shortTitle = shortAlpha.substr(shortAlpha.rfind('\\') + 1);
    // The file's short name in the folder's short name, as the system gives it for the whole path.
    ASSERT_NE(std::string::npos, shortTitle.find('~')) << shortAlpha;
    const int before = DocumentCount();
    CCorvaneDoc* crx = OpenThroughDialog(shortAlpha);
    ASSERT_NE(nullptr, crx);
    EXPECT_STREQ(Alpha().c_str(), crx->GetPathName());
    EXPECT_EQ(0u, std::string(crx->GetTitle()).rfind("alpha document long name", 0)) << (LPCSTR)crx->GetTitle();
    // The child frame's caption, which the Window menu lists, names the file by its long name.
    CChildFrame* frame = FrameOf(crx);
    ASSERT_NE(nullptr, frame);
    CString caption;
    frame->GetWindowText(caption);
    EXPECT_NE(-1, caption.Find("alpha document long name")) << (LPCSTR)caption;
    EXPECT_EQ(-1, caption.Find(shortTitle.c_str())) << (LPCSTR)caption;
    CRecentFileList* recent = AfxGetApp()->m_pRecentFileList;
    ASSERT_NE(nullptr, recent);
    EXPECT_STREQ(Alpha().c_str(), (*recent)[0]);

    // Open of the long name afterwards comes to the same window.
    ASSERT_NE(nullptr, OpenThroughDialog(InFolder("b.cvn")));
    EXPECT_EQ(nullptr, OpenThroughDialog(Alpha())) << "a second window on one file";
    EXPECT_EQ(crx, ActiveDocument());
    EXPECT_EQ(before + 2, DocumentCount());
}

TEST_F(SaveOntoOpenDocumentUnderAnotherName, SaveAsOntoTheShortNameOfAFileNotOpenTakesItsLongName)
{
    const std::string shortAlpha = ShortPath(Alpha());
    if (shortAlpha == Alpha())
        GTEST_SKIP() << "this system gives the file no short name";
    CCorvaneDoc* supra = OpenThroughDialog(InFolder("b.cvn"));
    ASSERT_NE(nullptr, supra);
    const CString supraVehicle = supra->m_VehicleType.GetText();

    MessageBoxRecorder boxes;
    SaveAsOver(shortAlpha);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    EXPECT_STREQ(Alpha().c_str(), supra->GetPathName());
    EXPECT_EQ(0u, std::string(supra->GetTitle()).rfind("alpha document long name", 0)) << (LPCSTR)supra->GetTitle();
    EXPECT_STREQ(Alpha().c_str(), (*AfxGetApp()->m_pRecentFileList)[0]);
    EXPECT_NE(std::string::npos, ReadBytes(Alpha()).find(std::string(supraVehicle))) << "not saved over the file";
}

// Two files in one folder whose names differ only in case, as a Linux folder holds them: made on the Unix
// side, since under Wine a Windows name finds a file whatever the case it is spelled in.
class SaveOntoOpenDocumentNamedInOtherCase : public SaveOntoOpenDocument {
protected:
    void SetUp() override
    {
        SaveOntoOpenDocument::SetUp();
        m_UnixFolder = UnixPath(Folder());
        if (m_UnixFolder.empty())
            GTEST_SKIP() << "names that differ only in case name one file here";
        ASSERT_EQ(0, RunUnixCommand("cp " + Quoted(UnixPath(FixturePath("crx84_loudon.cvn"))) + " " +
                                    Quoted(m_UnixFolder + "/Car.cvn") + " && cp " +
                                    Quoted(UnixPath(FixturePath("supra97_watkinsglen.cvn"))) + " " +
                                    Quoted(m_UnixFolder + "/car.cvn")));
        m_CrxFile = ReadBytes(FixturePath("crx84_loudon.cvn"));
        m_SupraFile = ReadBytes(FixturePath("supra97_watkinsglen.cvn"));
        ASSERT_NE(m_CrxFile, m_SupraFile);
        ASSERT_EQ(m_CrxFile, ReadBytes(Upper()));
        ASSERT_EQ(m_SupraFile, ReadBytes(Lower()));
    }
    void TearDown() override
    {
        if (!m_UnixFolder.empty()) {
            RunUnixCommand("rm -f " + Quoted(m_UnixFolder) + "/Car.cv? " + Quoted(m_UnixFolder) + "/car.cv?");
            RemoveUnixStatusFolder();
        }
        SaveOntoOpenDocument::TearDown();
    }
    static std::string Upper() { return InFolder("Car.cvn"); }
    static std::string Lower() { return InFolder("car.cvn"); }

    std::string m_UnixFolder, m_CrxFile, m_SupraFile;
};

TEST_F(SaveOntoOpenDocumentNamedInOtherCase, OpenOfTheOtherFileShowsItInAWindowOfItsOwn)
{
    const int before = DocumentCount();
    CCorvaneDoc* crx = OpenThroughDialog(Upper());
    ASSERT_NE(nullptr, crx);
    CCorvaneDoc* supra = OpenThroughDialog(Lower());
    ASSERT_NE(nullptr, supra) << "car.cvn brought Car.cvn's window forward";
    EXPECT_NE(crx, supra);
    EXPECT_EQ(before + 2, DocumentCount());
    EXPECT_STREQ(Upper().c_str(), crx->GetPathName());
    EXPECT_STREQ(Lower().c_str(), supra->GetPathName());
    EXPECT_STRNE(crx->m_VehicleType.GetText(), supra->m_VehicleType.GetText());
    // Each name still finds its own window.
    EXPECT_EQ(nullptr, OpenThroughDialog(Upper()));
    EXPECT_EQ(crx, ActiveDocument());
    EXPECT_EQ(nullptr, OpenThroughDialog(Lower()));
    EXPECT_EQ(supra, ActiveDocument());
}

TEST_F(SaveOntoOpenDocumentNamedInOtherCase, SaveAsOntoTheOtherFileSavesThereAndLeavesTheOpenOne)
{
    CCorvaneDoc* crx = OpenThroughDialog(Upper());
    ASSERT_NE(nullptr, crx);
    CCorvaneDoc* b = OpenThroughDialog(InFolder("b.cvn"));
    ASSERT_NE(nullptr, b);
    ASSERT_TRUE(b->m_Notes.SetFromText("Saved onto car.cvn", FALSE));
    b->SetModifiedFlag(TRUE);

    MessageBoxRecorder boxes;
    SaveAsOver(Lower());
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    EXPECT_FALSE(b->IsModified());
    EXPECT_STREQ(Lower().c_str(), b->GetPathName());
    EXPECT_NE(std::string::npos, ReadBytes(Lower()).find("Saved onto car.cvn"));
    EXPECT_EQ(m_CrxFile, ReadBytes(Upper())) << "the open document's file was written";
    EXPECT_STREQ(Upper().c_str(), crx->GetPathName());
}

// From car.cvn's window, Save As onto Car.cvn, which the other window holds, is refused as any other
// document's file is: a document's own file is told by what the names lead to, not by their spelling, which
// took Car.cvn for car.cvn's own file and wrote over it.
TEST_F(SaveOntoOpenDocumentNamedInOtherCase, SaveAsOntoTheOtherOpenFileIsRefused)
{
    CCorvaneDoc* crx = OpenThroughDialog(Upper());
    ASSERT_NE(nullptr, crx);
    CCorvaneDoc* supra = OpenThroughDialog(Lower());
    ASSERT_NE(nullptr, supra);
    ASSERT_EQ(supra, ActiveDocument());
    supra->SetModifiedFlag(TRUE);

    MessageBoxRecorder boxes;
    SaveAsOver(Upper());
    EXPECT_EQ(1u, boxes.Boxes().size()) << "the refusal's message";
    if (!boxes.Boxes().empty()) {
        EXPECT_EQ(0u, boxes.Boxes()[0].text.find("The Selected File belongs to another Corvane document"))
            << boxes.Boxes()[0].text;
    }
    EXPECT_EQ(m_CrxFile, ReadBytes(Upper())) << "the other window's file was written";
    EXPECT_EQ(m_SupraFile, ReadBytes(Lower()));
    EXPECT_STREQ(Upper().c_str(), crx->GetPathName());
    EXPECT_STREQ(Lower().c_str(), supra->GetPathName());
    EXPECT_TRUE(supra->IsModified()) << "the work that was not saved is still to be saved";
}

TEST_F(SaveOntoOpenDocumentNamedInOtherCase, EachFileKeepsItsEntryInTheRecentFileList)
{
    CCorvaneDoc* crx = OpenThroughDialog(Upper());
    ASSERT_NE(nullptr, crx);
    CCorvaneDoc* supra = OpenThroughDialog(Lower());
    ASSERT_NE(nullptr, supra);
    CloseDocument(supra);
    CloseDocument(crx);
    const int before = DocumentCount();

    // The list's second entry, as the File menu offers it: Car.cvn, opened before car.cvn.
    PostCommand(ID_FILE_MRU_FILE1 + 1);
    ASSERT_EQ(before + 1, DocumentCount()) << "the second entry opened no document";
    EXPECT_STREQ(Upper().c_str(), ActiveDocument()->GetPathName());
    EXPECT_EQ(m_CrxFile, ReadBytes(Upper()));
}
