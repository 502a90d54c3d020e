// The contest entry: number, count, checks and the entry file.
#include "ContestEntry.h"

#include "shell/Assert.h"
#include "CorvaneDoc.h"
#include "shell/MessageCatalogue.h"

#include <cctype>
#include <cstdio>

namespace {

// Error codes passed to ShowError by Check.
const ErrorCode kInvalidContestNumber = 169;
const ErrorCode kTooManyEntries = 171;
const ErrorCode kContestClosed = 173;
// Passed as GetCount's default: a value of -1 means no count is stored for the number.
const int kNoCount = -1;

const char* ValueOrStars(const CString& value) { return value.IsEmpty() ? "***" : static_cast<const char*>(value); }

// Adds one line of the form "LABEL value\n", for example "CONTEST ID: ***\n" when the number is
// empty.
void AddLine(CString& lines, const char* label, const CString& value)
{
    lines += label;
    lines += ' ';
    lines += ValueOrStars(value);
    lines += '\n';
}

// Letters and digits of the name; anything else would not travel well as part of a file name.
CString FileNamePart(const CString& text, const char* whenEmpty)
{
    // For example, "J. Smith" gives "JSmith", and text with no letters or digits gives whenEmpty.
    // The unsigned char cast keeps isalnum defined for characters above 127.
    CString part;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (isalnum(static_cast<unsigned char>(c)))
            part += c;
    }
    return part.IsEmpty() ? CString(whenEmpty) : part;
}

}  // namespace

CContestEntry::CContestEntry(CCorvaneDoc* pDoc, CContestCounts* pCounts) : m_pDoc(pDoc), m_pCounts(pCounts)
{
    // The document must already have a path, because it becomes the entry's file name.
    FAIL_IF(!pDoc || !pCounts || pDoc->GetPathName().IsEmpty());
    m_FileName = pDoc->GetPathName();
}

// An invalid number clears both number and count. A valid number with no stored count gets 0
// stored and read back, so its count shows "0".
BOOL CContestEntry::SetContestNumber(const char* text)
{
    if (!IsValidContestNumber(text)) {
        m_ContestNumber.Empty();
        m_SubmitCount.Empty();
        return FALSE;
    }
    m_ContestNumber = text;
    int count = 0;
    if (!GetSubmitCount(&count)) {
        m_pCounts->SetCount(m_ContestNumber, 0);
        count = m_pCounts->GetCount(m_ContestNumber, 0);
    }
    m_SubmitCount.Format("%d", count);
    return TRUE;
}

void CContestEntry::SetComments(const char* text)
{
    // A null text gives empty comments. "\r\n" is replaced first, so each line break becomes one
    // space rather than two.
    m_Comments = text ? text : "";
    m_Comments.Replace("\r\n", " ");
    m_Comments.Replace('\r', ' ');
    m_Comments.Replace('\n', ' ');
}

// On FALSE, both *out and m_SubmitCount are left unchanged.
BOOL CContestEntry::GetSubmitCount(int* out)
{
    FAIL_IF(!out);
    const int count = m_pCounts->GetCount(m_ContestNumber, kNoCount);
    if (count == kNoCount)
        return FALSE;
    *out = count;
    m_SubmitCount.Format("%d", count);
    return TRUE;
}

void CContestEntry::IncrementSubmitCount()
{
    // Check rejects a number whose count has reached kMaxContestEntries, so going past it here is
    // an internal error.
    const int count = m_pCounts->GetCount(m_ContestNumber, 0) + 1;
    FAIL_IF(count > kMaxContestEntries);
    m_pCounts->SetCount(m_ContestNumber, count);
    m_SubmitCount.Format("%d", count);
}

CContestDate CContestEntry::GetClosingDate() const { return GetContestClosingDate(m_ContestNumber); }

void CContestEntry::FormatClosingDate(CString& out) const
{
    out.Empty();
    if (IsValidContestNumber(m_ContestNumber))
        out = FormatContestDate(GetClosingDate());
}

// The contest is open through its closing day and closed only once today is after it.
BOOL CContestEntry::IsContestOpen() const { return !IsDateAfter(GetContestToday(), GetClosingDate()); }

BOOL CContestEntry::Check()
{
    ErrorCode code = 0;
    // The document is checked first; each check shows its error and stops at the first failure.
    if (!m_pDoc->ValidateDocument(&code)) {
        ShowError(code);
        return FALSE;
    }
    if (!IsValidContestNumber(m_ContestNumber)) {
        ShowError(kInvalidContestNumber);
        return FALSE;
    }
    if (m_pCounts->GetCount(m_ContestNumber, 0) >= kMaxContestEntries) {
        ShowError(kTooManyEntries, false, m_ContestNumber);
        return FALSE;
    }
    if (!IsContestOpen()) {
        CString date;
        FormatClosingDate(date);
        ShowError(kContestClosed, false, date);
        return FALSE;
    }
    return TRUE;
}

CString CContestEntry::FormatLines() const
{
    CString lines;
    AddLine(lines, "ENTRANT   :", m_EntrantName);
    AddLine(lines, "ENTERED ON:", FormatContestDate(GetContestToday()));
    AddLine(lines, "CONTEST ID:", m_ContestNumber);
    AddLine(lines, "FILENAME  :", m_FileName);
    AddLine(lines, "SUBMIT NUM:", m_SubmitCount);
    AddLine(lines, "COMMENTS  :", m_Comments);
    return lines;
}

BOOL CContestEntry::WriteEntryFile(const char* path)
{
    FAIL_IF(!path);
    // The lines and the document go out as one file, which replaces an older one only when complete.
    return m_pDoc->WriteFileAfter(path, FormatLines());
}

CString CContestEntry::GetEntryFileName() const
{
    CString name;
    // The last number is the one this entry will get, for example "12_JSmith_3.CSF" after two
    // submissions.
    name.Format("%s_%s_%d.CSF", static_cast<const char*>(FileNamePart(m_ContestNumber, "NONE")),
                static_cast<const char*>(FileNamePart(m_EntrantName, "Entrant")),
                m_pCounts->GetCount(m_ContestNumber, 0) + 1);
    return name;
}
