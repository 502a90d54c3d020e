// The track text form (version 405) and the track file. Files are untrusted: the whole text is read and
// checked before the track is touched, so that a refused file leaves the track as it was.
#include "Track.h"

#include "shell/Assert.h"
#include "shell/ByteOrderMark.h"
#include "FileReplace.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

const int kTrackFileVersion = 405;
const char kUntitled[] = "Untitled";
const char kTrackFolder[] = "\\TrackFiles (.TK)";
const char kDialogFilter[] = "Corvane Track Files (*.tk)|*.tk|All Files (*.*)|*.*||";

CString g_StartupDirectory;

// What the track text holds, read in full before the track takes it.
struct TrackText {
    int version = 0;
    char name[kTrackNameSize] = {};
    char description[kTrackDescriptionSize] = {};
    int numPoints = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float width = 0;
    float length = 0;
    float startX = 0, startY = 0;
    int startDivision = -1;
    CControlPoint points[kTrackMaxPoints];
    int numSegments = 0;
    CTrackSegment segments[kTrackMaxSegments];
};

// Reads the text one line at a time; a missing line, or one longer than any line of the form, is 81.
class LineReader {
public:
    explicit LineReader(FILE* file) : m_file(file) {}

    const char* Next()
    {
        if (!std::fgets(m_line, sizeof m_line, m_file))
            throw kErrorFileRead;
        size_t length = std::strlen(m_line);
        if (length > 0 && m_line[length - 1] == '\n')
            m_line[--length] = '\0';
        else if (!std::feof(m_file))
            throw kErrorFileRead;
        // Line ends as the Windows build writes them: the file is read as stored.
        if (length > 0 && m_line[length - 1] == '\r')
            m_line[--length] = '\0';
        return m_line;
    }

private:
    FILE* m_file;
    char m_line[512];
};

// Limits of the values a track can be built from (ft): positions well beyond the longest loop the
// divisions hold, the editor's tangent scales, road widths a race line can be laid across.
const float kMaxPosition = 1.0e6f;
const float kMaxHeight = 1.0e5f;
const float kMaxDirection = 1.001f;  // a unit vector written with six decimals
const float kMaxScale = 10000.0f;
const float kMinWidth = 1.0f, kMaxWidth = 1000.0f;

// A text line of at most size - 1 characters. Carriage returns are no part of a one-line text: a line
// that holds one (a name that starts with one) keeps the rest, as the writer writes it.
void ReadText(LineReader& reader, char* out, int size)
{
    const char* line = reader.Next();
    std::string text;
    for (const char* c = line; *c; ++c)
        if (*c != '\r')
            text.push_back(*c);
    if (text.size() >= static_cast<size_t>(size))
        throw kErrorFileRead;
    std::strcpy(out, text.c_str());
}

// Only blanks may follow the last value of a line.
void ExpectLineEnd(const char* cursor)
{
    while (*cursor == ' ' || *cursor == '\t')
        ++cursor;
    if (*cursor)
        throw kErrorFileRead;
}

void CheckRange(float value, float low, float high)
{
    if (!(value >= low && value <= high))
        throw kErrorFileValue;
}

// `count` integers from one line.
void ReadInts(LineReader& reader, int* values, int count)
{
    const char* cursor = reader.Next();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(cursor, &end, 10);
        if (end == cursor || errno == ERANGE || value < INT_MIN || value > INT_MAX)
            throw kErrorFileRead;
        values[i] = static_cast<int>(value);
        cursor = end;
    }
    ExpectLineEnd(cursor);
}

int ReadInt(LineReader& reader)
{
    int value = 0;
    ReadInts(reader, &value, 1);
    return value;
}

// `count` finite floats from one line.
void ReadFloats(LineReader& reader, float* values, int count)
{
    const char* cursor = reader.Next();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        const float value = std::strtof(cursor, &end);
        if (end == cursor || !std::isfinite(value))
            throw kErrorFileRead;
        values[i] = value;
        cursor = end;
    }
    ExpectLineEnd(cursor);
}

float ReadFloat(LineReader& reader)
{
    float value = 0;
    ReadFloats(reader, &value, 1);
    return value;
}

