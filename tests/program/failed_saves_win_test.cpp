// Saves through the File menu that cannot replace the old files: the document held open by another
// program or made immutable, the same over a document the user picks in Save As, and the document's
// results side file held open. The old document and its side file stay byte for byte as they were and
// reopen with their results, the save's message is shown and no temporary file is left in the folder.
#include "ProgramDriver.h"

#include "ImmutableFileUnderWine.h"
#include "MainFrameIds.h"
#include "Presets.h"
#include "app/FailingWrites.h"
#include "shell/MessageBoxRecorder.h"
#include "shell/MessageCatalogue.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace program;

namespace {

const char* const kFixture = "crx84_loudon.cvn";

// The folder that every save of these tests goes to, one sub-folder a test.
std::string SavesFolder() { return TempPath("corvane_failed_saves\\"); }

// The names in a folder, sorted.
std::vector<std::string> FolderContents(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE find = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (::FindNextFileA(find, &found));
    ::FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

std::string SideFile(const std::string& document) { return CCorvaneDoc::GetSideFilePath(document.c_str()).GetString(); }

// Save As through its dialog onto a file the user picks that already exists: the name typed in, OK, and
// Yes to the dialog's question whether to replace it.
void SaveAsOver(const std::string& path)
{
    harness::WhenModal([path](HWND dlg) { AnswerFileDialog(dlg, path); }, "Save As");
    harness::WhenModal([](HWND question) { harness::ClickButton(question, IDYES); }, nullptr);
    PostEnabledCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(harness::ModalActionsDone()) << "no Save As dialog, or no question whether to replace the file";
}

// What holds the old files in place while the save runs.
enum class Block { DocumentHeldOpen, DocumentImmutable, SideFileHeldOpen };

struct FailedSave {
    const char* name;
    UINT command;  // ID_FILE_SAVE, or ID_FILE_SAVE_AS onto another document
    Block block;
    bool dropResults;  // the document changes its track, which drops its results: the save has no side file
};

const FailedSave kFailedSaves[] = {
    {"SaveOverADocumentHeldOpen", ID_FILE_SAVE, Block::DocumentHeldOpen, false},
    {"SaveWithoutResultsOverADocumentHeldOpen", ID_FILE_SAVE, Block::DocumentHeldOpen, true},
    {"SaveOverAnImmutableDocument", ID_FILE_SAVE, Block::DocumentImmutable, false},
    {"SaveAsOverADocumentHeldOpen", ID_FILE_SAVE_AS, Block::DocumentHeldOpen, false},
    {"SaveAsWithoutResultsOverAnImmutableDocument", ID_FILE_SAVE_AS, Block::DocumentImmutable, true},
    {"SaveWithItsSideFileHeldOpen", ID_FILE_SAVE, Block::SideFileHeldOpen, false},
};

void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.name; }

// The box of a failed write, as the message catalogue words it.
MessageBoxContent WriteErrorBox()
{
    MessageBoxContent box;
    BuildErrorMessage(kErrorFileWrite, false, nullptr, &box);
    return box;
}

}  // namespace

// One run of the fixture for the suite, saved with its side file; each test opens that copy and saves it
// into a folder of its own.
class FailedSaves : public ::testing::TestWithParam<FailedSave> {
protected:
    static void SetUpTestSuite()
    {
        RemoveFolder(SavesFolder());
        ::CreateDirectoryA(SavesFolder().c_str(), nullptr);
        MessageBoxRecorder recorder;
        CCorvaneDoc* doc = OpenFromRecentFiles(FixturePath(kFixture));
        ASSERT_NE(nullptr, doc);
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        PostEnabledCommand(ID_SIM_RUN);
        const std::string noSamples = WaitForRunSamples(doc);
        ASSERT_TRUE(noSamples.empty()) << noSamples;
        ASSERT_TRUE(SaveAsThroughDialog(RunPath()));
        s_SampleCount = doc->GetSampleCount();
        s_LapTime = doc->m_Results.LapSummary.lapTime;
        CloseDocument(doc);
        ASSERT_FALSE(ReadBytes(SideFile(RunPath())).empty()) << "the run was saved without its results";
        EXPECT_TRUE(recorder.Boxes().empty());
    }
    static void TearDownTestSuite()
    {
        RemoveFolder(SavesFolder());
        RemoveUnixStatusFolder();
    }

