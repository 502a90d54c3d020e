// Whole files for the tests of the model's file readers and writers: bytes stored as they are, text read
// back in text mode (the writer's line ends as "\n") or as stored.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace whole_file {

inline void WriteWholeFile(const std::string& path, const std::string& contents)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(contents.data(), 1, contents.size(), f);
    std::fclose(f);
}

inline std::string ReadWholeFile(const std::string& path, const char* mode = "rt")
{
    FILE* f = std::fopen(path.c_str(), mode);
    if (!f)
        return "<missing>";
    std::string contents;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        contents.append(buffer, n);
    std::fclose(f);
    return contents;
}

// The bytes of a file as stored: text mode under Windows would stop at a Ctrl+Z (0x1A).
inline std::string ReadStoredFile(const std::string& path) { return ReadWholeFile(path, "rb"); }

// Stores a file that a writer wrote in text mode as the Windows build's text mode stores it: every "\n" written
// as "\r\n" (a "\r" the text held before it stays). A file written under Windows is so already.
inline void StoreAsWindowsWritesIt(const std::string& path)
{
#ifndef _WIN32
    std::string text;
    for (char c : ReadStoredFile(path)) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    WriteWholeFile(path, text);
#else
    (void)path;
#endif
}

inline bool FileExists(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f)
        std::fclose(f);
    return f != nullptr;
}

}  // namespace whole_file