void CheckPoint(const CControlPoint& p)
{
    CheckRange(p.x, -kMaxPosition, kMaxPosition);
    CheckRange(p.y, -kMaxPosition, kMaxPosition);
    CheckRange(p.z, -kMaxHeight, kMaxHeight);
    CheckRange(p.dx, -kMaxDirection, kMaxDirection);
    CheckRange(p.dy, -kMaxDirection, kMaxDirection);
    CheckRange(p.dz, -kMaxHeight, kMaxHeight);
    CheckRange(p.scaleForward, 0.0f, kMaxScale);
    CheckRange(p.scaleReverse, 0.0f, kMaxScale);
    CheckRange(p.width, kMinWidth, kMaxWidth);
}

void ParseBody(LineReader& reader, TrackText& text)
{
    ReadText(reader, text.name, kTrackNameSize);
    ReadText(reader, text.description, kTrackDescriptionSize);
    text.numPoints = ReadInt(reader);
    if (text.numPoints < 0 || text.numPoints > kTrackMaxPoints)
        throw kErrorFileRead;
    float pair[3];
    ReadFloats(reader, pair, 2);
    text.minX = pair[0];
    text.minY = pair[1];
    ReadFloats(reader, pair, 2);
    text.maxX = pair[0];
    text.maxY = pair[1];
    text.width = ReadFloat(reader);
    text.length = ReadFloat(reader);
    ReadFloats(reader, pair, 2);
    text.startX = pair[0];
    text.startY = pair[1];
    text.startDivision = ReadInt(reader);

    for (int i = 0; i < text.numPoints; ++i) {
        CControlPoint& p = text.points[i];
        float triple[3];
        ReadFloats(reader, triple, 3);
        p.x = triple[0];
        p.y = triple[1];
        p.z = triple[2];
        ReadFloats(reader, triple, 3);
        p.dx = triple[0];
        p.dy = triple[1];
        p.dz = triple[2];
        p.scaleForward = ReadFloat(reader);
        p.scaleReverse = ReadFloat(reader);
        p.selected = ReadInt(reader);
        int pixel[2];
        ReadInts(reader, pixel, 2);
        p.pixelX = pixel[0];
        p.pixelY = pixel[1];
        p.width = ReadFloat(reader);
    }

    text.numSegments = ReadInt(reader);
    if (text.numSegments < 0 || text.numSegments > kTrackMaxSegments)
        throw kErrorFileRead;
    for (int i = 0; i < text.numSegments; ++i) {
        int values[3];
        ReadInts(reader, values, 3);
        text.segments[i].first = values[0];
        text.segments[i].last = values[1];
        text.segments[i].color = static_cast<COLORREF>(values[2]);
    }
}

bool IsDivisionFinite(const CTrackDivision& d)
{
    const float sum = d.x1 + d.y1 + d.z1 + d.x2 + d.y2 + d.z2 + d.dirX + d.dirY + d.dirZ + d.width + d.distance;
    return std::isfinite(sum);
}

// A loop that does not fit the division array, whose length is not a number, or whose divisions are
// not all finite (consecutive points on top of each other leave a direction of 0 / 0) is refused.
void CheckGeometry(const TrackText& text)
{
    if (text.numPoints < 2)
        return;
    std::unique_ptr<CControlPoint[]> points(new CControlPoint[kTrackMaxPoints]);
    for (int i = 0; i < text.numPoints; ++i)
        points[i] = text.points[i];
    std::unique_ptr<CTrackSample[]> samples(new CTrackSample[kTrackMaxSamples]);
    std::unique_ptr<CTrackDivision[]> divisions(new CTrackDivision[kTrackMaxDivisions]);
    int numSamples = 0;
    CTrack::SampleControlPoints(points.get(), text.numPoints, samples.get(), &numSamples);
    CTrackExtent extent;
    const int numDivisions =
        CTrack::DivideIntoDivisions(samples.get(), numSamples, divisions.get(), kTrackDivisionSpacing, &extent);
    if (numDivisions < 0 || !std::isfinite(extent.length))
        throw kErrorFileRead;
    for (int i = 0; i < numDivisions; ++i)
        if (!IsDivisionFinite(divisions[i]))
            throw kErrorFileValue;
}

// What a track may be built from, whether it was read or is about to be written (its counts were checked
// as its arrays were filled): throws 83 for a value out of range, 81 for a start division past the array,
// 114 for one or two control points (no points is a document without a track; one or two give divisions
// but no race line to run on), and 81 or 83 for a loop that cannot be divided.
void CheckValues(const TrackText& text)
{
    CheckRange(text.width, kMinWidth, kMaxWidth);
    CheckRange(text.startX, -kMaxPosition, kMaxPosition);
    CheckRange(text.startY, -kMaxPosition, kMaxPosition);
    if (text.startDivision < -1 || text.startDivision >= kTrackMaxDivisions)
        throw kErrorFileRead;
    for (int i = 0; i < text.numPoints; ++i)
        CheckPoint(text.points[i]);
    if (text.numPoints > 0 && text.numPoints < kTrackMinPoints)
        throw kErrorTrackData;
    CheckGeometry(text);
}

