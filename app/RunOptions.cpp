// The document's run options: defaults, their 13-line text block (the last block of the document file
// and the head of Corvane.ini), the run's thread count on the line after it in Corvane.ini, and
// Corvane.ini in the start-up directory. A save there rewrites only the lines the reader took as the block
// and its thread count (blank lines among them included) and keeps every other line (the sections of
// others, lines added by hand), in the form and with the line ends the file was stored in (UTF-16 stays
// UTF-16); a file that was not read whole as text is left as it is.
#include "CorvaneDoc.h"
#include "RunOptionsIni.h"

#include "FileReplace.h"
#include "shell/MessageCatalogue.h"
#include "RunOptionLimits.h"
#include "SimSpeculation.h"
#include "shell/DebugLog.h"
#include "shell/ByteOrderMark.h"
#include "shell/TextFileHelpers.h"
#include "Units.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

namespace {

const float kDefaultSimRate = 1000.0f;
const float kDefaultInterval = 0.01f;    // s
const float kDefaultDistance = 1.0f;     // ft
const float kDefaultMaxOffLine = 10.0f;  // ft
const float kDefaultYawTolerance = 0.8f;
const float kDefaultMaxBodyRoll = 30.0f * kRunOptionDegreesToRadians;
const float kDefaultRearSlipLimit = 1.5f;
const float kDefaultYawLimit = 20.0f * kRunOptionDegreesToRadians;
const float kDefaultReservedValue = 0.05f;
// Above 0 and below half a turn (rad): a roll limit of 0 fails every step, one of pi none.
const float kMaxBodyRollLowest = 1.0e-3f, kMaxBodyRollHighest = 3.1415f;
const float kRearSlipLimitMax = 100.0f;
const float kYawLimitMax = kPi;  // rad
const float kReservedValueMax = 1.0e6f;

// The block's lines and the thread count's, as the writers write them; the ini's reader takes a line as
// one of them only when it reads whole in that line's format.
const char kRunOptionsFormat[] = "%d %f\n%d %f\n%f\n%f\n%f\n%f\n%f\n%d\n%d\n%d\n%f\n%d\n%f\n";
const char kRunThreadsFormat[] = "%d\n";

// The line of `text` that starts at `at`, without its "\n".
std::string LineAt(const std::string& text, size_t at)
{
    const size_t end = text.find('\n', at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The white space that a reader of numbers steps over: blanks, tabs, form feeds, vertical tabs (and the
// line ends, which a line read whole no longer holds).
bool IsWhiteSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool HoldsOnlyWhiteSpace(const std::string& text, size_t from = 0)
{
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size())), text.end(),
                       IsWhiteSpace);
}

// Reads `line` in `format` ("%d %f", "%f" or "%d"): true when the format takes the whole line, white space
// around it aside.
bool ScanWholeLine(const std::string& line, const std::string& format, int* flag, float* value)
{
    int used = -1;
    bool read = false;
    if (format == "%d %f")
        read = sscanf(line.c_str(), " %d %f%n", flag, value, &used) == 2;
    else if (format == "%f")
        read = sscanf(line.c_str(), " %f%n", value, &used) == 1;
    else if (format == "%d")
        read = sscanf(line.c_str(), " %d%n", flag, &used) == 1;
    return read && used >= 0 && HoldsOnlyWhiteSpace(line, static_cast<size_t>(used));
}

// Takes the block's next line from `*at` in `format`: lines that hold only white space are stepped over, and
// the first other line is taken when it reads whole. `*at` then lies past it; else it stays where it was.
bool TakeLine(const std::string& text, size_t* at, const std::string& format, int* flag, float* value)
{
    for (size_t from = *at; from < text.size();) {
        const std::string line = LineAt(text, from);
        if (!HoldsOnlyWhiteSpace(line)) {
            if (!ScanWholeLine(line, format, flag, value))
                return false;
            *at = std::min(text.size(), from + line.size() + 1);
            return true;
        }
        from += line.size() + 1;
    }
    return false;
}

}  // namespace

size_t EndOfRunOptionLines(const std::string& iniText)
{
    const std::string formats = std::string(kRunOptionsFormat) + kRunThreadsFormat;
    size_t at = 0;
    for (size_t format = 0; format < formats.size(); format = formats.find('\n', format) + 1) {
        int flag = 0;
        float value = 0.0f;
        if (!TakeLine(iniText, &at, LineAt(formats, format), &flag, &value))
            break;
    }
    return at;
}

// Where the options' lines are read from: the document file as its reader goes through it, or the text of
// Corvane.ini read whole, a line at a time as EndOfRunOptionLines takes them: each line only when it reads
// whole, lines of white space stepped over. A line that does not read leaves the place where it was.
class RunOptionLines {
public:
    explicit RunOptionLines(FILE* file) : m_File(file) {}
    explicit RunOptionLines(const std::string& text) : m_Text(&text) {}

