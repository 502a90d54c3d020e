// One file under any of its names: the identity the system reports for an open handle, with the folder
// and the long file name for a name that leads to no file yet.
#include "classlib/win/FileIdentity.h"

#include "classlib/core/FilePlatform.h"

namespace {

// What every name of one file shares: the volume's serial number and the file's index on it.
struct FileIndexKey {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const FileIndexKey& other) const
    {
        return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
    }
};

// The identity of the file or folder the path leads to; false when it cannot be opened, or when its file
// system numbers no files.
bool OpenedFileIndex(LPCTSTR path, FileIndexKey& id)
{
    // No access is asked for: the name is only followed to its file, which works also while another
    // program holds the file open without sharing it. Backup semantics let a folder be opened too.
    HANDLE hFile = ::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    const BOOL bInfo = ::GetFileInformationByHandle(hFile, &info);
    ::CloseHandle(hFile);
    if (!bInfo || (info.nFileIndexHigh == 0 && info.nFileIndexLow == 0))
        return false;
    id.volume = info.dwVolumeSerialNumber;
    id.indexHigh = info.nFileIndexHigh;
    id.indexLow = info.nFileIndexLow;
    return true;
}

// The path with its short names expanded; false when the system cannot (no such file or folder, or the long
// path does not fit).
bool ExpandShortNames(const CString& path, CString& longPath)
{
    char buffer[MAX_PATH];
    const DWORD length = ::GetLongPathNameA(path, buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    longPath = buffer;
    return true;
}

// Short names expanded where the system can (the named file or folder exists); the path as it is otherwise.
CString LongPathOf(const CString& path)
{
    CString longPath;
    return ExpandShortNames(path, longPath) ? longPath : path;
}

// The folder ("C:\" for a file at a drive's root, "" for a bare name) and the file name of a full path.
void SplitFolderAndName(const CString& path, CString& folder, CString& name)
{
    const int nSlash = path.ReverseFind('\\');
    name = path.Mid(nSlash + 1);
    folder = nSlash >= 0 ? path.Left(nSlash) : CString();
    if (folder.GetLength() == 2 && folder[1] == ':')
        folder += '\\';  // "C:" alone is the drive's current folder, not its root
}

bool SameFolderIndex(const CString& folder1, const CString& folder2)
{
    FileIndexKey id1, id2;
    if (OpenedFileIndex(folder1, id1) && OpenedFileIndex(folder2, id2))
        return id1 == id2;
    return LongPathOf(folder1).CompareNoCase(LongPathOf(folder2)) == 0;
}

}  // namespace

BOOL AfxComparePath(LPCTSTR lpszPath1, LPCTSTR lpszPath2)
{
    ASSERT(lpszPath1 != NULL && lpszPath2 != NULL);
    const CString full1 = AfxFileFullPath(lpszPath1), full2 = AfxFileFullPath(lpszPath2);
    // What the names lead to decides first: on a folder that tells case apart (a Linux folder under Wine)
    // "Car.cvn" and "car.cvn" can be two files.
    FileIndexKey id1, id2;
    const bool bKnown1 = OpenedFileIndex(full1, id1), bKnown2 = OpenedFileIndex(full2, id2);
    if (bKnown1 && bKnown2)
        return id1 == id2;
    if (full1.CompareNoCase(full2) == 0)
        return TRUE;
    // A name of no file yet (Save As to a new name): the file it would make is the other one when both
    // names put one file name into one folder.
    CString folder1, name1, folder2, name2;
    SplitFolderAndName(LongPathOf(full1), folder1, name1);
    SplitFolderAndName(LongPathOf(full2), folder2, name2);
    return name1.CompareNoCase(name2) == 0 && SameFolderIndex(folder1, folder2);
}

CString AfxLongPathName(LPCTSTR lpszFullPath)
{
    ASSERT(lpszFullPath != NULL);
    const CString path(lpszFullPath);
    // Every short name the system makes up holds a tilde. A path without one is a long name as it is, and
    // keeps its spelling: the system would otherwise put names that fit 8.3 into the case they have on disk.
    if (path.Find('~') < 0)
        return path;
    CString longPath;
    if (ExpandShortNames(path, longPath))
        return longPath;
    // No file by this name yet (Save As to a new name): the name is the user's, its folder the file system's.
    // A file that exists but cannot be expanded (too long a path) keeps the name it was given.
    CString folder, name;
    SplitFolderAndName(path, folder, name);
    if (name.IsEmpty() || folder.IsEmpty() || ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES ||
        !ExpandShortNames(folder, longPath))
        return path;
    if (longPath.Right(1) != "\\")
        longPath += '\\';
    longPath += name;
    return longPath.GetLength() < MAX_PATH ? longPath : path;
}