// A float as the writer writes it: "%f" (six decimals) where they give the float back, as they do for every
// value read from a file of six decimals; otherwise as many more decimals as it takes, or nine significant
// digits for a tiny value, so that what is written reads back as the same float (a direction typed to nine
// digits, rounded to six, can lengthen a loop past the divisions the reader holds). Returns the length.
int FormatTrackFloat(char* out, size_t size, float value)
{
    const char* const formats[] = {"%.6f", "%.7f", "%.8f", "%.9f", "%.10f", "%.11f", "%.12f"};
    int length = 0;
    for (const char* format : formats) {
        length = std::snprintf(out, size, format, value);
        if (!std::isfinite(value) || std::strtof(out, nullptr) == value)
            return length;
    }
    return std::snprintf(out, size, "%.9g", value);
}

// A float as the reader gets it back from the writer; a text that is not a finite number (what the runtime
// prints for one that is not) is refused as the reader refuses it.
float AsWritten(float value)
{
    char line[64];
    FormatTrackFloat(line, sizeof line, value);
    char* end = nullptr;
    const float read = std::strtof(line, &end);
    if (end == line || *end || !std::isfinite(read))
        throw kErrorFileRead;
    return read;
}

// The values of the track as the reader would take them from what Write writes.
std::unique_ptr<TrackText> TextAsWritten(const CTrack& track)
{
    std::unique_ptr<TrackText> text(new TrackText);
    text->numPoints = track.m_NumPoints;
    text->numSegments = track.m_NumSegments;
    if (text->numPoints < 0 || text->numPoints > kTrackMaxPoints || text->numSegments < 0 ||
        text->numSegments > kTrackMaxSegments)
        throw kErrorFileRead;
    text->minX = AsWritten(track.m_MinX);
    text->minY = AsWritten(track.m_MinY);
    text->maxX = AsWritten(track.m_MaxX);
    text->maxY = AsWritten(track.m_MaxY);
    text->length = AsWritten(track.m_Length);
    text->width = AsWritten(track.m_Width);
    text->startX = AsWritten(track.m_StartX);
    text->startY = AsWritten(track.m_StartY);
    text->startDivision = track.m_StartDivision;
    for (int i = 0; i < text->numPoints; ++i) {
        const CControlPoint& from = track.m_Points[i];
        CControlPoint& p = text->points[i];
        p.x = AsWritten(from.x);
        p.y = AsWritten(from.y);
        p.z = AsWritten(from.z);
        p.dx = AsWritten(from.dx);
        p.dy = AsWritten(from.dy);
        p.dz = AsWritten(from.dz);
        p.scaleForward = AsWritten(from.scaleForward);
        p.scaleReverse = AsWritten(from.scaleReverse);
        p.width = AsWritten(from.width);
    }
    return text;
}

void Print(FILE* f, const char* format, ...) AFX_PRINTF_FORMAT(2, 3);
void Print(FILE* f, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = std::vfprintf(f, format, args);
    va_end(args);
    if (written <= 0)
        throw kErrorFileWrite;
}

// Floats on one line, separated by blanks.
void PrintFloats(FILE* f, std::initializer_list<float> values)
{
    std::string line;
    char text[64];
    for (float value : values) {
        if (!line.empty())
            line += ' ';
        line.append(text, static_cast<size_t>(FormatTrackFloat(text, sizeof text, value)));
    }
    Print(f, "%s\n", line.c_str());
}

// A text on a line of its own, up to its first line feed (so that it stays one line) and without carriage
// returns (so that it reads back as written: a name that starts with one is not lost).
void WriteText(FILE* f, const char* text)
{
    const std::string line = CTrack::TextLine(text);
    if (std::fputs(line.c_str(), f) == EOF || std::fputs("\n", f) == EOF)
        throw kErrorFileWrite;
}

}  // namespace

