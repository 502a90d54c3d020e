// The File menu's report commands on a real document of the program: a report generated after a run
// with its eight images and handed to the shell, the chart images with their axis titles in ink and
// without the replay cursor, a failed generation that hands nothing on, and the setup dialog that changes
// the document's settings on OK only.
#include "ProgramDriver.h"

#include "Chart2dView_win.h"
#include "MainFrameIds.h"
#include "PagewellDialogIds.h"
#include "ReportMacros.h"
#include "ReportShell_win.h"
#include "ResultsTableText.h"
#include "ChartValues.h"
#include "shell/MessageBoxRecorder.h"
#include "harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

using namespace program;

namespace {

struct ShellCall {
    std::string verb, file, directory;
};
std::vector<ShellCall> g_ShellCalls;
INT_PTR g_ShellResult = 42;

HINSTANCE RecordShell(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR directory, INT)
{
    g_ShellCalls.push_back({verb, file, directory});
    return reinterpret_cast<HINSTANCE>(g_ShellResult);
}

// The program's own report folder (the template is installed beside the program) and a shell of the
// test's own for the time of a test.
class ReportCommands : public testing::Test {
protected:
    void SetUp() override
    {
        std::remove(InFolder("Pagewell.INI").c_str());
        g_ShellCalls.clear();
        g_ShellResult = 42;
    }

    std::string InFolder(const char* name) const { return m_Reports.InFolder(name); }
    CCorvaneDoc* Open(const char* fixture)
    {
        CCorvaneDoc* doc = dynamic_cast<CCorvaneDoc*>(AfxGetApp()->OpenDocumentFile(FixturePath(fixture).c_str()));
        harness::PumpUntilIdle();
        return doc;
    }
    // The document after a run of the simulation (null when it did not open or the run gave no samples).
    CCorvaneDoc* OpenAndRun(const char* fixture)
    {
        CCorvaneDoc* doc = Open(fixture);
        if (!doc)
            return nullptr;
        PostCommand(ID_SIM_RUN);
        const std::string noSamples = WaitForRunSamples(doc);
        EXPECT_TRUE(noSamples.empty()) << noSamples;
        return noSamples.empty() ? doc : nullptr;
    }

    ReportFolderScope m_Reports{RecordShell};
    NewDocumentsScope scope;
};

// A click that has been handled when it returns, so that an action can look at its effect at once.
void Click(HWND dlg, int id) { ::SendMessage(::GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

// Width and height of a BMP file, or 0 x 0.
std::pair<int, int> BitmapSize(const std::string& bytes)
{
    if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0)
        return {0, 0};
    int32_t width = 0, height = 0;
    std::memcpy(&width, bytes.data() + 18, 4);
    std::memcpy(&height, bytes.data() + 22, 4);
    return {width, height < 0 ? -height : height};
}

// The texts between each "<tag>" and the "</tag>" after it.
std::vector<std::string> Elements(const std::string& text, const std::string& tag)
{
    std::vector<std::string> found;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const size_t start = at + open.size();
        const size_t end = text.find(close, start);
        if (end == std::string::npos)
            break;
        found.push_back(text.substr(start, end - start));
        at = end + close.size();
    }
    return found;
}

}  // namespace

