// CCorvaneDoc, portable side: one vehicle setup with every model part a lap run needs, the run
// options, the results of the last run, the chart and report settings; reset, units, validation, the
// document and results files and the presets. The window side (commands, dialogs, views) is separate.
#pragma once

#include "ChartSettings.h"
#include "Document.h"
#include "shell/ErrorCode.h"
#include "ReportSpecs.h"

#include "CarData.h"
#include "CarSpecs.h"
#include "RaceLine.h"
#include "Results.h"
#include "SimSpec.h"

#include <cstdio>
#include <memory>

class CChart2dView;
class CTrackView;
class CCorvaneSpecsFormView;
class CResultsTableView;
struct CRunDocument;
class OptionChecks;
class RunOptionLines;
class CReplacingFile;

// What the document asks of its track view (m_pTrackView). The track view supplies these functions when
// it registers, so that the document reaches it without the views' headers.
struct CTrackViewCalls {
    void (*stopReplay)(CTrackView* view);
    // A track or G-G toolbar command (ids of MainFrameIds.h).
    void (*command)(CTrackView* view, unsigned id);
    // Its check mark: 1 checked, 0 not, -1 a command without one.
    int (*checkState)(CTrackView* view, unsigned id);
    // The position bar covers samples 0..count (count > 0).
    void (*setReplayRange)(CTrackView* view, int count);
    // The Data Display window shows the sample.
    void (*updateDataWindow)(CTrackView* view, int sample);
};

// What the document asks of its chart views (m_pChartView1, m_pChartView2), supplied by the chart view
// when it registers, as the track view supplies CTrackViewCalls.
struct CChartViewCalls {
    // The cursor sample, limited to the run's samples.
    void (*setCursorSample)(CChart2dView* view, int sample);
    // The visible window starts at the sample, its width kept.
    void (*scrollTo)(CChart2dView* view, int first);
    // The visible window spans this fraction (0..1) of the samples around the cursor.
    void (*setZoom)(CChart2dView* view, float zoom);
    // The chart repaints its cursor from a kept picture while fast is set.
    void (*setFastGraphUpdate)(CChart2dView* view, bool fast);
};

// The car (components and run options, CCarData) and its typed choices and driver values (CCarSpecs) are
// the document's own, by value: a run copies the car whole at its start.
class CCorvaneDoc : public CDocument, public CCarData, public CCarSpecs {
    DECLARE_DYNCREATE(CCorvaneDoc)

public:
    CCorvaneDoc();
    ~CCorvaneDoc() override;

