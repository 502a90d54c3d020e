// File > Save As onto the file of a document that is open in another window, answering Yes when the dialog
// asks whether to replace it: refused with its message, so that two windows never hold one file (the other
// window would go on showing what the file no longer holds, and its next save would overwrite this one's).
// Save As onto the document's own file is a plain save.
#include "ProgramDriver.h"

#include "MainFrameIds.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <string>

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
