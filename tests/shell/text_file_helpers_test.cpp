// Line-oriented text files: empty texts survive through their marker, lines stay aligned, and
// failures surface as the file error codes.
#include "shell/TextFileHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A temporary file with the given contents, rewound for reading.
class TextFile {
public:
    // tmpfile may return null; only some tests assert on get(). Rewinding makes the first read
    // start at the beginning of the contents.
    explicit TextFile(const std::string& contents = "")
    {
        m_file = std::tmpfile();
        if (m_file && !contents.empty())
            std::fwrite(contents.data(), 1, contents.size(), m_file);
        if (m_file)
            std::rewind(m_file);
    }
    ~TextFile()
    {
        if (m_file)
            std::fclose(m_file);
    }
    FILE* get() const { return m_file; }
    // Reads the whole file from the start and leaves the position at its end. A test that reads
    // lines afterwards must rewind first, as the empty-text and flags tests do.
    std::string Contents() const
    {
        std::rewind(m_file);
        std::string text;
        int c;
        while ((c = std::getc(m_file)) != EOF)
            text += static_cast<char>(c);
        return text;
    }

private:
    FILE* m_file = nullptr;
};

// The buffer is always 64 bytes, so size must not exceed 64. Tests pass 8 to force short reads.
std::string ReadLine(FILE* file, const char* marker = "***", int size = 64)
{
    char buffer[64];
    return ReadTextLine(buffer, size, file, marker);
}

// Returns the ErrorCode the operation throws, or 0 if it returns normally, so 0 stands for
// success. Only captureless lambdas convert to this function pointer.
ErrorCode ThrownCode(void (*operation)(FILE*), FILE* file)
{
    try {
        operation(file);
    } catch (ErrorCode code) {
        return code;
    }
    return 0;
}

}  // namespace

TEST(TextFileHelpers, EmptyTextsRoundTripThroughTheMarker)
{
    TextFile file;
    ASSERT_NE(file.get(), nullptr);
    // An empty or null text is written as the marker line. With a null marker, an empty text
    // becomes a blank line.
    WriteTextLine("Stock car", file.get(), "***");
    WriteTextLine("", file.get(), "***");
    WriteTextLine(nullptr, file.get(), "***");
    WriteTextLine("", file.get(), nullptr);
    // The label and text are joined by one space, and an empty text is replaced by the marker
    // after the label.
    WriteLabelledLine("Author:", "J. Smith", file.get(), "***");
    WriteLabelledLine("Notes:", "", file.get(), "***");
    EXPECT_EQ(file.Contents(), "Stock car\n***\n***\n\nAuthor: J. Smith\nNotes: ***\n");

    std::rewind(file.get());
    EXPECT_EQ(ReadLine(file.get()), "Stock car");
    EXPECT_EQ(ReadLine(file.get()), "");
    EXPECT_EQ(ReadLine(file.get()), "");
    EXPECT_EQ(ReadLine(file.get()), "");
    EXPECT_EQ(ReadLine(file.get()), "Author: J. Smith");
    EXPECT_EQ(ReadLine(file.get()), "Notes: ***");  // the marker stands for a whole line only
}

TEST(TextFileHelpers, ReadTextLineTrimsTheEndOnly)
{
    // Trailing spaces, tabs and the carriage return are cut, but leading blanks are kept. The
    // marker line with trailing spaces still reads as empty text, and a final line without a line
    // end is still returned.
    TextFile file("  indented  \t\r\n***  \nword***\n*** x\nno line end   ");
    EXPECT_EQ(ReadLine(file.get()), "  indented");
    EXPECT_EQ(ReadLine(file.get()), "");
    EXPECT_EQ(ReadLine(file.get()), "word***");
    EXPECT_EQ(ReadLine(file.get()), "*** x");
    EXPECT_EQ(ReadLine(file.get(), nullptr), "no line end");
}

TEST(TextFileHelpers, OverlongLineIsCutAndTheNextLineStaysAligned)
{
    TextFile file("0123456789ABCDEF\nnext\n");
    // With size 8, seven characters and the terminator fit. The rest of the line is skipped, so
    // the next read starts on "next".
    EXPECT_EQ(ReadLine(file.get(), "***", 8), "0123456");
    EXPECT_EQ(ReadLine(file.get()), "next");
}

TEST(TextFileHelpers, LineThatExactlyFillsTheBufferKeepsTheNextLine)
{
    TextFile file("0123456\nnext\n");
    // A seven-character line fills the buffer exactly, and its line end must be consumed rather
    // than read as a blank line.
    EXPECT_EQ(ReadLine(file.get(), "***", 8), "0123456");
    EXPECT_EQ(ReadLine(file.get()), "next");
}