    void ResetContents();
    void SetUnits(int system);  // 0 US, 1 metric
    int GetUnitSystem() const { return m_UnitSystem; }
    CResults* GetResults() { return &m_Results; }
    int GetSampleCount() const { return m_Results.count; }
    int GetDocumentId() const { return m_DocumentId; }

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCSTR path) override;
    BOOL OnSaveDocument(LPCSTR path) override;

    // ---- the document file ----
    BOOL WriteFile(const char* path, BOOL append);
    // The file holds `head` (text lines) and then the document; written as WriteFile writes it.
    BOOL WriteFileAfter(const char* path, const CString& head);
    BOOL ReadFile(const char* path);
    void AfterLoad();
    // The results side file: the document's stem + ".cvd".
    static CString GetSideFilePath(const char* documentPath);
    // Where a save keeps the old side file while the new pair replaces the old one.
    static CString GetKeptSideFilePath(const char* sidePath);

    // ---- validation: FALSE with the first failing check's code ----
    BOOL ValidateDocument(ErrorCode* code) const;
    BOOL ValidateTrack(ErrorCode* code) const;
    BOOL ValidateVehicle(ErrorCode* code) const;
    BOOL ValidateEngine(ErrorCode* code) const;
    BOOL ValidateDrivetrain(ErrorCode* code) const;
    BOOL ValidateDriver(ErrorCode* code) const;
    BOOL ValidateWeather(ErrorCode* code) const;
    BOOL ValidateSuspension(ErrorCode* code) const;
    // The component checks of the model: the suspension parts, the four tires and the steering, each value
    // against its range; a failure's code names the value, its component and the component's corner or
    // axle (ComponentCodes.h). Part of ValidateDocument and of every load, so that no impossible value is
    // run, saved or opened.
    BOOL ValidateComponents(ErrorCode* code) const;
    // What every load refuses: the component checks, then a value that is given but that no run could
    // use (a redline at or below idle, a negative shift time), with its section's code. Unlike
    // ValidateDocument it leaves an incomplete document alone.
    BOOL ValidateLoadedValues(ErrorCode* code) const;

    // ---- run options ----
    void SetDefaultRunOptions();
    void WriteRunOptions(FILE* file) const;  // throws 80
    // Stops silently at the first missing value and returns false; a value that is not a number or out of
    // range takes its default, with a line in the debug log, and is counted in GetReplacedRunOptions.
    bool ReadRunOptions(FILE* file, const char* source = "the document");
    // The run's thread count, the line after the block in Corvane.ini only (a machine's setting, not the
    // car's: documents do not hold it). A missing line leaves it, one out of range gives the default.
    void WriteRunThreads(FILE* file) const;  // throws 80
    // Corvane.ini in the start-up directory, read as text however an editor stored it; one that cannot be
    // read whole as text is said so and left as it is: the save then refuses to write over it. The save
    // rewrites the lines read as the block and the thread count and keeps every other line.
    BOOL SaveRunOptions();
    void LoadRunOptions();
    // How many values the last ReadRunOptions replaced by their defaults.
    int GetReplacedRunOptions() const { return m_ReplacedRunOptions; }
    // The notice that run options were replaced, when the last read replaced any.
    void ShowReplacedRunOptions() const;
    // Also the track's: its file dialogs start in its folder there.
    static void SetStartupDirectory(const CString& directory);
    static const CString& GetStartupDirectory() { return m_StartupDir; }
    static CString GetIniPath();  // Corvane.ini in the start-up directory

    // ---- presets (the portable part of the handlers; custom rows open dialogs on the window side) ----
    const struct ComponentPreset* FindPreset(int commandId) const;
    BOOL LoadTrackPreset(int commandId);
    void OnVehiclePreset(int commandId);
    void OnSuspensionPreset(int commandId);
    void OnEnginePreset(int commandId);
    void OnDrivePreset(int commandId);
    // The engine type becomes its "Custom" entry (the power curve was edited in its dialog).
    void SetCustomEngineType();
    // The "Custom" engine row's power curve dialog was confirmed: the engine is custom, the gas curve
    // follows the edited curve unless the engine has one of its own, and the document is modified.
    void OnCustomEngineConfirmed();
    void OnTransmissionPreset(int commandId);
    // The caller has asked warning 207 when IsClutchReplacingConverter holds and the user agreed.
    void OnCouplingPreset(int commandId);
    void OnAxleRatioPreset(int commandId);
    void OnDrivingStylePreset(int commandId);
    void OnWeatherPreset(int commandId);
    BOOL IsStockDrivingStyle() const;
    void RefreshStyleUnits(int style);

    // ---- in-place edits of the setup sheet ----
    // Called after the parameter has accepted the text in a test and before it is stored. TRUE: the
    // document has dealt with the edit (shown a message) and the text must not be stored; *pChanged then
    // tells whether the document changed values itself. FALSE: store the text as usual. Editing a driver
    // value makes the driving style custom at once.
    BOOL CommitSpecEdit(CSimSpec* pSpec, const char* text, BOOL* pChanged);

    // ---- engine import ----
    // TRUE and the document modified on success; otherwise the message has been shown and the document
    // is unchanged (also its modified flag).
    BOOL ImportEngineFile(const char* path);

    // ---- the lap run ----
    // What a run reads and writes: filled from this document at every run start and kept for the
    // document's life; the simulator points at it until the document goes (CorvaneDocRunModel.cpp).
    // Its race line is the one the last run drove.
    CRunDocument* GetRunDocument();
    // Fills the run document from this document (which must be in US units) and returns it.
    CRunDocument* PrepareRunDocument();
    // Moves the run's results into m_Results and leaves the run document without a copy of them.
    void TakeRunResults();
    // The run commands (window side, CorvaneDocRun_win.cpp). RunSimulation returns TRUE when a run
    // took place.
    BOOL RunSimulation(bool showErrors);
    void OnRun();
    void OnRunRealTime();

    // Updates every view, then tells the main window (when there is one) that the views changed.
    void NotifyViews();
    // Stops the lap replay of the document's track view (every model-changing command calls it first).
    void StopReplay();
    static void SetTrackViewCalls(const CTrackViewCalls* calls) { s_pTrackViewCalls = calls; }
    static const CTrackViewCalls* GetTrackViewCalls() { return s_pTrackViewCalls; }
    static void SetChartViewCalls(const CChartViewCalls* calls) { s_pChartViewCalls = calls; }

    // ---- the views after a run (CorvaneDocViews_win.cpp); each does nothing for a view not registered ----
    // Both chart views' cursors go to sample 0.
    void ResetChartCursors();
    // With results: the track view's replay covers them and both chart views show all of them from
    // sample 0 (first view 1, then view 2).
    void ResetViewsToResults();
    // The Data Display window shows the sample.
    void ShowSampleInDataWindow(int sample);
    // The track view shows the whole track.
    void ZoomTrackFull();
    // The second chart view's quick cursor repaint follows m_FastGraphUpdate.
    void ApplyFastGraphUpdate();

    CSimSpecChoice m_TrackType;
    CSimSpecFloat m_TrackLengthMiles;
    CSimSpecFloat m_TrackLengthFeet;
    CSimSpecInt m_SegmentCount;
    CRaceLine m_RaceLine;
    CSimSpecFloat m_WheelRate;
    bool m_HasGasCurve;
    CPowerCurve m_GasPowerCurve;
    CSimSpecFloat m_RedlineRPM;
    CSimSpecNotes m_Notes;

    // Run options beside those of the car.
    int m_SaveRunData;
    float m_ReservedValue;
    int m_FastGraphUpdate;
    int m_ReplacedRunOptions = 0;

    float m_GGScale;
    CResults m_Results;
    CReportSpecs m_ReportSpecs;
    int m_UnitSystem;
    // The settings blocks of the two chart views; the views apply them when they register.
    CChartSettings m_ChartSettings1;
    CChartSettings m_ChartSettings2;

    CChart2dView* m_pChartView1;
    CChart2dView* m_pChartView2;
    CTrackView* m_pTrackView;
    CCorvaneSpecsFormView* m_pSpecsView;
    CResultsTableView* m_pResultsView;
    int m_DocumentId;