    static std::string RunPath() { return SavesFolder() + "run.cvn"; }

    static int s_SampleCount;
    static float s_LapTime;
};

int FailedSaves::s_SampleCount = 0;
float FailedSaves::s_LapTime = 0.0f;

TEST_P(FailedSaves, KeepTheOldDocumentAndItsResults)
{
    const FailedSave& c = GetParam();
    ASSERT_GT(s_SampleCount, 0) << "no run to save";
    NewDocumentsScope scope;
    BuiltInTracksScope tracks;
    const std::string folder = SavesFolder() + c.name + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string own = folder + "car.cvn";
    const std::string picked = folder + "picked.cvn";
    const bool saveAs = c.command == ID_FILE_SAVE_AS;
    const std::string target = saveAs ? picked : own;

    // The old files, saved by the program from a document with results.
    CCorvaneDoc* doc = OpenFromRecentFiles(RunPath());
    ASSERT_NE(nullptr, doc);
    ASSERT_EQ(s_SampleCount, doc->GetSampleCount()) << "the saved run did not reopen";
    ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
    if (saveAs) {
        ASSERT_TRUE(SaveAsThroughDialog(picked));
    }
    ASSERT_TRUE(SaveAsThroughDialog(own));
    const std::string oldDocument = ReadBytes(target);
    const std::string oldSide = ReadBytes(SideFile(target));
    ASSERT_FALSE(oldDocument.empty());
    ASSERT_FALSE(oldSide.empty()) << "the old document has no results to lose";

    // A change that the new files would carry.
    if (c.dropResults) {
        PostEnabledCommand(PRESET_TRACK_FIRST + 34);
        EXPECT_EQ(0, doc->GetSampleCount());
    } else {
        const CString weather = doc->m_WeatherConditions.GetText();
        PostEnabledCommand(PRESET_WEATHER_FIRST + 1);
        EXPECT_STRNE(weather, doc->m_WeatherConditions.GetText());
        EXPECT_EQ(s_SampleCount, doc->GetSampleCount());
    }
    ASSERT_TRUE(doc->IsModified());
    const std::vector<std::string> files = FolderContents(folder);

    {
        std::unique_ptr<UnreplaceableFile> held;
        std::unique_ptr<ImmutableFile> immutable;
        switch (c.block) {
        case Block::DocumentHeldOpen:
            held.reset(new UnreplaceableFile(target));
            ASSERT_TRUE(held->IsInForce());
            break;
        case Block::SideFileHeldOpen:
            held.reset(new UnreplaceableFile(SideFile(target)));
            ASSERT_TRUE(held->IsInForce());
            break;
        case Block::DocumentImmutable:
            immutable.reset(new ImmutableFile(target));
            if (!immutable->IsInForce())
                GTEST_SKIP() << "the document cannot be made immutable: " << immutable->Why();
            break;
        }
        MessageBoxRecorder recorder;
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        if (saveAs)
            SaveAsOver(target);
        else
            PostEnabledCommand(ID_FILE_SAVE);

        const auto boxes = recorder.Boxes();
        ASSERT_EQ(1u, boxes.size()) << "the save's message";
        EXPECT_EQ(WriteErrorBox().caption, boxes[0].caption);
        EXPECT_EQ(WriteErrorBox().text, boxes[0].text);
        EXPECT_EQ(0, lstrcmpiA(own.c_str(), doc->GetPathName())) << "the document took a name it was not saved under";
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(oldDocument == ReadBytes(target)) << "the old document changed";
        EXPECT_TRUE(oldSide == ReadBytes(SideFile(target))) << "the old results side file changed";
        EXPECT_EQ(files, FolderContents(folder)) << "a file was left, or went";
    }

    // The old document reopens with its results, as a user opens it again from the recent-file list.
    CloseDocument(doc);
    MessageBoxRecorder recorder;
    CCorvaneDoc* reopened = OpenFromRecentFiles(target);
    ASSERT_NE(nullptr, reopened);
    EXPECT_EQ(s_SampleCount, reopened->GetSampleCount());
    EXPECT_EQ(s_LapTime, reopened->m_Results.LapSummary.lapTime);
    EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes()[0].text;
}

INSTANTIATE_TEST_SUITE_P(ProgramCommands, FailedSaves, ::testing::ValuesIn(kFailedSaves),
                         [](const ::testing::TestParamInfo<FailedSave>& info) { return std::string(info.param.name); });
