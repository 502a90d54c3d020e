// CReportMacros: a document's report. It expands the report template through the macro processor with
// the 534 report macros (the document's settings, the last run's results, the report's header texts),
// has the document's views write the eight report images, and hands the output to the shell.
#pragma once

#include "MacroProcessor.h"
#include "ReportSpecs.h"

#include <ctime>

class CCorvaneDoc;

// One row of the macro table: the expansion's id, the token and, for the numbered families, the point,
// gear or segment number minus 1 (-1 for every other macro).
struct ReportMacro {
    int id;
    const char* name;
    int index;
};

const int REPORT_MACRO_COUNT = 534;
extern const ReportMacro g_ReportMacroTable[REPORT_MACRO_COUNT];

// The row whose name is the token (exact, case-sensitive), or null.
const ReportMacro* FindReportMacro(const char* token);

// Writes the report images of a document to the paths, in ReportImage order. 0 when all were written,
// otherwise the code of the first failure (reported once by the caller).
typedef ErrorCode (*ReportImageWriter)(CCorvaneDoc& doc, const CString paths[REPORT_NUM_IMAGES]);

// The time that "_DATE" and "_TIME" show.
typedef std::time_t (*ReportClock)();

// The text as HTML text or attribute value: & < > " ' as character references.
CString EscapeHtml(const CString& text);

class CReportMacros : public CMacroProcessor {
public:
    // Both pointers are required. Without an image writer no images are written (a host build has no
    // views to draw them).
    CReportMacros(CCorvaneDoc* pDoc, CReportSpecs* pSpecs, ReportImageWriter writeImages = nullptr);

    // Loads the settings when the document has none yet, expands the template in two passes into the
    // report folder's output file (the first brings in the included files, the second expands every
    // other macro, so that nothing that comes from an included file or from typed text is expanded
    // twice) and writes the images, also after a failed pass. TRUE when the output and every image were
    // written; each failure has been shown (an image failure once).
    BOOL Generate();
#if defined(_WIN32)
    // The output file handed to the shell with the verb "Print" or "Open" in the report folder; 137 is
    // shown when the shell cannot start a program for it (ReportShell_win.cpp).
    BOOL Print();
    BOOL View();
#endif

    BOOL Expand(const CString& token, CString& expansion) override;

    // Null: the system clock.
    static void SetClock(ReportClock clock);

private:
    enum Pass { PASS_INCLUDES, PASS_VALUES };

    // The expansion of a value macro, unescaped.
    CString ExpandValue(const ReportMacro& macro);
    CString ExpandHeader(int id) const;
    CString ExpandEngine(int id, int point) const;
    CString ExpandDrivetrain(int id) const;
    CString ExpandVehicle(int id) const;
    CString ExpandCorner(int id, const float weights[]) const;
    CString ExpandRun(int id, int index) const;

    CCorvaneDoc* m_pDoc;
    CReportSpecs* m_pSpecs;
    ReportImageWriter m_WriteImages;
    Pass m_Pass;
};
