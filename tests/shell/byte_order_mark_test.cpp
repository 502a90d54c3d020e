// Reading past a UTF-8 byte-order mark at the start of a text file.
#include "shell/ByteOrderMark.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The three-byte mark, joined to text below to build marked inputs.
const std::string kMark = "\xEF\xBB\xBF";

}  // namespace

// The helper itself: the mark is taken only whole and only at the start; a text that only starts like
// it keeps every byte for the reader, and an empty file stays empty.
TEST(ByteOrderMark, OnlyAWholeMarkAtTheStartIsReadPast)
{
    // Each case gives the bytes written, whether SkipByteOrderMark should report a mark, and the
    // bytes getc must read afterwards. For example, kMark + kMark + "x" reports true and leaves
    // kMark + "x", so only one mark is taken per call.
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
    // One temp file is rewritten for every case.
    const std::string path = std::string(testing::TempDir()) + "byte_order_mark.txt";
    for (const Case& c : cases) {
        // Written in binary mode, so no line-end translation alters the bytes under test.
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, out);
        std::fwrite(c.content.data(), 1, c.content.size(), out);
        std::fclose(out);
        // Reopened in text mode, which is the mode the reader is used with.
        FILE* file = std::fopen(path.c_str(), "rt");
        ASSERT_NE(nullptr, file);
        // The content is streamed into the failure message so a failing case can be told apart.
        EXPECT_EQ(c.marked, SkipByteOrderMark(file)) << c.content;
        std::string rest;
        int ch;
        // Reads everything after the skip. For the partial marks "\xEF\xBB" and "\xEF" + text,
        // every byte must still be there, so a mismatch must leave the stream where it started.
        while ((ch = std::getc(file)) != EOF)
            rest += static_cast<char>(ch);
        std::fclose(file);
        EXPECT_EQ(c.rest, rest) << c.content;
    }
    // A missing file gives a null stream, not an error box or an exception.
    EXPECT_EQ(nullptr, OpenTextFileToRead((std::string(testing::TempDir()) + "byte_order_mark_missing.txt").c_str()));
}

namespace {

// Joins the test temp directory and a file name directly, the same way the first test builds its
// path.
std::string TempFile(const char* name) { return std::string(testing::TempDir()) + name; }

// Binary mode lets "\r", NUL and mark bytes reach the file unchanged. An ASSERT in this void
// helper returns only from the helper, and the calling test goes on.
void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, out);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