TEST(TextFileHelpers, ReadingPastTheEndThrowsTheReadError)
{
    TextFile file("only\n");
    EXPECT_EQ(ReadLine(file.get()), "only");
    // Once the file has no lines left, both ReadTextLine and ReadBool throw kErrorFileRead.
    EXPECT_EQ(ThrownCode([](FILE* f) { ReadLine(f); }, file.get()), kErrorFileRead);
    EXPECT_EQ(ThrownCode([](FILE* f) { ReadBool(f); }, file.get()), kErrorFileRead);
}

TEST(TextFileHelpers, WritingToAStreamThatCannotBeWrittenThrowsTheWriteError)
{
    // A stream opened for reading only refuses every write; unbuffered, so that the refusal shows at
    // the write and not only when the stream is flushed.
    std::string path = std::string(testing::TempDir()) + "text_file_helpers_read_only.txt";
    // The file is created first so that opening it for reading succeeds.
    FILE* make = std::fopen(path.c_str(), "w");
    ASSERT_NE(make, nullptr);
    std::fclose(make);
    FILE* readOnly = std::fopen(path.c_str(), "r");
    ASSERT_NE(readOnly, nullptr);
    std::setvbuf(readOnly, nullptr, _IONBF, 0);
    EXPECT_EQ(ThrownCode([](FILE* f) { WriteTextLine("text", f, "***"); }, readOnly), kErrorFileWrite);
    EXPECT_EQ(ThrownCode([](FILE* f) { WriteTextLine("", f, "***"); }, readOnly), kErrorFileWrite);
    EXPECT_EQ(ThrownCode([](FILE* f) { WriteLabelledLine("Label:", "text", f, "***"); }, readOnly), kErrorFileWrite);
    EXPECT_EQ(ThrownCode([](FILE* f) { WriteBool(true, f); }, readOnly), kErrorFileWrite);
    std::fclose(readOnly);
    std::remove(path.c_str());
}

TEST(TextFileHelpers, APrintfCountPassesTheCheckAnEmptyOneTooAnErrorThrowsTheWriteError)
{
    // CheckPrinted throws the write error on a negative fprintf count. The file is not used here,
    // so nullptr is passed.
    EXPECT_EQ(ThrownCode([](FILE*) { CheckPrinted(-1); }, nullptr), kErrorFileWrite);
    TextFile file;
    EXPECT_EQ(ThrownCode([](FILE* f) { CheckPrinted(std::fprintf(f, "%d %s\n", 7, "x")); }, file.get()), 0);
    // A zero count from printing an empty string is not an error.
    EXPECT_EQ(ThrownCode([](FILE* f) { CheckPrinted(std::fprintf(f, "%s", "")); }, file.get()), 0);
    EXPECT_EQ(file.Contents(), "7 x\n");
}

TEST(TextFileHelpers, FlagsRoundTrip)
{
    TextFile file;
    WriteBool(true, file.get());
    WriteBool(false, file.get());
    EXPECT_EQ(file.Contents(), "1\n0\n");
    std::rewind(file.get());
    EXPECT_TRUE(ReadBool(file.get()));
    EXPECT_FALSE(ReadBool(file.get()));
}

TEST(TextFileHelpers, ReadBoolTakesAnyNumberAndRefusesText)
{
    // ReadBool treats any nonzero integer as true and allows blanks around it. Text such as "yes"
    // throws kErrorFileRead.
    TextFile file("5\n  -1 \n0\nyes\n");
    EXPECT_TRUE(ReadBool(file.get()));
    EXPECT_TRUE(ReadBool(file.get()));
    EXPECT_FALSE(ReadBool(file.get()));
    EXPECT_EQ(ThrownCode([](FILE* f) { ReadBool(f); }, file.get()), kErrorFileRead);
}

TEST(TextFileHelpers, ReadBoolLeavesTheFollowingLinesAlone)
{
    // A flag followed by an empty text line and an indented text: both belong to the next reads.
    TextFile file("1\n\n   indented\n0  \r\nlast\n");
    // ReadBool consumes only its own line, so the empty line after it still reads as "". The
    // trailing blanks and carriage return after "0" are consumed together with the flag.
    EXPECT_TRUE(ReadBool(file.get()));
    EXPECT_EQ(ReadLine(file.get()), "");
    EXPECT_EQ(ReadLine(file.get()), "   indented");
    EXPECT_FALSE(ReadBool(file.get()));
    EXPECT_EQ(ReadLine(file.get()), "last");
}
