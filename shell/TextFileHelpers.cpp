// Line-oriented text-file helpers.
#include "shell/TextFileHelpers.h"

#include "shell/Assert.h"

#include <cstring>

namespace {

bool IsLineEndOrBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void WriteTextLine(const char* text, FILE* file, const char* whenEmpty)
{
    FAIL_IF(!file);
    if (!text || !*text)
        text = whenEmpty ? whenEmpty : "";
    if (std::fprintf(file, "%s\n", text) <= 0 || std::ferror(file))
        throw kErrorFileWrite;
}

void WriteLabelledLine(const char* label, const char* text, FILE* file, const char* whenEmpty)
{
    FAIL_IF(!label || !file);
    if (!text || !*text)
        text = whenEmpty ? whenEmpty : "";
    if (std::fprintf(file, "%s %s\n", label, text) <= 0 || std::ferror(file))
        throw kErrorFileWrite;
}

char* ReadTextLine(char* buffer, int bufferSize, FILE* file, const char* emptyMarker)
{
    FAIL_IF(!buffer || bufferSize < 2 || !file);
    if (!std::fgets(buffer, bufferSize, file))
        throw kErrorFileRead;

    size_t length = std::strlen(buffer);
    if (length > 0 && buffer[length - 1] != '\n' && !std::feof(file)) {
        // The line is longer than the buffer: keep its start and skip the rest, so that the next read
        // starts at the next line and not in the middle of this one.
        int c;
        while ((c = std::getc(file)) != '\n' && c != EOF) {
        }
        if (std::ferror(file))
            throw kErrorFileRead;
    }
    while (length > 0 && IsLineEndOrBlank(buffer[length - 1]))
        buffer[--length] = '\0';
    if (emptyMarker && std::strcmp(buffer, emptyMarker) == 0)
        buffer[0] = '\0';
    return buffer;
}

void WriteBool(bool flag, FILE* file)
{
    FAIL_IF(!file);
    if (std::fprintf(file, "%d\n", flag ? 1 : 0) <= 0 || std::ferror(file))
        throw kErrorFileWrite;
}

bool ReadBool(FILE* file)
{
    FAIL_IF(!file);
    int value = 0;
    if (std::fscanf(file, "%d", &value) != 1)
        throw kErrorFileRead;
    // Take the rest of this line only: a following empty line, or the leading blanks of the next
    // line's text, belong to the next read.
    int c;
    while ((c = std::getc(file)) == ' ' || c == '\t' || c == '\r') {
    }
    if (c != '\n' && c != EOF)
        std::ungetc(c, file);
    return value != 0;
}

void CheckPrinted(int result)
{
    if (result < 0)
        throw kErrorFileWrite;
}
