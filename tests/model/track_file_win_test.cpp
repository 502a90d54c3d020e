// The track file dialogs run for real: a helper thread finds the dialog, checks where it starts and
// what it offers, and answers it as a user would.
#include "Track.h"

#include "TrackFixtures.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace {

// Control ids of the common file dialog (from its documented template): the file-type combo box and
// the file-name edit or combo box.
const int kFileTypeCombo = 0x470;
const int kFileNameEdit = 0x480;
const int kFileNameCombo = 0x47c;

BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (process == GetCurrentProcessId() && std::string(className) == "#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

bool IsReady(HWND dialog)
{
    return dialog && IsWindowVisible(dialog) && SendDlgItemMessageA(dialog, kFileTypeCombo, CB_GETCOUNT, 0, 0) > 0;
}

// What the driver saw in the dialog.
struct Seen {
    std::string folder;
    std::string firstType;
};

// Waits for the dialog, records its folder and first file type, types `fileName` (empty: none) and
// presses OK, or Cancel when `cancel` is set.
std::thread AnswerDialog(Seen* seen, std::string fileName, bool cancel)
{
    return std::thread([=] {
        // The dialog is ready once its initialisation has filled the file types and shown it: the
        // window exists a little before that.
        HWND dialog = nullptr;
        for (const DWORD start = GetTickCount(); GetTickCount() - start < 120000;) {
            dialog = nullptr;
            EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&dialog));
            if (IsReady(dialog))
                break;
            Sleep(20);
        }
        if (!IsReady(dialog))
            return;
        char text[MAX_PATH] = {};
        SendMessageA(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(text));
        seen->folder = text;
        text[0] = '\0';
        SendDlgItemMessageA(dialog, kFileTypeCombo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
        seen->firstType = text;
        if (!fileName.empty()) {
            SetDlgItemTextA(dialog, kFileNameEdit, fileName.c_str());
            SetDlgItemTextA(dialog, kFileNameCombo, fileName.c_str());
        }
        PostMessageA(dialog, WM_COMMAND, cancel ? IDCANCEL : IDOK, 0);
    });
}

std::string TempFolder()
{
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    std::string folder = std::string(path) + "corvane_startup";
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\TrackFiles (.TK)").c_str(), nullptr);
    return folder;
}

TEST(TrackFileDialogsWin, OpenStartsInTheTrackFolderAndCancelChangesNothing)
{
    MessageBoxRecorder boxes;
    const std::string startup = TempFolder();
    CTrack::SetStartupDirectory(startup.c_str());
    std::unique_ptr<CTrack> track(new CTrack);
    track_fixtures::MakeCircle(*track, 1000, 40);
    track->Refresh();
    const int divisions = track->m_NumDivisions;

    Seen seen;
    std::thread driver = AnswerDialog(&seen, "", true);
    EXPECT_EQ(0, track->OpenFile());
    driver.join();
    EXPECT_EQ(0, lstrcmpiA((startup + "\\TrackFiles (.TK)").c_str(), seen.folder.c_str())) << seen.folder;
    EXPECT_EQ("Corvane Track Files (*.tk)", seen.firstType);
    EXPECT_EQ(divisions, track->m_NumDivisions);
    EXPECT_EQ(4, track->m_NumPoints);
    EXPECT_TRUE(track->m_FilePath.IsEmpty());
    CTrack::SetStartupDirectory("");
}

TEST(TrackFileDialogsWin, SaveAsThenOpenTheChosenFile)
{
    MessageBoxRecorder boxes;
    const std::string startup = TempFolder();
    const std::string path = startup + "\\TrackFiles (.TK)\\dialog_ring.tk";
    DeleteFileA(path.c_str());
    CTrack::SetStartupDirectory(startup.c_str());
    std::unique_ptr<CTrack> track(new CTrack);
    track_fixtures::MakeCircle(*track, 1000, 40);
    track->SetName("Dialog ring");
    track->Refresh();

    Seen seen;
    std::thread driver = AnswerDialog(&seen, path, false);
    EXPECT_EQ(0, track->SaveFileAs());
    driver.join();
    EXPECT_EQ(0, lstrcmpiA(path.c_str(), track->m_FilePath)) << track->m_FilePath.GetString();
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));

    std::unique_ptr<CTrack> opened(new CTrack);
    driver = AnswerDialog(&seen, path, false);
    EXPECT_EQ(0, opened->OpenFile());
    driver.join();
    EXPECT_STREQ("Dialog ring", opened->m_TrackName);
    EXPECT_EQ(track->m_NumDivisions, opened->m_NumDivisions);
    EXPECT_TRUE(boxes.Boxes().empty());
    DeleteFileA(path.c_str());
    CTrack::SetStartupDirectory("");
}

}  // namespace
