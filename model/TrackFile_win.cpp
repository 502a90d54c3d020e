// The track file dialogs: Open and Save As for "*.tk" files, starting in the track folder.
#include "Track.h"

#include <windows.h>
#include <commdlg.h>

namespace {

const char kDefaultExtension[] = "tk";
const char kInitialName[] = "*.tk";

}  // namespace

bool CTrack::RunFileDialog(bool open, CString& path)
{
    // The name box starts out showing the "*.tk" pattern. lstrcpynA stops at MAX_PATH and always
    // ends the buffer with a terminator.
    char file[MAX_PATH];
    lstrcpynA(file, kInitialName, MAX_PATH);
    // The filter and folder are held in locals so the pointers stored in ofn stay valid for the
    // whole dialog call.
    const std::string filter = CTrack::GetDialogFilter();
    const CString folder = CTrack::GetTrackFolder();

    OPENFILENAMEA ofn;
    ZeroMemory(&ofn, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = folder;
    ofn.lpstrDefExt = kDefaultExtension;
    // Open accepts only a file that exists. Save As asks before replacing an existing file.
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | (open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    const BOOL confirmed = open ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
    // When the user cancels or the dialog fails, the function returns false and path is left as
    // the caller passed it.
    if (!confirmed)
        return false;
    path = file;
    return true;
}

ErrorCode CTrack::OpenFile()
{
    CString path;
    const bool confirmed = RunFileDialog(true, path);
    // OpenChosenFile is called even when the dialog was cancelled. It gets FALSE and the
    // still-empty path.
    return OpenChosenFile(confirmed ? TRUE : FALSE, path);
}

ErrorCode CTrack::SaveFileAs()
{
    CString path;
    const bool confirmed = RunFileDialog(false, path);
    return SaveChosenFile(confirmed ? TRUE : FALSE, path);
}