TEST_F(ReportCommands, PreviewAfterARunWritesTheReportWithItsImagesAndOpensItThroughTheShell)
{
    CCorvaneDoc* doc = OpenAndRun("crx84_loudon.cvn");
    ASSERT_NE(nullptr, doc);
    const char* images[] = {"DefaultLeftChart.bmp",   "DefaultRightTopChart.bmp", "DefaultLFSuspChart.jpg",
                            "DefaultRFSuspChart.jpg", "DefaultLRSuspChart.jpg",   "DefaultRRSuspChart.jpg",
                            "DefaultTrackChart.bmp",  "DefaultGGChart.bmp"};
    for (const char* image : images)
        std::remove(InFolder(image).c_str());
    std::remove(InFolder("DefaultFileOutput.html").c_str());

    // The document's window shows its own views; the report draws its images with them and leaves them there.
    const auto* chart1 = doc->m_pChartView1;
    const auto* chart2 = doc->m_pChartView2;
    const auto* track = doc->m_pTrackView;
    ASSERT_NE(nullptr, chart1);
    ASSERT_NE(nullptr, track);

    MessageBoxRecorder recorder;
    PostCommand(ID_REPORT_PREVIEW);
    EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes()[0].caption << ": " << recorder.Boxes()[0].text;

    const std::string html = ReadBytes(InFolder("DefaultFileOutput.html"));
    ASSERT_FALSE(html.empty());
    EXPECT_NE(std::string::npos, html.find(std::string(FormatTableTime(doc->m_Results.LapSummary.lapTime))));
    EXPECT_NE(std::string::npos, html.find("<img src=\"DefaultLogo.bmp\""));
    EXPECT_NE(std::string::npos, html.find("Glossary"));
    for (const ReportMacro& macro : g_ReportMacroTable)
        EXPECT_EQ(std::string::npos, html.find(std::string(macro.name) + "<")) << macro.name << " left";
    for (const char* image : images) {
        const std::string bytes = ReadBytes(InFolder(image));
        EXPECT_GT(bytes.size(), 100u) << image;
        EXPECT_NE(std::string::npos, html.find(image)) << image;
        if (std::string(image).find(".jpg") != std::string::npos)
            EXPECT_EQ("\xFF\xD8", bytes.substr(0, 2)) << image;
        else
            EXPECT_EQ(std::make_pair(600, 550), BitmapSize(bytes)) << image;
    }
    ASSERT_EQ(1u, g_ShellCalls.size());
    EXPECT_EQ("Open", g_ShellCalls[0].verb);
    EXPECT_EQ("DefaultFileOutput.html", g_ShellCalls[0].file);
    EXPECT_EQ(std::string(m_Reports.Folder()), g_ShellCalls[0].directory);
    EXPECT_EQ(chart1, doc->m_pChartView1);
    EXPECT_EQ(chart2, doc->m_pChartView2);
    EXPECT_EQ(track, doc->m_pTrackView);
    EXPECT_TRUE(doc->m_ReportSpecs.IsLoaded());
}