void CTrack::Write(FILE* f)
{
    FAIL_IF(!f);
    m_Version = kTrackFileVersion;
    if (!m_TrackName[0])
        std::strcpy(m_TrackName, kUntitled);
    if (!m_Description[0])
        std::strcpy(m_Description, kUntitled);
    m_LengthInFile = m_Length;

    Print(f, "%d\n", m_Version);
    WriteText(f, m_TrackName);
    WriteText(f, m_Description);
    Print(f, "%d\n", m_NumPoints);
    PrintFloats(f, {m_MinX, m_MinY});
    PrintFloats(f, {m_MaxX, m_MaxY});
    PrintFloats(f, {m_Width});
    PrintFloats(f, {m_LengthInFile});
    PrintFloats(f, {m_StartX, m_StartY});
    Print(f, "%d\n", m_StartDivision);
    for (int i = 0; i < m_NumPoints; ++i) {
        const CControlPoint& p = m_Points[i];
        PrintFloats(f, {p.x, p.y, p.z});
        PrintFloats(f, {p.dx, p.dy, p.dz});
        PrintFloats(f, {p.scaleForward});
        PrintFloats(f, {p.scaleReverse});
        Print(f, "%d\n", p.selected);
        Print(f, "%d %d\n", p.pixelX, p.pixelY);
        PrintFloats(f, {p.width});
    }
    Print(f, "%d\n", m_NumSegments);
    for (int i = 0; i < m_NumSegments; ++i) {
        const CTrackSegment& s = m_Segments[i];
        Print(f, "%d %d %d\n", s.first, s.last, static_cast<int>(s.color));
    }
}

void CTrack::Read(FILE* f)
{
    FAIL_IF(!f);
    std::unique_ptr<TrackText> text(new TrackText);
    LineReader reader(f);
    text->version = ReadInt(reader);
    m_Version = text->version;
    if (text->version != kTrackFileVersion)
        throw kErrorFileRead;
    ParseBody(reader, *text);
    CheckValues(*text);

    std::memcpy(m_TrackName, text->name, sizeof m_TrackName);
    std::memcpy(m_Description, text->description, sizeof m_Description);
    m_NumPoints = text->numPoints;
    m_MinX = text->minX;
    m_MinY = text->minY;
    m_MaxX = text->maxX;
    m_MaxY = text->maxY;
    m_Width = text->width;
    m_LengthInFile = text->length;
    m_StartX = text->startX;
    m_StartY = text->startY;
    m_StartDivision = text->startDivision;
    for (int i = 0; i < text->numPoints; ++i)
        m_Points[i] = text->points[i];
    m_NumSegments = text->numSegments;
    for (int i = 0; i < text->numSegments; ++i)
        m_Segments[i] = text->segments[i];
    // A track without points: the divisions of the track read before must not stay behind.
    if (m_NumPoints == 0)
        m_NumDivisions = 0;
}

ErrorCode CTrack::ReadFile(const CString& path)
{
    // As stored: text mode would end the file at a Ctrl+Z in the name or description.
    FILE* f = OpenTextFileAsStored(path);
    if (!f)
        return kErrorFileOpen;
    try {
        Read(f);
    } catch (ErrorCode code) {
        std::fclose(f);
        return code;
    }
    if (std::fclose(f) != 0)
        return kErrorFileClose;
    Refresh();
    return 0;
}

ErrorCode CTrack::WriteFile(const CString& path)
{
    FAIL_IF(path.IsEmpty());
    if (const ErrorCode refused = CheckTrackData())
        return refused;
    return WriteFileReplacing(path, "wt", [this](FILE* f) { Write(f); });
}

ErrorCode CTrack::CheckTrackData() const
{
    try {
        CheckValues(*TextAsWritten(*this));
    } catch (ErrorCode) {
        return kErrorTrackData;
    }
    return 0;
}

ErrorCode CTrack::OpenChosenFile(BOOL confirmed, const CString& path)
{
    if (!confirmed)
        return 0;
    FAIL_IF(path.IsEmpty());
    m_FilePath = path;
    return ReadFile(m_FilePath);
}

ErrorCode CTrack::SaveChosenFile(BOOL confirmed, const CString& path)
{
    if (!confirmed)
        return 0;
    FAIL_IF(path.IsEmpty());
    m_FilePath = path;
    return WriteFile(m_FilePath);
}

void CTrack::SetStartupDirectory(const CString& directory) { g_StartupDirectory = directory; }

CString CTrack::GetTrackFolder() { return g_StartupDirectory + kTrackFolder; }

std::string CTrack::GetDialogFilter()
{
    std::string filter(kDialogFilter);
    for (char& c : filter) {
        if (c == '|')
            c = '\0';
    }
    return filter;
}
