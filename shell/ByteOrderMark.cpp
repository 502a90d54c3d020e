// Byte-order marks: reading past a UTF-8 mark, and text files read whole (UTF-8 with marks, or UTF-16) and
// stored back as they were.
#include "shell/ByteOrderMark.h"

#include "shell/Assert.h"

namespace {

const char kUtf8MarkText[] = "\xEF\xBB\xBF";
const size_t kUtf8MarkLength = sizeof kUtf8MarkText - 1;

}  // namespace

bool SkipByteOrderMark(FILE* file)
{
    FAIL_IF(!file);
    const long start = std::ftell(file);
    const int first = std::getc(file);
    if (first != static_cast<unsigned char>(kUtf8MarkText[0])) {
        if (first != EOF)
            std::ungetc(first, file);
        return false;
    }
    for (size_t i = 1; i < kUtf8MarkLength; ++i) {
        if (std::getc(file) != static_cast<unsigned char>(kUtf8MarkText[i])) {
            // A text that only starts like the mark: back to where it started (only one character can
            // be pushed back for certain), and its bytes are the reader's to judge.
            std::clearerr(file);
            if (start >= 0)
                std::fseek(file, start, SEEK_SET);
            return false;
        }
    }
    return true;
}

FILE* OpenTextFileToRead(const char* path)
{
    FAIL_IF(!path);
    FILE* file = std::fopen(path, "rt");
    if (file)
        SkipByteOrderMark(file);
    return file;
}

FILE* OpenTextFileAsStored(const char* path)
{
    FAIL_IF(!path);
    FILE* file = std::fopen(path, "rb");
    if (file)
        SkipByteOrderMark(file);
    return file;
}

namespace {

bool StartsWithUtf8Mark(const std::string& bytes, size_t at)
{
    return bytes.compare(at, kUtf8MarkLength, kUtf8MarkText) == 0;
}

void AppendUtf8(unsigned long code, std::string* out)
{
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (code >> 18));
        *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 after its mark as UTF-8; false when it is no UTF-16 text.
bool DecodeUtf16(const std::string& bytes, bool bigEndian, std::string* out)
{
    if (bytes.size() % 2 != 0)
        return false;
    auto unit = [&](size_t i) {
        const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (size_t i = 2; i < bytes.size(); i += 2) {
        unsigned long code = unit(i);
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 2 >= bytes.size())
                return false;
            const unsigned low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(code, out);
    }
    return true;
}

// The next character of UTF-8 text at `at`, moving past it; false for bytes that are no UTF-8.
bool NextUtf8(const std::string& text, size_t* at, unsigned long* code)
{
    const unsigned char lead = static_cast<unsigned char>(text[*at]);
    int more = 0;
    unsigned long value = lead;
    unsigned long lowest = 0;
    if (lead < 0x80) {
        more = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, value = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, value = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, value = lead & 0x07, lowest = 0x10000;
    } else {
        return false;
    }
    if (*at + more >= text.size())
        return false;
    for (int i = 1; i <= more; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[*at + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        value = value << 6 | (next & 0x3F);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    *at += more + 1;
    *code = value;
    return true;
}

void AppendUtf16Unit(unsigned unit, bool bigEndian, std::string* out)
{
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    *out += bigEndian ? high : low;
    *out += bigEndian ? low : high;
}

// Whether the characters are those of a text: no control character that text does not hold (NUL above
// all, which UTF-16 without its mark and binary files are full of), and the end-of-file character that
// old editors put after the last line only there. Tab, line and page ends, bell, backspace and escape are
// text; bytes from 0x80 on are the code page's or UTF-8's.
bool IsText(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 || (c >= 0x07 && c <= 0x0D) || c == 0x1B)
            continue;
        if (c == 0x1A && i + 1 == text.size())
            continue;
        return false;
    }
    return true;
}

// The file's bytes, at most limit + 1 of them; false when it cannot be read.
bool ReadBytes(FILE* file, size_t limit, std::string* bytes)
{
    char block[4096];
    size_t got = 0;
    while (bytes->size() <= limit && (got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes->append(block, got);
    return !std::ferror(file);
}

}  // namespace

ErrorCode ReadTextFile(const char* path, TextFileContent* out, size_t limit)
{
    FAIL_IF(!path || !out);
    *out = TextFileContent();
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return kErrorFileOpen;
    std::string bytes;
    const bool read = ReadBytes(file, limit, &bytes);
    const bool closed = std::fclose(file) != EOF;
    if (!read || bytes.size() > limit)
        return kErrorFileRead;
    if (!closed)
        return kErrorFileClose;

    // UTF-32's marks start like UTF-16's little-endian one or with NUL bytes: no form this reader knows.
    if (bytes.compare(0, 4, std::string("\xFF\xFE\0\0", 4)) == 0 ||
        bytes.compare(0, 4, std::string("\0\0\xFE\xFF", 4)) == 0)
        return kErrorFileRead;
    std::string text;
    const bool little = bytes.compare(0, 2, "\xFF\xFE") == 0, big = bytes.compare(0, 2, "\xFE\xFF") == 0;
    if (little || big) {
        if (!DecodeUtf16(bytes, big, &text))
            return kErrorFileRead;
        out->form = big ? TextFileForm::kUtf16BE : TextFileForm::kUtf16LE;
    } else {
        text.swap(bytes);
    }
    if (!IsText(text)) {
        *out = TextFileContent();
        return kErrorFileRead;
    }
    // Each line end as "\n", and no UTF-8 mark at the start of the file or of a line.
    std::string& kept = out->text;
    kept.reserve(text.size());
    bool lineStart = true;
    for (size_t i = 0; i < text.size();) {
        if (lineStart && StartsWithUtf8Mark(text, i)) {
            i += kUtf8MarkLength;
            continue;
        }
        lineStart = text[i] == '\n' || text[i] == '\r';
        if (lineStart) {
            const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
            if (!out->lineEndSeen) {
                out->lineEndSeen = true;
                out->lineEnd = crlf ? TextLineEnd::kCrLf : text[i] == '\r' ? TextLineEnd::kCr : TextLineEnd::kLf;
            }
            kept += '\n';
            i += crlf ? 2 : 1;
            continue;
        }
        kept += text[i++];
    }
    return 0;
}

bool EncodeTextFile(const std::string& text, TextFileForm form, TextLineEnd lineEnd, std::string* bytes)
{
    FAIL_IF(!bytes);
    bytes->clear();
    const char* const end = lineEnd == TextLineEnd::kCrLf ? "\r\n" : lineEnd == TextLineEnd::kCr ? "\r" : "\n";
    if (form == TextFileForm::kSingleByte) {
        for (char c : text) {
            if (c == '\n')
                *bytes += end;
            else
                *bytes += c;
        }
        return true;
    }
    const bool big = form == TextFileForm::kUtf16BE;
    AppendUtf16Unit(0xFEFF, big, bytes);
    for (size_t at = 0; at < text.size();) {
        unsigned long code = 0;
        if (!NextUtf8(text, &at, &code)) {
            bytes->clear();
            return false;
        }
        if (code == '\n') {
            for (const char* c = end; *c; ++c)
                AppendUtf16Unit(static_cast<unsigned char>(*c), big, bytes);
        } else if (code >= 0x10000) {
            code -= 0x10000;
            AppendUtf16Unit(0xD800 + static_cast<unsigned>(code >> 10), big, bytes);
            AppendUtf16Unit(0xDC00 + static_cast<unsigned>(code & 0x3FF), big, bytes);
        } else {
            AppendUtf16Unit(static_cast<unsigned>(code), big, bytes);
        }
    }
    return true;
}