namespace {

// The pixels of a BMP file as the system reads it, row by row from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture ReadPicture(const std::string& path)
{
    Picture picture;
    HBITMAP bitmap = static_cast<HBITMAP>(
        ::LoadImageA(NULL, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap)
        return picture;
    BITMAP info = {};
    ::GetObject(bitmap, sizeof info, &info);
    BITMAPINFO rows = {};
    rows.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    rows.bmiHeader.biWidth = info.bmWidth;
    rows.bmiHeader.biHeight = -info.bmHeight;
    rows.bmiHeader.biPlanes = 1;
    rows.bmiHeader.biBitCount = 32;
    rows.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> quads(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    HDC screen = ::GetDC(NULL);
    const bool read = ::GetDIBits(screen, bitmap, 0, info.bmHeight, quads.data(), &rows, DIB_RGB_COLORS) ==
                      info.bmHeight;
    ::ReleaseDC(NULL, screen);
    ::DeleteObject(bitmap);
    if (!read)
        return picture;
    picture.width = info.bmWidth;
    picture.height = info.bmHeight;
    for (const RGBQUAD& q : quads)
        picture.pixels.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    return picture;
}

// The longest run of pixels of one colour along a row (or a column).
int LongestRun(const Picture& picture, COLORREF colour, bool row, int index)
{
    const int length = row ? picture.width : picture.height;
    int longest = 0, run = 0;
    for (int i = 0; i < length; ++i) {
        run = (row ? picture.At(i, index) : picture.At(index, i)) == colour ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The black frame around a chart image's data area: the outermost of the longest black lines across it
// (the grid lies inside).
CRect DataFrame(const Picture& picture)
{
    CRect frame(picture.width, picture.height, -1, -1);
    for (int row : {1, 0}) {
        const int count = row ? picture.height : picture.width;
        std::vector<int> runs(count);
        for (int i = 0; i < count; ++i)
            runs[i] = LongestRun(picture, RGB(0, 0, 0), row != 0, i);
        const int longest = *std::max_element(runs.begin(), runs.end());
        for (int i = 0; i < count; ++i) {
            if (runs[i] < longest - 2)
                continue;
            LONG& low = row ? frame.top : frame.left;
            LONG& high = row ? frame.bottom : frame.right;
            low = std::min<LONG>(low, i);
            high = std::max<LONG>(high, i);
        }
    }
    return frame;
}

// Pixels inside the rectangle that are not the white background.
int InkIn(const Picture& picture, const CRect& area)
{
    int ink = 0;
    for (int y = std::max<LONG>(0, area.top); y < std::min<LONG>(picture.height, area.bottom); ++y)
        for (int x = std::max<LONG>(0, area.left); x < std::min<LONG>(picture.width, area.right); ++x)
            ink += picture.At(x, y) != RGB(255, 255, 255);
    return ink;
}

// Columns of the data area that a vertical line of the colour crosses for more than half its height.
int VerticalLinesOf(const Picture& picture, const CRect& frame, COLORREF colour)
{
    int lines = 0;
    for (int x = frame.left; x <= frame.right; ++x) {
        int hits = 0;
        for (int y = frame.top; y <= frame.bottom; ++y)
            hits += picture.At(x, y) == colour;
        lines += hits > frame.Height() / 2;
    }
    return lines;
}

// The height of a line of the chart's text.
int ChartTextHeight(CChart2dView* chart)
{
    HDC screen = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(screen, GetChartPointer(chart->GetChart().m_hChart, cht::kPropFont));
    TEXTMETRICA metrics = {};
    ::GetTextMetricsA(screen, &metrics);
    ::SelectObject(screen, old);
    ::ReleaseDC(NULL, screen);
    return metrics.tmHeight;
}

// Moves a chart's cursor as a user does, with the right arrow key in its pane.
void MoveCursor(Pane pane, int samples)
{
    CView* view = ActivatePane(pane);
    ASSERT_NE(nullptr, view);
    view->SetFocus();
    for (int i = 0; i < samples; ++i)
        ::PostMessage(::GetFocus(), WM_KEYDOWN, VK_RIGHT, 1);
    harness::PumpUntilIdle();
}

}  // namespace

TEST_F(ReportCommands, TheReportsChartImagesShowTheirAxisTitlesInInkAndNoReplayCursor)
{
    CCorvaneDoc* doc = OpenAndRun("crx84_loudon.cvn");
    ASSERT_NE(nullptr, doc);
    // Both charts' cursors well inside their charts; the G-G diagram's cross-hair follows the right one.
    MoveCursor(Pane::LeftChart, 40);
    MoveCursor(Pane::RightChart, 40);
    CChart2dView* charts[] = {doc->m_pChartView1, doc->m_pChartView2};
    for (CChart2dView* chart : charts) {
        ASSERT_NE(nullptr, chart);
        ASSERT_EQ(40, chart->GetCursorSample());
    }
    const char* names[] = {"DefaultLeftChart.bmp", "DefaultRightTopChart.bmp", "DefaultGGChart.bmp"};
    for (const char* name : names)
        std::remove(InFolder(name).c_str());

    MessageBoxRecorder recorder;
    PostEnabledCommand(ID_REPORT_PRINT);
    EXPECT_TRUE(recorder.Boxes().empty());
    ASSERT_EQ(1u, g_ShellCalls.size());

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(names[k]);
        const CHT_CHART h = charts[k]->GetChart().m_hChart;
        const Picture image = ReadPicture(InFolder(names[k]));
        ASSERT_EQ(600, image.width);
        const CRect frame = DataFrame(image);
        ASSERT_GT(frame.Width(), 300);
        ASSERT_GT(frame.Height(), 300);
        // The Y title sits above the data area from its left edge, the Y2 title up to its right edge, the X
        // title under the X labels at 0.55 of the X maximum.
        EXPECT_GT(InkIn(image, CRect(frame.left + 3, frame.top - 12, frame.left + 14, frame.top - 4)), 0)
            << "the Y title";
        EXPECT_GT(InkIn(image, CRect(frame.right - 14, frame.top - 12, frame.right - 3, frame.top - 4)), 0)
            << "the Y2 title";
        const double xMin = GetChartDouble(h, cht::kPropXMin), xMax = GetChartDouble(h, cht::kPropXMax);
        const int x = frame.left + static_cast<int>((0.55 * xMax - xMin) / (xMax - xMin) * frame.Width());
        const int t = ChartTextHeight(charts[k]);
        EXPECT_GT(InkIn(image, CRect(x - 8, frame.bottom + 8 + t, x + 8, frame.bottom + 8 + 2 * t)), 0)
            << "the X title";
        const auto* cursor = static_cast<const ChtStyle*>(GetChartPointer(h, cht::kPropMarkerStyle));
        ASSERT_NE(nullptr, cursor);
        EXPECT_EQ(0, VerticalLinesOf(image, frame, cursor->m_Color & 0x00FFFFFF)) << "the cursor line";
        // The screen keeps its cursor.
        EXPECT_EQ(1, GetChartInt(h, cht::kPropShowXMarker));
    }
    // The G-G diagram's cross-hair, drawn in a pen a white image cannot show, stays off the image too.
    const Picture gg = ReadPicture(InFolder(names[2]));
    ASSERT_EQ(600, gg.width);
    EXPECT_EQ(0, std::count(gg.pixels.begin(), gg.pixels.end(), RGB(254, 254, 254))) << "the cross-hair";
}

TEST_F(ReportCommands, EveryTableOfTheReportHeadsEachColumnOnceAndFillsEveryColumn)
{
    CCorvaneDoc* doc = Open("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    std::remove(InFolder("DefaultFileOutput.html").c_str());
    ASSERT_TRUE(IsCommandEnabled(ID_REPORT_PREVIEW));
    MessageBoxRecorder recorder;
    PostCommand(ID_REPORT_PREVIEW);
    const std::string html = ReadBytes(InFolder("DefaultFileOutput.html"));
    ASSERT_FALSE(html.empty());
    int headed = 0;
    for (const std::string& table : Elements(html, "table")) {
        size_t columns = 0;
        for (const std::string& row : Elements(table, "tr")) {
            const std::vector<std::string> heads = Elements(row, "th");
            if (!heads.empty()) {
                ++headed;
                columns = heads.size();
                // "Wheel rate (lb/in)" and "Wheel rate" head the same column twice.
                std::set<std::string> distinct;
                for (const std::string& head : heads)
                    distinct.insert(head.substr(0, head.find(" (")));
                EXPECT_EQ(heads.size(), distinct.size()) << "a column heading repeats in: " << row;
            } else if (columns) {
                EXPECT_EQ(columns, Elements(row, "td").size()) << row;
            }
        }
    }
    EXPECT_GE(headed, 4) << "the report's tables with column headings";
    // Each corner's wheel rate is in the report, under one heading of the corner table.
    const size_t suspension = html.find("<th>Corner</th>");
    ASSERT_NE(std::string::npos, suspension);
    const std::string heads = html.substr(suspension, html.find("</tr>", suspension) - suspension);
    EXPECT_NE(std::string::npos, heads.find("<th>Wheel rate (lb/in)</th>"));
    for (int corner = 0; corner < 4; ++corner) {
        char rate[32];
        std::snprintf(rate, sizeof rate, "<td>%.2f</td>", doc->m_Suspension.GetWheelRate(corner));
        EXPECT_NE(std::string::npos, html.find(rate, suspension)) << "corner " << corner;
    }
}

TEST_F(ReportCommands, PrintHandsTheReportToTheShellAndAShellThatFailsIsShown)
{
    CCorvaneDoc* doc = Open("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    MessageBoxRecorder recorder;
    g_ShellResult = SE_ERR_NOASSOC;
    PostCommand(ID_REPORT_PRINT);
    ASSERT_EQ(1u, g_ShellCalls.size());
    EXPECT_EQ("Print", g_ShellCalls[0].verb);
    const auto boxes = recorder.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Pagewell Error", boxes[0].caption);
    EXPECT_NE(std::string::npos, boxes[0].text.find("Unable to start the Application"));
}

TEST_F(ReportCommands, AFailedGenerationNeitherPrintsNorViews)
{
    CCorvaneDoc* doc = Open("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    doc->m_ReportSpecs.SetDefaults("Monaco");
    doc->m_ReportSpecs.m_InputFile = "NoSuchTemplate.html";
    MessageBoxRecorder recorder;
    PostCommand(ID_REPORT_PREVIEW);
    PostCommand(ID_REPORT_PRINT);
    EXPECT_TRUE(g_ShellCalls.empty());
    const auto boxes = recorder.Boxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_NE(std::string::npos, boxes[0].text.find("Unable to Open the Pagewell Input File"));
}

TEST_F(ReportCommands, SetupChangesTheDocumentOnOkOnlyAndKeepsInvalidSettingsOpen)
{
    CCorvaneDoc* doc = Open("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    doc->SetModifiedFlag(FALSE);
    MessageBoxRecorder recorder;

    harness::WhenModal(
        [](HWND dlg) {
            ::SetDlgItemTextA(dlg, IDC_PAGEWELL_COMPANY, "  Cancelled Co  ");
            Click(dlg, IDCANCEL);
        },
        "Dialog");
    PostCommand(ID_REPORT_SETUP);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_STREQ("", doc->m_ReportSpecs.m_CompanyName);

    bool logoEditEnabled = true, stayedOpen = false;
    harness::WhenModal(
        [&](HWND dlg) {
            // The dialog opens on the defaults, with the document's title.
            char title[128] = "";
            ::GetDlgItemTextA(dlg, IDC_PAGEWELL_TITLE, title, sizeof title);
            EXPECT_STREQ(doc->GetTitle(), title);
            // A logo without a name is refused and the dialog stays.
            ::SetDlgItemTextA(dlg, IDC_PAGEWELL_LOGO_FILE, "");
            Click(dlg, IDOK);
            stayedOpen = ::IsWindow(dlg) && ::IsWindowVisible(dlg);
            // Without the logo its name and Browse button are off and OK succeeds.
            Click(dlg, IDC_PAGEWELL_LOGO);
            logoEditEnabled = ::IsWindowEnabled(::GetDlgItem(dlg, IDC_PAGEWELL_LOGO_FILE)) ||
                              ::IsWindowEnabled(::GetDlgItem(dlg, IDC_PAGEWELL_LOGO_BROWSE));
            ::SetDlgItemTextA(dlg, IDC_PAGEWELL_COMPANY, "  Acme Racing  ");
            Click(dlg, IDC_PAGEWELL_MINI_GLOSSARY);
            Click(dlg, IDOK);
        },
        "Dialog");
    PostCommand(ID_REPORT_SETUP);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(logoEditEnabled);
    const auto boxes = recorder.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Pagewell Error", boxes[0].caption);
    EXPECT_TRUE(doc->IsModified());
    const CReportSpecs& s = doc->m_ReportSpecs;
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_STREQ("Acme Racing", s.m_CompanyName);
    EXPECT_FALSE(s.m_bLogo);
    EXPECT_TRUE(s.m_bMiniGlossary);
    EXPECT_FALSE(s.m_bFullGlossary);
}

TEST_F(ReportCommands, SaveAsksFirstAndRecallBringsTheSavedSettingsBack)
{
    CCorvaneDoc* doc = Open("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    MessageBoxRecorder recorder(IDYES);
    std::string recalled;
    harness::WhenModal(
        [&](HWND dlg) {
            ::SetDlgItemTextA(dlg, IDC_PAGEWELL_TESTED_BY, "Saved Tester");
            Click(dlg, IDC_PAGEWELL_SAVE);
            Click(dlg, IDC_PAGEWELL_RESET);
            char text[128] = "";
            ::GetDlgItemTextA(dlg, IDC_PAGEWELL_TESTED_BY, text, sizeof text);
            EXPECT_STREQ("", text) << "reset to the defaults";
            Click(dlg, IDC_PAGEWELL_RECALL);
            ::GetDlgItemTextA(dlg, IDC_PAGEWELL_TESTED_BY, text, sizeof text);
            recalled = text;
            Click(dlg, IDCANCEL);
        },
        "Dialog");
    PostCommand(ID_REPORT_SETUP);
    EXPECT_TRUE(harness::ModalActionsDone());
    EXPECT_EQ("Saved Tester", recalled);
    const auto boxes = recorder.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Pagewell", boxes[0].caption);
    EXPECT_NE(std::string::npos, boxes[0].text.find("change the default settings"));
    std::remove(InFolder("Pagewell.INI").c_str());
}

TEST_F(ReportCommands, ALogoBrowsedOutsideTheReportFolderIsKeptByItsFullPathAndOneInsideByItsName)
{
    CCorvaneDoc* doc = Open("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    MessageBoxRecorder recorder;
    const std::string elsewhere = FixturePath("images/rgb24.bmp");
    const std::string inside = InFolder("DefaultLogo.bmp");
    std::string shownElsewhere;
    for (const std::string& chosen : {elsewhere, inside}) {
        harness::WhenModal([](HWND dlg) { harness::ClickButton(dlg, IDC_PAGEWELL_LOGO_BROWSE); }, "Dialog");
        harness::WhenModal([chosen](HWND files) { AnswerFileDialog(files, chosen); }, "Open");
        harness::WhenModal(
            [&](HWND dlg) {
                char text[MAX_PATH] = "";
                ::GetDlgItemTextA(dlg, IDC_PAGEWELL_LOGO_FILE, text, sizeof text);
                shownElsewhere = text;
                Click(dlg, IDOK);
            },
            "Dialog");
        PostCommand(ID_REPORT_SETUP);
        EXPECT_TRUE(harness::ModalActionsDone());
        if (chosen == elsewhere) {
            EXPECT_EQ(0, lstrcmpiA(elsewhere.c_str(), shownElsewhere.c_str())) << shownElsewhere;
            EXPECT_EQ(0, lstrcmpiA(elsewhere.c_str(), doc->m_ReportSpecs.m_LogoFile));
        } else {
            EXPECT_STREQ("DefaultLogo.bmp", doc->m_ReportSpecs.m_LogoFile);
        }
    }
    EXPECT_TRUE(recorder.Boxes().empty());
}

namespace {

// A text file written whole, as a test's fixture.
void WriteText(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file) << path;
    std::fputs(text.c_str(), file);
    std::fclose(file);
}

}  // namespace

TEST_F(ReportCommands, ADocumentNamingAFileOutsideTheReportFolderDoesNotBringItIntoTheReport)
{
    // The report folder's parent and the temporary folder each hold a file that no report may show.
    const std::string parent = InFolder("..\\Private notes.txt");
    const std::string temporary = TempPath("Private notes.txt");
    WriteText(parent, "root:x:0:0 SECRET one");
    WriteText(temporary, "root:x:0:0 SECRET two");
    for (const std::string& named : {temporary, std::string("..\\Private notes.txt")}) {
        SCOPED_TRACE(named);
        // Someone else's document whose report settings name the file.
        const std::string path = TempPath("Named elsewhere.cvn");
        {
            CCorvaneDoc* writer = Open("formula1_monaco.cvn");
            ASSERT_NE(nullptr, writer);
            writer->m_ReportSpecs.SetDefaults("Monaco");
            writer->m_ReportSpecs.m_PageBottomFile = named.c_str();
            writer->m_ReportSpecs.m_LogoFile = named.c_str();
            ASSERT_TRUE(writer->WriteFile(path.c_str(), FALSE));
            CloseDocument(writer);
        }
        CCorvaneDoc* doc = OpenThroughDialog(path);
        ASSERT_NE(nullptr, doc);
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        std::remove(InFolder("DefaultFileOutput.html").c_str());
        g_ShellCalls.clear();
        MessageBoxRecorder recorder;
        PostEnabledCommand(ID_REPORT_PREVIEW);

        const std::string html = ReadBytes(InFolder("DefaultFileOutput.html"));
        ASSERT_FALSE(html.empty());
        EXPECT_EQ(std::string::npos, html.find("SECRET"));
        EXPECT_EQ(std::string::npos, html.find("file:"));
        EXPECT_NE(std::string::npos, html.find("<img src=\"Private notes.txt\""));
        const auto boxes = recorder.Boxes();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ("Unable to Open the Pagewell Page Footer File", boxes[0].text);
        EXPECT_EQ(1u, g_ShellCalls.size()) << "the rest of the report is shown";
        CloseDocument(doc);
    }
    std::remove(parent.c_str());
    std::remove(temporary.c_str());
    std::remove(TempPath("Named elsewhere.cvn").c_str());
    std::remove(TempPath("Named elsewhere.cvd").c_str());
}

TEST_F(ReportCommands, APageBottomTheUserTypesInTheSetupComesInAsTextAndAnEndlessOneIsRefused)
{
    const std::string own = TempPath("Own page bottom.txt");
    WriteText(own, "<script>alert(1)</script> Smith & Sons");
    std::vector<std::string> chosen = {own};
    // Under Wine the Z: drive reaches the host's root, and its zero device never ends.
    const char* const endless = "Z:\\dev\\zero";
    if (::GetFileAttributesA(endless) != INVALID_FILE_ATTRIBUTES)
        chosen.push_back(endless);
    CCorvaneDoc* doc = Open("formula1_monaco.cvn");
    ASSERT_NE(nullptr, doc);
    for (const std::string& file : chosen) {
        SCOPED_TRACE(file);
        harness::WhenModal(
            [file](HWND dlg) {
                if (::IsDlgButtonChecked(dlg, IDC_PAGEWELL_PAGE_BOTTOM) != BST_CHECKED)
                    Click(dlg, IDC_PAGEWELL_PAGE_BOTTOM);
                ::SetDlgItemTextA(dlg, IDC_PAGEWELL_PAGE_BOTTOM_FILE, file.c_str());
                Click(dlg, IDOK);
            },
            "Dialog");
        ASSERT_NE(nullptr, ActivatePane(Pane::Sheet));
        PostEnabledCommand(ID_REPORT_SETUP);
        ASSERT_TRUE(harness::ModalActionsDone());
        ASSERT_EQ(0, lstrcmpiA(file.c_str(), doc->m_ReportSpecs.m_PageBottomFile));

        std::remove(InFolder("DefaultFileOutput.html").c_str());
        MessageBoxRecorder recorder;
        PostEnabledCommand(ID_REPORT_PREVIEW);
        const std::string html = ReadBytes(InFolder("DefaultFileOutput.html"));
        ASSERT_FALSE(html.empty());
        EXPECT_LT(html.size(), 1000000u);
        EXPECT_EQ(std::string::npos, html.find("<script>"));
        const auto boxes = recorder.Boxes();
        if (file == own) {
            EXPECT_NE(std::string::npos, html.find("&lt;script&gt;alert(1)&lt;/script&gt; Smith &amp; Sons"));
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(1u, boxes.size());
            EXPECT_EQ("Unable to Open the Pagewell Page Footer File", boxes[0].text);
        }
    }
    std::remove(own.c_str());
}