// The text as UTF-16 with its mark, each character below 0x10000 one unit.
std::string Utf16(const std::u16string& text, bool bigEndian)
{
    std::string bytes;
    // Starts with U+FEFF so every result carries the UTF-16 mark, then splits each unit into its
    // high and low byte in the chosen order. For example, 'a' (0x0061) gives "a\0" little-endian
    // and "\0a" big-endian. A character above 0xFFFF arrives from the literal as two units and is
    // written as two.
    for (char16_t unit : u"\uFEFF" + text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace

// A file read whole: what the reader takes from each way an editor stores the same text, and how it
// says the file was stored (its form, and the line end of its first line).
TEST(TextFile, EachWayOfStoringATextReadsAsTheText)
{
    // Short names for the three line-end kinds keep each case on one or two lines.
    const TextLineEnd lf = TextLineEnd::kLf, crlf = TextLineEnd::kCrLf, cr = TextLineEnd::kCr;
    // Each case gives the input bytes and the expected form, line end, lineEndSeen and text. The
    // line end is taken from the first line end in the file (see the "mixed" case). With none at
    // all ("no line end", "empty", "UTF-16 mark alone") the expected result is kLf with
    // lineEndSeen false. The text always ends up with "\n" line ends and UTF-8 characters.
    struct Case {
        const char* what;
        std::string bytes;
        TextFileForm form;
        TextLineEnd lineEnd;
        bool lineEndSeen;
        std::string text;
    } const cases[] = {
        {"plain", "1 0.01\n[Contest]\nhost=h\n", TextFileForm::kSingleByte, lf, true, "1 0.01\n[Contest]\nhost=h\n"},
        {"plain with CR LF", "a\r\nb\r\n", TextFileForm::kSingleByte, crlf, true, "a\nb\n"},
        {"CR alone ends lines", "1 0.01\r[Contest]\rhost=h\r", TextFileForm::kSingleByte, cr, true,
         "1 0.01\n[Contest]\nhost=h\n"},
        {"CR alone without a last line end", "a\rb", TextFileForm::kSingleByte, cr, true, "a\nb"},
        {"blank lines of CRs", "a\r\r\rb\r", TextFileForm::kSingleByte, cr, true, "a\n\n\nb\n"},
        {"a CR before CR LF ends two lines", "a\r\r\nb", TextFileForm::kSingleByte, cr, true, "a\n\nb"},
        {"mixed: the first line end counts", "a\nb\r\nc\rd", TextFileForm::kSingleByte, lf, true, "a\nb\nc\nd"},
        {"no line end", "a line", TextFileForm::kSingleByte, lf, false, "a line"},
        {"UTF-8 mark", kMark + "a\n", TextFileForm::kSingleByte, lf, true, "a\n"},
        {"two UTF-8 marks", kMark + kMark + "a\n", TextFileForm::kSingleByte, lf, true, "a\n"},
        {"a mark before a later line", "a\n" + kMark + "[Contest]\n", TextFileForm::kSingleByte, lf, true,
         "a\n[Contest]\n"},
        {"a mark after CR LF", "a\r\n" + kMark + "b\r\n", TextFileForm::kSingleByte, crlf, true, "a\nb\n"},
        {"a mark after CR alone", "a\r" + kMark + "b\r", TextFileForm::kSingleByte, cr, true, "a\nb\n"},
        {"a mark inside a line stays", "a" + kMark + "b\n", TextFileForm::kSingleByte, lf, true, "a" + kMark + "b\n"},
        {"tab, page end, escape and code page bytes are text", "a\tb\f\x1B\xE9\n", TextFileForm::kSingleByte, lf, true,
         "a\tb\f\x1B\xE9\n"},
        {"an end-of-file character after the last line", "a\r\n\x1A", TextFileForm::kSingleByte, crlf, true, "a\n\x1A"},
        {"UTF-16 LE", Utf16(u"a\r\n[Contest]\r\nuser=\u00e9\u20ac\r\n", false), TextFileForm::kUtf16LE, crlf, true,
         "a\n[Contest]\nuser=\xC3\xA9\xE2\x82\xAC\n"},
        {"UTF-16 BE", Utf16(u"a\n[Contest]\n", true), TextFileForm::kUtf16BE, lf, true, "a\n[Contest]\n"},
        {"UTF-16 with CR alone", Utf16(u"a\r[Contest]\rb", false), TextFileForm::kUtf16LE, cr, true, "a\n[Contest]\nb"},
        {"UTF-16 with a mark before a later line", Utf16(u"a\n\uFEFF[Contest]\n", false), TextFileForm::kUtf16LE, lf,
         true, "a\n[Contest]\n"},
        {"UTF-16 surrogate pair", Utf16(u"\U0001F600\n", false), TextFileForm::kUtf16LE, lf, true,
         "\xF0\x9F\x98\x80\n"},
        {"UTF-16 mark alone", Utf16(u"", true), TextFileForm::kUtf16BE, lf, false, ""},
        {"empty", "", TextFileForm::kSingleByte, lf, false, ""},
    };
    const std::string path = TempFile("text_file.txt");
    for (const Case& c : cases) {
        // Names the case in every failure inside this loop, including a failed ASSERT.
        SCOPED_TRACE(c.what);
        WriteFileBytes(path, c.bytes);
        TextFileContent content;
        // Zero means the read succeeded. ASSERT stops the test here, because the content checks
        // below mean nothing after a failed read.
        ASSERT_EQ(0, ReadTextFile(path.c_str(), &content));
        EXPECT_EQ(c.text, content.text);
        EXPECT_EQ(c.form, content.form);
        // Besides the form, the reported line end is what the writer needs to store the text back
        // the same way (see the next test).
        EXPECT_EQ(c.lineEnd, content.lineEnd);
        EXPECT_EQ(c.lineEndSeen, content.lineEndSeen);
    }
}

// Stored back as it was read, a file that had no stray marks and one kind of line end comes out byte for
// byte.
TEST(TextFile, AFileStoredBackAsItWasReadKeepsItsBytes)
{
    // Each input uses a single kind of line end and no stray marks. Encoding the text read with
    // the reported form and line end must then rebuild the exact bytes, for CR-only files, UTF-16
    // in both byte orders and a surrogate pair.
    const std::string path = TempFile("text_file_back.txt");
    for (const std::string& bytes :
         {std::string("a\r\nb\r\n"), std::string("a\nb"), std::string("a\rb\r\r[S]\rc"),
          Utf16(u"1 0.01\r\n[Contest]\r\npassword=p\u00e4\r\n", false), Utf16(u"x\n\U0001F600\n", true),
          Utf16(u"1 0.01\r[Contest]\rpassword=p\u00e4\r", true)}) {
        WriteFileBytes(path, bytes);
        TextFileContent content;
        ASSERT_EQ(0, ReadTextFile(path.c_str(), &content));
        std::string back;
        // The form and line end passed back are those ReadTextFile reported, not chosen by the
        // test.
        ASSERT_TRUE(EncodeTextFile(content.text, content.form, content.lineEnd, &back));
        EXPECT_EQ(bytes, back);
    }
    std::string bytes;
    // UTF-16 output needs valid UTF-8 input. An invalid lead byte, or a multi-byte sequence cut
    // off at the end, makes EncodeTextFile return false.
    EXPECT_FALSE(EncodeTextFile("\xFF not UTF-8\n", TextFileForm::kUtf16LE, TextLineEnd::kLf, &bytes));
    EXPECT_FALSE(EncodeTextFile("cut \xC3", TextFileForm::kUtf16BE, TextLineEnd::kLf, &bytes));
    // The single-byte form copies bytes as they are, so the same invalid byte is accepted there.
    EXPECT_TRUE(EncodeTextFile("\xFF single bytes stay\n", TextFileForm::kSingleByte, TextLineEnd::kLf, &bytes));
}

// What is no text to the reader: UTF-16 cut in a unit or between a surrogate pair's halves, a file past the
// limit, UTF-32, UTF-16 without a mark, a binary file (NUL bytes, control characters), a missing file.
// Nothing of it is handed on.
TEST(TextFile, WhatIsNoTextAndFilesPastTheLimitAreRefused)
{
    // One path is overwritten for each refused case.
    const std::string path = TempFile("text_file_refused.txt");
    // Each case holds bytes that ReadTextFile must refuse with kErrorFileRead when limited to 64
    // bytes. The "past the limit" case is 65 bytes, one over.
    struct Case {
        const char* what;
        std::string bytes;
    } const cases[] = {
        {"odd length", Utf16(u"ab", false) + "c"},
        {"high half alone at the end", Utf16(u"a", false) + std::string("\x3D\xD8", 2)},
        {"high half before a plain unit", Utf16(u"a", true) + std::string("\xD8\x3D\x00\x61", 4)},
        {"low half alone", Utf16(u"a", false) + std::string("\x00\xDE", 2)},
        {"past the limit", std::string(65, 'x')},
        {"UTF-32 LE", std::string("\xFF\xFE\0\0a\0\0\0\n\0\0\0", 12)},
        {"UTF-32 BE", std::string("\0\0\xFE\xFF\0\0\0a\0\0\0\n", 12)},
        {"UTF-32 LE mark alone", std::string("\xFF\xFE\0\0", 4)},
        {"UTF-16 LE without a mark", std::string("1\0 \0"
                                                 "0\0\r\0\n\0",
                                                 10)},
        {"UTF-16 BE without a mark", std::string("\0"
                                                 "1\0 \0"
                                                 "0\0\n",
                                                 8)},
        {"a NUL byte in 8-bit text", std::string("a\nb\0c\n", 7)},
        {"a NUL character in UTF-16", Utf16(std::u16string(u"a\n") + u'\0' + u"b\n", false)},
        {"a PNG's first bytes", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20)},
        {"the end-of-file character before the end", "a\n\x1A"
                                                     "b\n"},
        {"a control character no text holds", "a\x01"
                                              "b\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(path, c.bytes);
        TextFileContent content;
        // Pre-filled with "stale" to show that a refused read empties the text rather than leaving
        // an old value in place.
        content.text = "stale";
        // The third argument is the byte limit. The earlier test calls without it, so a default
        // limit applies there.
        EXPECT_EQ(kErrorFileRead, ReadTextFile(path.c_str(), &content, 64));
        EXPECT_EQ("", content.text);
    }
    // A file of exactly 64 bytes is read, so the limit is inclusive.
    WriteFileBytes(path, std::string(64, 'x'));
    TextFileContent content;
    EXPECT_EQ(0, ReadTextFile(path.c_str(), &content, 64)) << "the limit itself is read";
    // A missing file gives kErrorFileOpen, a different code from the kErrorFileRead returned for
    // content that is not text.
    EXPECT_EQ(kErrorFileOpen, ReadTextFile(TempFile("text_file_missing.txt").c_str(), &content));
}