    bool FlagAndValue(int* flag, float* value)
    {
        if (m_File)
            return fscanf(m_File, "%d %f\n", flag, value) == 2;
        return Line("%d %f", flag, value);
    }
    bool Value(float* value)
    {
        if (m_File)
            return fscanf(m_File, "%f\n", value) == 1;
        int flag = 0;
        return Line("%f", &flag, value);
    }
    bool Flag(int* flag)
    {
        if (m_File)
            return fscanf(m_File, "%d\n", flag) == 1;
        float value = 0.0f;
        return Line("%d", flag, &value);
    }

private:
    bool Line(const char* format, int* flag, float* value) { return TakeLine(*m_Text, &m_At, format, flag, value); }
    FILE* m_File = nullptr;
    const std::string* m_Text = nullptr;
    size_t m_At = 0;
};

// Takes each value read when a run can use it; any other takes its default, with a line in the debug
// log naming the option and where it was read, and is counted so that the document can say so.
class OptionChecks {
public:
    explicit OptionChecks(const char* source) : m_Source(source) {}

    float Float(const char* name, float value, float low, float high, float fallback)
    {
        if (std::isfinite(value) && value >= low && value <= high)
            return value;
        DebugLogPrintf("Run option %s read from %s as %g is not usable: %g used", name, m_Source,
                       static_cast<double>(value), static_cast<double>(fallback));
        ++m_Replaced;
        return fallback;
    }
    int Flag(const char* name, int value, int fallback)
    {
        if (value == 0 || value == 1)
            return value;
        DebugLogPrintf("Run option %s read from %s as %d is not usable: %d used", name, m_Source, value, fallback);
        ++m_Replaced;
        return fallback;
    }
    int Replaced() const { return m_Replaced; }

private:
    const char* m_Source;
    int m_Replaced = 0;
};

void CCorvaneDoc::SetDefaultRunOptions()
{
    m_SaveByInterval = 1;
    m_SaveInterval = kDefaultInterval;
    m_SaveByDistance = 0;
    m_SaveDistance = kDefaultDistance;
    m_SimOptimization = 0;
    m_SaveRunData = 1;
    m_UseRK4 = 0;
    m_MaxBodyRoll = kDefaultMaxBodyRoll;
    m_RearSlipLimit = kDefaultRearSlipLimit;
    m_YawLimit = kDefaultYawLimit;
    m_MaxOffLine = kDefaultMaxOffLine;
    m_ReservedValue = kDefaultReservedValue;
    m_YawTolerance = kDefaultYawTolerance;
    m_SimRate = kDefaultSimRate;
    m_FastGraphUpdate = 1;
    m_RunThreads = DefaultRunThreads();
}

CString CCorvaneDoc::FormatRunOptions() const
{
    CString text;
    text.Format(kRunOptionsFormat, m_SaveByInterval, m_SaveInterval, m_SaveByDistance, m_SaveDistance, m_MaxBodyRoll,
                m_RearSlipLimit, m_YawLimit, m_MaxOffLine, m_ReservedValue, m_SimOptimization, m_UseRK4, m_SaveRunData,
                m_SimRate, m_FastGraphUpdate, m_YawTolerance);
    return text;
}

void CCorvaneDoc::WriteRunOptions(FILE* file) const { CheckPrinted(fputs(FormatRunOptions(), file)); }

bool CCorvaneDoc::ReadRunOptions(FILE* file, const char* source)
{
    RunOptionLines lines(file);
    return ReadRunOptionsFrom(lines, source);
}

bool CCorvaneDoc::ReadRunOptionsFrom(RunOptionLines& lines, const char* source)
{
    // Each line goes into its members only when it reads whole, and each value is checked as it is
    // taken, so that a block that ends early still leaves only usable options. The first line that does
    // not read ends the block and leaves the rest as they were. Values outside what a run can use (the
    // dialog's limits) take their defaults, so that a zero interval or distance never sizes the results.
    OptionChecks checks(source);
    const bool whole = ReadRunOptionLines(lines, checks);
    m_ReplacedRunOptions = checks.Replaced();
    return whole;
}

