// A temporary document file for the text-form tests: written and read in text mode, as the document
// does, so that the Windows build goes through the runtime's line-end translation. Its contents are
// compared with line ends normalised to "\n".
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>

class TextFormFile {
public:
    TextFormFile()
    {
        static std::atomic<int> counter{0};
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
        if (ec)
            dir = std::filesystem::current_path();
        m_path = (dir / ("corvane_textform_" + std::to_string(counter++) + "_" +
                         std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt"))
                     .string();
    }
    ~TextFormFile()
    {
        Close();
        std::remove(m_path.c_str());
    }
    TextFormFile(const TextFormFile&) = delete;
    TextFormFile& operator=(const TextFormFile&) = delete;

    // Opens for writing in text mode.
    FILE* ForWriting() { return Open("w"); }
    // Stores exact bytes (no translation), then opens for reading in text mode.
    FILE* WithBytes(const std::string& bytes)
    {
        Open("wb");
        std::fwrite(bytes.data(), 1, bytes.size(), m_file);
        return ForReading();
    }
    // Opens what was written for reading in text mode.
    FILE* ForReading() { return Open("r"); }

    // The file's text with "\r\n" taken as "\n".
    std::string Contents()
    {
        Close();
        std::string text;
        FILE* file = std::fopen(m_path.c_str(), "rb");
        if (!file)
            return text;
        int c;
        while ((c = std::getc(file)) != EOF) {
            if (c == '\r') {
                int next = std::getc(file);
                if (next == '\n') {
                    text += '\n';
                    continue;
                }
                if (next != EOF)
                    std::ungetc(next, file);
            }
            text += static_cast<char>(c);
        }
        std::fclose(file);
        return text;
    }

    void Close()
    {
        if (m_file)
            std::fclose(m_file);
        m_file = nullptr;
    }

private:
    FILE* Open(const char* mode)
    {
        Close();
        m_file = std::fopen(m_path.c_str(), mode);
        EXPECT_NE(m_file, nullptr) << m_path;
        return m_file;
    }

    std::string m_path;
    FILE* m_file = nullptr;
};

// Calls read(file) on a file holding `bytes` and returns the ErrorCode thrown, 0 when none.
template <typename ReadFn>
int ReadErrorOf(const std::string& bytes, ReadFn read)
{
    TextFormFile file;
    FILE* stream = file.WithBytes(bytes);
    try {
        read(stream);
    } catch (unsigned short code) {
        return code;
    }
    return 0;
}
