// Saves that fail on purpose: a folder in the place of a save's temporary file (the file cannot be
// created, every platform), and on POSIX systems a file-size limit under which a write fails part-way,
// as it does on a full disk. Header only: the test programs take *_test.cpp.
#pragma once

#include "FileReplace.h"

#include <string>
#include <sys/stat.h>
#if defined(_WIN32)
#include <direct.h>
#else
#include <csignal>
#include <sys/resource.h>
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