bool CCorvaneDoc::ReadRunOptionLines(RunOptionLines& lines, OptionChecks& checks)
{
    int flag;
    float value;
    if (!lines.FlagAndValue(&flag, &value))
        return false;
    m_SaveByInterval = checks.Flag("Fixed Interval", flag, 1);
    m_SaveInterval = checks.Float("Save Interval", value, kSaveIntervalMin, kSaveIntervalMax, kDefaultInterval);
    if (!lines.FlagAndValue(&flag, &value))
        return false;
    m_SaveByDistance = checks.Flag("Fixed Distance", flag, 0);
    m_SaveDistance = checks.Float("Save Distance", value, kSaveDistanceMin, kSaveDistanceMax, kDefaultDistance);
    struct FloatLine {
        const char* name;
        float* member;
        float low, high, fallback;
    };
    // The roll limit as far as a run can use it (the dialog raises what it shows to 10 degrees); the rear
    // slip and yaw limits are only stored (the run works out its own) and 0 is what the dialog stores.
    const FloatLine floats[] = {
        {"Maximum Body Roll", &m_MaxBodyRoll, kMaxBodyRollLowest, kMaxBodyRollHighest, kDefaultMaxBodyRoll},
        {"Rear Slip Limit", &m_RearSlipLimit, 0.0f, kRearSlipLimitMax, kDefaultRearSlipLimit},
        {"Yaw Limit", &m_YawLimit, 0.0f, kYawLimitMax, kDefaultYawLimit},
        {"Max Distance From Line", &m_MaxOffLine, kMaxOffLineMin, kMaxOffLineMax, kDefaultMaxOffLine},
        {"Reserved Value", &m_ReservedValue, -kReservedValueMax, kReservedValueMax, kDefaultReservedValue},
    };
    for (const FloatLine& line : floats) {
        if (!lines.Value(&value))
            return false;
        *line.member = checks.Float(line.name, value, line.low, line.high, line.fallback);
    }
    struct FlagLine {
        const char* name;
        int* member;
        int fallback;
    };
    const FlagLine flags[] = {
        {"Simulation Optimization", &m_SimOptimization, 0},
        {"Runge-Kutta Integration", &m_UseRK4, 0},
        {"Save Simulation Run Data", &m_SaveRunData, 1},
    };
    for (const FlagLine& line : flags) {
        if (!lines.Flag(&flag))
            return false;
        *line.member = checks.Flag(line.name, flag, line.fallback);
    }
    if (!lines.Value(&value))
        return false;
    m_SimRate = kDefaultSimRate;  // the run always steps at this rate
    if (!lines.Flag(&flag))
        return false;
    m_FastGraphUpdate = checks.Flag("Fast Graph Update", flag, 1);
    if (!lines.Value(&value))
        return false;
    m_YawTolerance = checks.Float("Yaw Tolerance", value, kYawToleranceMin, kYawToleranceMax, kDefaultYawTolerance);
    return true;
}

void CCorvaneDoc::ShowReplacedRunOptions() const
{
    if (m_ReplacedRunOptions > 0)
        ShowInfo(kInfoRunOptionsReplaced);
}

CString CCorvaneDoc::FormatRunThreads() const
{
    CString text;
    text.Format(kRunThreadsFormat, m_RunThreads);
    return text;
}

void CCorvaneDoc::WriteRunThreads(FILE* file) const { CheckPrinted(fputs(FormatRunThreads(), file)); }

void CCorvaneDoc::ReadRunThreads(RunOptionLines& lines)
{
    int threads;
    if (lines.Flag(&threads))
        m_RunThreads = threads >= 1 && threads <= kMaxRunThreads ? threads : DefaultRunThreads();
}

CString CCorvaneDoc::GetIniPath()
{
#if defined(_WIN32)
    return m_StartupDir + "\\Corvane.ini";
#else
    return m_StartupDir + "/Corvane.ini";
#endif
}

BOOL CCorvaneDoc::SaveRunOptions()
{
    // Without a start-up directory the file's place is unknown: never the root of the drive.
    if (m_StartupDir.IsEmpty()) {
        ShowError(kErrorFileOpen);
        return FALSE;
    }
    const CString path = GetIniPath();
    // The file as it is now, for the lines after the block: one that is there but cannot be read whole as
    // text keeps what it holds, the options are not saved over it.
    TextFileContent ini;
    const ErrorCode read = ReadTextFile(path, &ini);
    if (read != 0 && !(read == kErrorFileOpen && errno == ENOENT)) {
        ShowError(kErrorIniUnreadable);
        return FALSE;
    }
    const std::string text =
        std::string(FormatRunOptions()) + std::string(FormatRunThreads()) + ini.text.substr(EndOfRunOptionLines(ini.text));
    // Stored as the file was, line ends included; a new file, or one without a line end, is written in
    // text mode with the platform's line ends, as the program writes its files.
    const bool asItWas = ini.form != TextFileForm::kSingleByte || ini.lineEndSeen;
    std::string bytes = text;
    if (asItWas && !EncodeTextFile(text, ini.form, ini.lineEnd, &bytes)) {
        ShowError(kErrorIniUnreadable);
        return FALSE;
    }
    const ErrorCode code = WriteFileReplacing(path, asItWas ? "wb" : "wt", [&bytes](FILE* file) {
        if (fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            throw kErrorFileWrite;
    });
    if (code != 0) {
        ShowError(code);
        return FALSE;
    }
    return TRUE;
}

void CCorvaneDoc::LoadRunOptions()
{
    SetDefaultRunOptions();
    m_ReplacedRunOptions = 0;
    if (m_StartupDir.IsEmpty())
        return;
    TextFileContent ini;
    const ErrorCode read = ReadTextFile(GetIniPath(), &ini);
    if (read == kErrorFileOpen)
        return;  // no options saved yet
    if (read != 0) {
        ShowError(kErrorIniUnreadable);
        return;
    }
    RunOptionLines lines(ini.text);
    if (ReadRunOptionsFrom(lines, "Corvane.ini"))
        ReadRunThreads(lines);
}
