// The text-valued parameters: a choice of a numbered list, a file path and free notes, with their
// text forms. Texts are read back whole, whatever their length or leading blanks.
#include "SimSpec.h"

#include "shell/Assert.h"
#include "shell/ErrorCode.h"
#include "SimSpecLines.h"

#include <cstring>

namespace {

BOOL HasLineBreak(const char* text) { return std::strpbrk(text, "\r\n") != nullptr; }

// A one-line text as its line is read back: the reader takes blanks that end a line for its line end.
CString WithoutTrailingBlanks(const char* text)
{
    CString kept(text);
    kept.TrimRight();
    return kept;
}

}  // namespace

// --- CSimSpecChoice ---

CSimSpecChoice::CSimSpecChoice(const char* name, int first, int last)
    : CSimSpec(name),
      m_Index(first),
      m_First(first),
      m_Last(last)
{
    FAIL_IF(first <= 0 || last < first);
    AssertValid();
}

CSimSpecChoice& CSimSpecChoice::operator=(const CSimSpecChoice& other)
{
    CSimSpec::operator=(other);
    m_Index = other.m_Index;
    m_First = other.m_First;
    m_Last = other.m_Last;
    m_Text = other.m_Text;
    AssertValid();
    return *this;
}

void CSimSpecChoice::SetUp(const char* name, int first, int last)
{
    FAIL_IF(first <= 0 || last < first);
    m_Name = name;
    m_First = first;
    m_Last = last;
    if (!IsInRange(m_Index)) {
        // The old entry is not in the new list.
        m_Index = first;
        m_Text.Empty();
        m_Valid = 0;
    }
    AssertValid();
}

BOOL CSimSpecChoice::SetValue(int index, const char* text, BOOL testOnly)
{
    FAIL_IF(!text);
    // The text is stored on a line of its own, and "***" stands for an unknown choice there.
    if (!*text || HasLineBreak(text) || std::strcmp(text, kSimSpecUnknownText) == 0)
        return FALSE;
    if (!IsInRange(index))
        return FALSE;
    if (testOnly)
        return TRUE;
    m_Index = index;
    m_Text = text;
    m_Valid = 1;
    return TRUE;
}

BOOL CSimSpecChoice::SetFromText(const char* text, BOOL testOnly)
{
    FAIL_IF(!text);
    // Typed text becomes the text of the list's last entry, the user's own, kept as its line reads back.
    return SetValue(m_Last, WithoutTrailingBlanks(text), testOnly);
}

void CSimSpecChoice::FormatValue(CString& out) const
{
    out.Empty();
    out = m_Valid ? m_Text : CString(kSimSpecUnknownText);
}

void CSimSpecChoice::FormatValueWithUnits(CString& out) const { FormatValue(out); }

BOOL CSimSpecChoice::IsValid() const { return m_Valid && IsInRange(m_Index); }

void CSimSpecChoice::GetPrompt(CString& out) const
{
    out.Empty();
    out.Format("Select or Enter %s", m_Name);
}

void CSimSpecChoice::Write(FILE* file) const
{
    FAIL_IF(!file);
    // A choice the user never made is written as unknown and reads back as unknown.
    const char* text = IsValid() && !m_Text.IsEmpty() ? static_cast<const char*>(m_Text) : kSimSpecUnknownText;
    PrintTextForm(file, "%s\n", text);
    PrintTextForm(file, "%d\n", m_Index);
}

void CSimSpecChoice::Read(FILE* file)
{
    FAIL_IF(!file);
    CString line;
    ReadTextFormLine(file, line);
    int index = 0;
    if (std::fscanf(file, "%d", &index) != 1)
        throw kErrorFileRead;
    FinishTextFormLine(file);
    if (!IsInRange(index))
        throw kErrorFileValue;
    line.TrimRight();
    if (!SetValue(index, line, FALSE)) {
        m_Index = index;
        m_Text.Empty();
        m_Valid = 0;
    }
}

void CSimSpecChoice::AssertValid() const
{
    CSimSpec::AssertValid();
    FAIL_IF(m_First <= 0 || m_Last < m_First || !IsInRange(m_Index));
}

// --- CSimSpecFileName ---

CSimSpecFileName::CSimSpecFileName(const char* name) : CSimSpec(name) {}

CSimSpecFileName& CSimSpecFileName::operator=(const CSimSpecFileName& other)
{
    CSimSpec::operator=(other);
    m_Path = other.m_Path;
    AssertValid();
    return *this;
}

