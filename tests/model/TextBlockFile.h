// Text files for the component block tests: a scratch file in the working folder, opened in text
// mode like the document file, and removed again. Header only: the test program takes *_test.cpp.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

class TextBlockFile {
public:
    // An empty file open for writing and reading.
    TextBlockFile();
    // A file holding `content`, positioned at its start.
    explicit TextBlockFile(const std::string& content);
    ~TextBlockFile();
    TextBlockFile(const TextBlockFile&) = delete;
    TextBlockFile& operator=(const TextBlockFile&) = delete;

    FILE* Stream() const { return m_stream; }
    // Back to the start, for reading what was written.
    void Rewind();
    // Everything in the file, from its start; leaves the position at the start.
    std::string Contents();
    // Whether everything has been read (only blanks or line ends remain).
    bool AtEnd();

    // The same file reopened read-only: every write to it fails.
    FILE* ReopenReadOnly();

private:
    std::string m_path;
    FILE* m_stream;
};

// "a\nb\n" from the lines {"a", "b"}.
std::string JoinLines(const char* const* lines, int count);

inline std::string NextScratchPath()
{
    static int counter = 0;
    return "model_block_" + std::to_string(++counter) + ".txt";
}

inline TextBlockFile::TextBlockFile() : m_path(NextScratchPath()), m_stream(std::fopen(m_path.c_str(), "w+"))
{
    if (!m_stream)
        ADD_FAILURE() << "cannot create " << m_path;
}

inline TextBlockFile::TextBlockFile(const std::string& content) : TextBlockFile()
{
    if (m_stream) {
        std::fputs(content.c_str(), m_stream);
        Rewind();
    }
}

inline TextBlockFile::~TextBlockFile()
{
    if (m_stream)
        std::fclose(m_stream);
    std::remove(m_path.c_str());
}

inline void TextBlockFile::Rewind()
{
    std::fflush(m_stream);
    std::rewind(m_stream);
}

inline std::string TextBlockFile::Contents()
{
    Rewind();
    std::string text;
    int c;
    while ((c = std::fgetc(m_stream)) != EOF)
        text += static_cast<char>(c);
    Rewind();
    return text;
}

inline bool TextBlockFile::AtEnd()
{
    int c;
    while ((c = std::fgetc(m_stream)) != EOF) {
        if (!std::isspace(c))
            return false;
    }
    return true;
}

inline FILE* TextBlockFile::ReopenReadOnly()
{
    if (m_stream)
        std::fclose(m_stream);
    m_stream = std::fopen(m_path.c_str(), "r");
    return m_stream;
}

inline std::string JoinLines(const char* const* lines, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += lines[i];
        text += '\n';
    }
    return text;
}
