// Reading past a UTF-8 byte-order mark.
#include "shell/ByteOrderMark.h"

#include "shell/Assert.h"

namespace {

const unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};

}  // namespace

bool SkipByteOrderMark(FILE* file)
{
    FAIL_IF(!file);
    const long start = std::ftell(file);
    const int first = std::getc(file);
    if (first != kUtf8Mark[0]) {
        if (first != EOF)
            std::ungetc(first, file);
        return false;
    }
    for (size_t i = 1; i < sizeof kUtf8Mark; ++i) {
        if (std::getc(file) != kUtf8Mark[i]) {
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
