// CContestEntry: one contest entry of a saved document: the contest number with its closing date and
// submission count, the entrant, the comments, the checks before a submission and the entry file (a few
// identifying lines followed by the document itself).
#pragma once

#include "ContestNumber.h"
#include "CString.h"

class CCorvaneDoc;

// Where the number of entries already submitted to each contest is kept (the program keeps it in its
// profile section "Contest", one value per contest number).
class CContestCounts {
public:
    virtual ~CContestCounts() = default;
    virtual int GetCount(const char* number, int defaultCount) = 0;
    virtual void SetCount(const char* number, int count) = 0;
};

// At most this many entries are accepted per contest number.
const int kMaxContestEntries = 10;

class CContestEntry {
public:
    // The document must exist and have a path; the counts must outlive the entry.
    CContestEntry(CCorvaneDoc* pDoc, CContestCounts* pCounts);

    // A valid number is stored with its count (0 written for a number seen for the first time); an
    // invalid one empties the number and the count text and gives FALSE.
    BOOL SetContestNumber(const char* text);
    // Comments are kept on one line: each line break becomes a blank.
    void SetComments(const char* text);
    // The stored count; FALSE (and *out untouched) when the number has none yet.
    BOOL GetSubmitCount(int* out);
    // One more entry counted; more than the maximum ends the program.
    void IncrementSubmitCount();
    // The closing date as "month/day/year"; empty without a valid number.
    void FormatClosingDate(CString& out) const;
    // Open up to and including the closing date.
    BOOL IsContestOpen() const;

    // The first failing check (document, number, count, closing date) is shown; FALSE then.
    BOOL Check();
    // Writes the entry file; a failure has been shown and gives FALSE.
    BOOL WriteEntryFile(const char* path);
    // The identifying lines that open the entry file.
    CString FormatLines() const;
    // The entry file's name: contest number, entrant and submission, with the extension "CSF".
    CString GetEntryFileName() const;

    CCorvaneDoc* m_pDoc;
    CString m_EntrantName;  // the user who enters (the logon name)
    CString m_ContestNumber;
    CString m_FileName;     // the document's path
    CString m_SubmitCount;  // entries submitted so far, as text; empty when unknown
    CString m_Comments;

private:
    CContestDate GetClosingDate() const;

    CContestCounts* m_pCounts;
};