#if defined(_WIN32)
    // The document of the active child frame, or null (CorvaneDocLookup_win.cpp).
    static CCorvaneDoc* GetActiveDocument();
    // Ends the program unless the flag is set and an active child frame shows a vehicle document.
    static void AssertActiveDocument(int flag);
    // TRUE when the pointer is one of the open documents; the pointer itself is never followed.
    static BOOL IsOpenDocument(const CCorvaneDoc* pDoc);
    // The same, and that document still has the id: a new document at a freed one's address is not it.
    static BOOL IsOpenDocumentId(const CCorvaneDoc* pDoc, int id);

    // The Simulation menu's "Results Setup..." (CorvaneDocRun_win.cpp): the run options in their dialog,
    // kept in Corvane.ini on OK. The document's command map is in CorvaneDocCommands_win.cpp.
    afx_msg void OnResultsSetup();
    // The dialog of "Results Setup...", installed by the window layer: TRUE when the user confirmed it.
    static void SetResultsSetupDialog(BOOL (*run)(CCorvaneDoc* pDoc)) { s_pRunResultsSetupDialog = run; }
    // The View menu's unit commands with their check marks, and "Clear Components", which empties the
    // document but keeps the user's units (CorvaneDocCommands_win.cpp).
    afx_msg void OnUnitsUS();
    afx_msg void OnUnitsMetric();
    afx_msg void OnUpdateUnitsUS(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUnitsMetric(CCmdUI* pCmdUI);
    afx_msg void OnClearComponents();
    // Commands the document's own map leaves go to the program's dialog commands (DocumentCommands_win.h).
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    afx_msg void OnUpdateNotAvailable(CCmdUI* pCmdUI);
    // Save As, then every view shows the new name.
    afx_msg void OnFileSaveAs();
    // Print and Print Preview of the setup sheet, which prints the document's five pages.
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();
    // "Import Pistora Engine Files": the file dialog, the import, and the views or the open edit strip
    // refreshed whether or not a file was imported.
    afx_msg void OnImportEngineFile();
    // A preset menu's command: the row applied, then the edit strip closed or the views refreshed
    // (CorvaneDocPresets_win.cpp).
    afx_msg void OnPresetCommand(UINT nID);
    // FALSE when the user declined the change.
    BOOL ApplyPresetCommand(UINT nID);
    // The track and G-G toolbar commands go to the track view, when the document has one.
    afx_msg BOOL OnTrackViewCommand(UINT nID);
    afx_msg void OnUpdateTrackViewCommand(CCmdUI* pCmdUI);
    // The Help menu's "Contest...": a valid, saved document opens the contest entry dialog that the
    // reports install here (CorvaneDocContest_win.cpp).
    afx_msg void OnContest();
    static void SetContestDialog(void (*run)(CCorvaneDoc* pDoc)) { s_pRunContestDialog = run; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    static void (*s_pRunContestDialog)(CCorvaneDoc* pDoc);
    static BOOL (*s_pRunResultsSetupDialog)(CCorvaneDoc* pDoc);
#endif

private:
    void ReadBody(FILE* file, bool oldVersion);
    // The run options' lines, each value through `checks` (RunOptions.cpp).
    bool ReadRunOptionLines(RunOptionLines& lines, OptionChecks& checks);
    bool ReadRunOptionsFrom(RunOptionLines& lines, const char* source);
    void ReadRunThreads(RunOptionLines& lines);
    // The 13 lines of the run options and the thread count's line, as WriteRunOptions and WriteRunThreads write them.
    CString FormatRunOptions() const;
    CString FormatRunThreads() const;
    void WriteBody(FILE* file);
    // The document after `head` and its results side file, replaced together or not at all.
    void SaveWithSideFile(const CString& path, const CString& head);
    void CommitPair(CReplacingFile& document, CReplacingFile* side);
    // The results of the side file beside `path` (or of one kept aside by a save); a refused file
    // is shown and leaves no results.
    void ReadSideFile(const char* path);

    std::unique_ptr<CRunDocument> m_pRunDocument;

    static CString m_StartupDir;
    static const CTrackViewCalls* s_pTrackViewCalls;
    static const CChartViewCalls* s_pChartViewCalls;
};

extern int g_NextDocumentId;
extern CCorvaneDoc* g_LastNewDocument;