BOOL CSimSpecFileName::SetFromText(const char* text, BOOL testOnly)
{
    FAIL_IF(!text);
    // The path is stored on a line of its own.
    const CString kept = WithoutTrailingBlanks(text);
    if (kept.IsEmpty() || HasLineBreak(kept))
        return FALSE;
    if (!testOnly) {
        m_Path = kept;
        m_Valid = 1;
    }
    return TRUE;
}

void CSimSpecFileName::FormatValue(CString& out) const
{
    out.Empty();
    out = m_Valid ? m_Path : CString(kSimSpecUnknownText);
}

void CSimSpecFileName::FormatValueWithUnits(CString& out) const { FormatValue(out); }

BOOL CSimSpecFileName::IsValid() const { return m_Valid && !m_Path.IsEmpty(); }

void CSimSpecFileName::GetPrompt(CString& out) const
{
    out.Empty();
    out.Format("Open or Save %s", m_Name);
}

void CSimSpecFileName::Write(FILE* file) const
{
    FAIL_IF(!file);
    CString text;
    FormatValue(text);
    PrintTextForm(file, "%d\n", m_Valid);
    PrintTextForm(file, "%s\n", static_cast<const char*>(text));
}

void CSimSpecFileName::Read(FILE* file)
{
    FAIL_IF(!file);
    int flag = 0;
    if (std::fscanf(file, "%d", &flag) != 1)
        throw kErrorFileRead;
    FinishTextFormLine(file);
    CString line;
    ReadTextFormLine(file, line);
    line.TrimRight();
    if (flag == 0 || !SetFromText(line, FALSE))
        Invalidate();
}

// --- CSimSpecNotes ---

CSimSpecNotes::CSimSpecNotes(const char* name) : CSimSpec(name) {}

CSimSpecNotes& CSimSpecNotes::operator=(const CSimSpecNotes& other)
{
    CSimSpec::operator=(other);
    m_Text = other.m_Text;
    AssertValid();
    return *this;
}

BOOL CSimSpecNotes::SetFromText(const char* text, BOOL testOnly)
{
    FAIL_IF(!text);
    if (!*text)
        return FALSE;
    if (!testOnly) {
        m_Text = text;
        m_Valid = 1;
    }
    return TRUE;
}

void CSimSpecNotes::FormatValue(CString& out) const
{
    out.Empty();
    out = m_Valid ? m_Text : CString(kSimSpecUnknownText);
}

void CSimSpecNotes::FormatValueWithUnits(CString& out) const { FormatValue(out); }

BOOL CSimSpecNotes::IsValid() const { return m_Valid && !m_Text.IsEmpty(); }

void CSimSpecNotes::GetPrompt(CString& out) const
{
    out.Empty();
    out = "Enter or Modify Notes Text";
}

BOOL CSimSpecNotes::IsMultiLine() const { return TRUE; }

void CSimSpecNotes::Write(FILE* file) const
{
    FAIL_IF(!file);
    CString text;
    FormatValue(text);
    PrintTextForm(file, "%d %d\n", m_Valid, text.GetLength());
    PrintTextForm(file, "%s\n", static_cast<const char*>(text));
}

void CSimSpecNotes::Read(FILE* file)
{
    FAIL_IF(!file);
    int flag = 0;
    int length = 0;
    if (std::fscanf(file, "%d %d", &flag, &length) != 2 || length < 0)
        throw kErrorFileRead;
    // Only the header's own line end is taken: blank lines and blanks that begin the notes are text.
    // A header that ends in a carriage return tells a file written with DOS line ends and read
    // without translation; each of its line ends counts as one character of the length.
    const BOOL dosLineEnds = FinishTextFormLine(file);
    auto nextChar = [file, dosLineEnds]() {
        int c = std::getc(file);
        if (c == '\r' && dosLineEnds) {
            int next = std::getc(file);
            if (next == '\n')
                return next;
            if (next != EOF)
                std::ungetc(next, file);
        }
        return c;
    };
    std::string text;
    for (int i = 0; i < length; ++i) {
        int c = nextChar();
        if (c == EOF)
            throw kErrorFileRead;
        text += static_cast<char>(c);
    }
    if (nextChar() != '\n')
        throw kErrorFileRead;
    if (flag == 0 || !SetFromText(text.c_str(), FALSE))
        Invalidate();
}
