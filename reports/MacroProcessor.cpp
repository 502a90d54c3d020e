// The template copy: character by character, tokens collected and offered to Expand when a character
// that cannot continue them (or the end of the file) ends them.
#include "MacroProcessor.h"

#include "shell/Assert.h"
#include "shell/ByteOrderMark.h"
#include "shell/ErrorCode.h"
#include "shell/MessageCatalogue.h"
#include "FileReplacement.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

const ErrorCode kErrorInputOpen = 130;
const ErrorCode kErrorInputClose = 132;
const ErrorCode kErrorOutputOpen = 133;
const ErrorCode kErrorOutputWrite = 134;
const ErrorCode kErrorOutputClose = 135;

const int kTokenReserve = 80;

// The two files of one copy; whichever is still open when the copy ends early is closed here. The
// output is written to a temporary file that replaces the output file only once the copy is complete.
struct TemplateFiles {
    explicit TemplateFiles(const CString& outputPath) : replacement(outputPath) {}
    ~TemplateFiles()
    {
        if (input)
            std::fclose(input);
        if (output)
            std::fclose(output);
    }
    FILE* input = nullptr;
    FILE* output = nullptr;
    CFileReplacement replacement;
};

// Opening the output for writing would empty the template before it is read.
bool IsSameFile(const CString& a, const CString& b)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(static_cast<const char*>(a)),
                                       std::filesystem::path(static_cast<const char*>(b)), error);
}

void Put(int c, FILE* output)
{
    if (std::fputc(c, output) == EOF)
        throw kErrorOutputWrite;
}

void Put(const CString& text, FILE* output)
{
    if (!text.IsEmpty() && std::fputs(text, output) == EOF)
        throw kErrorOutputWrite;
}

void CloseOrThrow(FILE*& file, ErrorCode code)
{
    FILE* closing = file;
    file = nullptr;
    if (std::fclose(closing) == EOF)
        throw code;
}

}  // namespace

BOOL CMacroProcessor::ProcessFile(const CString& inputPath, const CString& outputPath)
{
    FAIL_IF(inputPath.IsEmpty() || outputPath.IsEmpty());
    TemplateFiles files(outputPath);
    try {
        files.input = OpenTextFileToRead(inputPath);
        if (!files.input)
            throw kErrorInputOpen;
        if (IsSameFile(inputPath, outputPath))
            throw kErrorOutputOpen;
        files.output = files.replacement.OpenStream("wt");
        if (!files.output)
            throw kErrorOutputOpen;

        CString token;
        token.GetBuffer(kTokenReserve);
        token.ReleaseBuffer(0);
        // Writes the token that has just ended: its expansion when it is a macro, else itself.
        auto endToken = [&]() {
            CString expansion;
            Put(Expand(token, expansion) ? expansion : token, files.output);
            token.Empty();
        };
        int c;
        while ((c = std::fgetc(files.input)) != EOF) {
            if (c == '_' || (!token.IsEmpty() && IsMacroTokenChar(c))) {
                token += static_cast<char>(c);
                continue;
            }
            if (!token.IsEmpty())
                endToken();
            Put(c, files.output);
        }
        if (!token.IsEmpty())
            endToken();

        CloseOrThrow(files.input, kErrorInputClose);
        FILE* output = files.output;
        files.output = nullptr;
        if (!files.replacement.CloseStream(output))
            throw kErrorOutputClose;
        if (!files.replacement.Commit())
            throw kErrorOutputWrite;
    } catch (ErrorCode code) {
        ShowError(code);
        return FALSE;
    }
    return TRUE;
}
