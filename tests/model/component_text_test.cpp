// The one-value-per-line text form of the components: formats, the end of the file, words and
// numbers that are not finite.
#include "ComponentText.h"

#include "TextBlockFile.h"

#include <gtest/gtest.h>

namespace {

// The code that reading the first value of `text` throws, or 0 when it reads cleanly.
template <typename Reader>
ErrorCode CodeOfReading(const char* text, Reader read)
{
    TextBlockFile file(text);
    try {
        read(file.Stream());
    } catch (ErrorCode code) {
        return code;
    }
    return 0;
}

}  // namespace

TEST(ComponentText, WritesSixDecimalsAndWholeNumbers)
{
    TextBlockFile file;
    WriteFloatLine(0.25f, file.Stream());
    WriteFloatLine(-1234.5f, file.Stream());
    WriteFloatLine(11.0f / 12.0f, file.Stream());
    WriteIntLine(-3, file.Stream());
    WriteIntLine(0, file.Stream());
    EXPECT_EQ(file.Contents(), "0.250000\n-1234.500000\n0.916667\n-3\n0\n");

    EXPECT_EQ(ReadFloatLine(file.Stream()), 0.25f);
    EXPECT_EQ(ReadFloatLine(file.Stream()), -1234.5f);
    EXPECT_EQ(ReadFloatLine(file.Stream()), 0.916667f);
    EXPECT_EQ(ReadIntLine(file.Stream()), -3);
    EXPECT_EQ(ReadIntLine(file.Stream()), 0);
    EXPECT_TRUE(file.AtEnd());
}

TEST(ComponentText, ReadsWhatTheFormatsAccept)
{
    TextBlockFile file("  7\n\n1e3\r\n-0.5\n");
    EXPECT_EQ(ReadIntLine(file.Stream()), 7);
    EXPECT_EQ(ReadFloatLine(file.Stream()), 1000.0f);  // blank lines and carriage returns are skipped
    EXPECT_EQ(ReadFloatLine(file.Stream()), -0.5f);
}

TEST(ComponentText, AMissingOrUnreadableValueThrowsTheReadCode)
{
    EXPECT_EQ(CodeOfReading("", ReadFloatLine), kErrorFileRead);
    EXPECT_EQ(CodeOfReading("\n\n", ReadFloatLine), kErrorFileRead);
    EXPECT_EQ(CodeOfReading("abc\n", ReadFloatLine), kErrorFileRead);
    EXPECT_EQ(CodeOfReading("", ReadIntLine), kErrorFileRead);
    EXPECT_EQ(CodeOfReading("x1\n", ReadIntLine), kErrorFileRead);
    EXPECT_EQ(CodeOfReading("12\n", ReadIntLine), 0);
}

TEST(ComponentText, ANumberThatIsNotFiniteIsAnInvalidValue)
{
    EXPECT_EQ(CodeOfReading("1e39\n", ReadFloatLine), kErrorFileValue);
    EXPECT_EQ(CodeOfReading("-1e39\n", ReadFloatLine), kErrorFileValue);
    // "nan" and "inf" are numbers to one C library and words to another: either way they are refused.
    for (const char* text : {"nan\n", "inf\n", "-inf\n"}) {
        const ErrorCode code = CodeOfReading(text, ReadFloatLine);
        EXPECT_TRUE(code == kErrorFileValue || code == kErrorFileRead) << text << " gave " << code;
    }
}

TEST(ComponentText, AFailedWriteThrowsTheWriteCode)
{
    TextBlockFile file;
    FILE* readOnly = file.ReopenReadOnly();
    try {
        WriteFloatLine(1.0f, readOnly);
        ADD_FAILURE() << "float: no error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
    try {
        WriteIntLine(1, readOnly);
        ADD_FAILURE() << "int: no error";
    } catch (ErrorCode code) {
        EXPECT_EQ(code, kErrorFileWrite);
    }
}
