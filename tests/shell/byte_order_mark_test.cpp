// Reading past a UTF-8 byte-order mark at the start of a text file.
#include "shell/ByteOrderMark.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const std::string kMark = "\xEF\xBB\xBF";

}  // namespace

// The helper itself: the mark is taken only whole and only at the start; a text that only starts like
// it keeps every byte for the reader, and an empty file stays empty.
TEST(ByteOrderMark, OnlyAWholeMarkAtTheStartIsReadPast)
{
    struct Case {
        std::string content;
        bool marked;
        std::string rest;
    } const cases[] = {
        {kMark + "405\n", true, "405\n"},
        {"405\n", false, "405\n"},
        {"", false, ""},
        {kMark, true, ""},
        {"\xEF\xBB", false, "\xEF\xBB"},
        {"\xEF" "405\n", false, "\xEF" "405\n"},
        {"\xEF\xBB" "405\n", false, "\xEF\xBB" "405\n"},
        {kMark + kMark + "x", true, kMark + "x"},
    };
    const std::string path = std::string(testing::TempDir()) + "byte_order_mark.txt";
    for (const Case& c : cases) {
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        std::fwrite(c.content.data(), 1, c.content.size(), out);
        std::fclose(out);
        FILE* file = std::fopen(path.c_str(), "rt");
        ASSERT_NE(nullptr, file);
        EXPECT_EQ(c.marked, SkipByteOrderMark(file)) << c.content;
        std::string rest;
        int ch;
        while ((ch = std::getc(file)) != EOF)
            rest += static_cast<char>(ch);
        std::fclose(file);
        EXPECT_EQ(c.rest, rest) << c.content;
    }
    EXPECT_EQ(nullptr, OpenTextFileToRead((std::string(testing::TempDir()) + "byte_order_mark_missing.txt").c_str()));
}
