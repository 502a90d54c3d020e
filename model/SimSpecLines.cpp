// Line handling of the text forms.
#include "SimSpecLines.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"

#include <cstdarg>

void PrintTextForm(FILE* file, const char* format, ...)
{
    FAIL_IF(!file || !format);
    va_list args;
    va_start(args, format);
    int written = std::vfprintf(file, format, args);
    va_end(args);
    if (written <= 0 || std::ferror(file))
        throw kErrorFileWrite;
}

BOOL FinishTextFormLine(FILE* file)
{
    FAIL_IF(!file);
    BOOL carriageReturn = FALSE;
    int c;
    // carriageReturn holds only whether the last blank before the line end was a carriage return:
    // "3 \r\n" gives TRUE, "3\r \n" gives FALSE.
    while ((c = std::getc(file)) == ' ' || c == '\t' || c == '\r')
        carriageReturn = c == '\r';
    if (c == '\n')
        return carriageReturn;
    // A non-blank character is pushed back for the next field read; reaching the end of the file
    // without a stream error ends the line quietly.
    if (c != EOF)
        std::ungetc(c, file);
    else if (std::ferror(file))
        throw kErrorFileRead;
    return FALSE;
}

void ReadTextFormLine(FILE* file, CString& line)
{
    FAIL_IF(!file);
    std::string text;
    int c = std::getc(file);
    if (c == EOF)
        throw kErrorFileRead;
    // The end of the file also ends the line, so a last line with no line end is returned whole.
    while (c != EOF && c != '\n') {
        text += static_cast<char>(c);
        c = std::getc(file);
    }
    if (std::ferror(file))
        throw kErrorFileRead;
    // Only one carriage return is dropped: "a\r\r\n" read untranslated gives "a\r".
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(text);
}
