// Saves that fail on purpose: a folder in the place of a save's temporary file (the file cannot be
// created, every platform), a file that cannot be replaced (held open without delete sharing on
// Windows, immutable on Linux), and on POSIX systems a file-size limit under which a write fails
// part-way, as it does on a full disk. Header only: the test programs take *_test.cpp.
#pragma once

#include "FileReplacement.h"

#include <string>
#include <sys/stat.h>
#if defined(_WIN32)
#include <direct.h>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

// While alive, a folder stands where the save of `target` would create its temporary file.
class BlockedTemporaryFile {
public:
    explicit BlockedTemporaryFile(const std::string& target) : m_path(TemporaryPathFor(target.c_str()).GetString())
    {
#if defined(_WIN32)
        _mkdir(m_path.c_str());
#else
        mkdir(m_path.c_str(), 0777);
#endif
    }
    ~BlockedTemporaryFile()
    {
#if defined(_WIN32)
        _rmdir(m_path.c_str());
#else
        rmdir(m_path.c_str());
#endif
    }
    BlockedTemporaryFile(const BlockedTemporaryFile&) = delete;
    BlockedTemporaryFile& operator=(const BlockedTemporaryFile&) = delete;

private:
    std::string m_path;
};

// While alive, the existing file at `path` cannot be replaced, renamed or deleted: on Windows it is held
// open without delete sharing (a file another program has open), on Linux it is immutable (which needs
// the right to set that flag: IsInForce says whether it could be set).
class UnreplaceableFile {
public:
    explicit UnreplaceableFile(const std::string& path)
    {
#if defined(_WIN32)
        m_handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        m_inForce = m_handle != INVALID_HANDLE_VALUE;
#else
        m_fd = open(path.c_str(), O_RDONLY);
        m_inForce = m_fd >= 0 && SetImmutable(true);
#endif
    }
    ~UnreplaceableFile()
    {
#if defined(_WIN32)
        if (m_inForce)
            CloseHandle(m_handle);
#else
        if (m_inForce)
            SetImmutable(false);
        if (m_fd >= 0)
            close(m_fd);
#endif
    }
    UnreplaceableFile(const UnreplaceableFile&) = delete;
    UnreplaceableFile& operator=(const UnreplaceableFile&) = delete;

    bool IsInForce() const { return m_inForce; }

private:
    bool m_inForce = false;
#if defined(_WIN32)
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#else
    bool SetImmutable(bool on)
    {
        int flags = 0;
        if (ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        return ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int m_fd = -1;
#endif
};

#if !defined(_WIN32)
// While alive, no file of this process grows past `bytes`: the write that would fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous;
    void (*m_previousHandler)(int);
};
#endif
