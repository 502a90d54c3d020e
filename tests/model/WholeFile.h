// Whole files for the tests of the model's file readers and writers: bytes stored as they are, text read
// back in text mode (the writer's line ends as "\n").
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

inline std::string ReadWholeFile(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rt");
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

inline bool FileExists(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f)
        std::fclose(f);
    return f != nullptr;
}

}  // namespace whole_file
