// The report macros on a vehicle document with a run: the table, each family's expansions, typed texts
// escaped and never expanded again, the included files of the first pass, and the generation's files
// and failures.
#include "ReportFixture.h"

#include "ReportMacros.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>
#include <vector>

namespace {

// True only for a leading underscore followed by token characters. An empty name fails at the
// first check.
bool IsTokenName(const char* name)
{
    if (name[0] != '_')
        return false;
    for (const char* p = name; *p; ++p) {
        if (!IsMacroTokenChar(static_cast<unsigned char>(*p)))
            return false;
    }
    return true;
}

// The tokens of a text as the macro processor reads them.
std::vector<std::string> Tokens(const std::string& text)
{
    // Follows the processor's scan. '_' always starts or continues a token; any other character
    // continues one only if `IsMacroTokenChar` accepts it and a token is already open. A rejected
    // character closes the open token.
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text) {
        if (c == '_' || (!token.empty() && IsMacroTokenChar(static_cast<unsigned char>(c)))) {
            token += c;
            continue;
        }
        if (!token.empty())
            tokens.push_back(token);
        token.clear();
    }
    // A token running to the end of the text has no character to close it, so it is pushed here.
    if (!token.empty())
        tokens.push_back(token);
    return tokens;
}

// 15:04 on Sunday 13 December 2026, local time.
std::time_t FixedClock()
{
    // `tm_year` counts from 1900 and `tm_mon` from zero. `tm_isdst = -1` lets `mktime` work out
    // daylight saving, so the local hour stays 15.
    std::tm t = {};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 13;
    t.tm_hour = 15;
    t.tm_min = 4;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

}  // namespace

// Every row must be token-shaped, appear once, and be found by `FindReportMacro` at its own
// address. The ids match the row number except in two blocks of 30, which are exchanged. For
// example, row 414 ("_XS1") carries id 444 and row 444 carries id 414.
TEST(ReportMacroTable, HoldsEveryMacroOnceWithTheExitSpeedAndMeanRpmIdsSwapped)
{
    std::set<std::string> names;
    for (int row = 0; row < REPORT_MACRO_COUNT; ++row) {
        const ReportMacro& m = g_ReportMacroTable[row];
        EXPECT_TRUE(IsTokenName(m.name)) << m.name;
        EXPECT_TRUE(names.insert(m.name).second) << m.name << " twice";
        int id = row;
        if (row >= 414 && row <= 443)
            id = row + 30;
        else if (row >= 444 && row <= 473)
            id = row - 30;
        EXPECT_EQ(id, m.id) << m.name;
        EXPECT_EQ(&m, FindReportMacro(m.name));
    }
    // Spot checks of position and index. Numbered macros have a zero-based index, so "_TQNINC28"
    // has 27. Macros without a number have -1.
    const struct {
        int row;
        const char* name;
        int index;
    } anchors[] = {
        {0, "_LOGOFILE", -1},  {22, "_GLOSSARY", -1}, {51, "_RPM1", 0},      {246, "_TQNINC28", 27},
        {275, "_EQIUVELV", -1}, {318, "_TINGEAR1", 0}, {323, "_TINGEAR6", 5}, {414, "_XS1", 0},
        {473, "_AR30", 29},    {533, "_XR30", 29},
    };
    for (const auto& a : anchors) {
        EXPECT_STREQ(a.name, g_ReportMacroTable[a.row].name);
        EXPECT_EQ(a.index, g_ReportMacroTable[a.row].index) << a.name;
    }
    // The lookup is exact: only the table's spelling "_EQIUVELV" is found, and case matters.
    EXPECT_EQ(nullptr, FindReportMacro("_EQUIVELV"));
    EXPECT_EQ(nullptr, FindReportMacro("_version"));
}

TEST_F(ReportFolderTest, HeaderMacrosGiveTheSettingsTextsAndTheSetClock)
{
    // A fixed clock makes _DATE and _TIME repeatable. 15:04 shows as "03:04 PM", a 12-hour clock
    // with a leading zero.
    CReportMacros::SetClock(FixedClock);
    CReportSpecs& s = Specs();
    Write("Test.html", "_COMPANYNAME|_ADDRESSLINE1|_ADDRESSLINE2|_PHONEFAX|_EMAILWEB|_TESTEDBY|_DESIGNBY|"
                       "_TESTVEHICLE|_VERSION|_DATE|_TIME|_LOGOFILE");
    s.m_CompanyName = "Acme";
    s.m_AddressLine1 = "1 Pit Lane";
    s.m_AddressLine2 = "Loudon";
    s.m_PhoneFax = "555";
    s.m_EmailWeb = "acme.example";
    s.m_TestedBy = "Tess";
    s.m_DesignedBy = "Dana";
    CReportMacros report(&doc, &s);
    ASSERT_TRUE(report.Generate());
    EXPECT_EQ("Acme|1 Pit Lane|Loudon|555|acme.example|Tess|Dana|Test Car|4.10|Sunday, December 13, 2026|"
              "03:04 PM|DefaultLogo.bmp",
              Read("TestOut.html"));
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST_F(ReportFolderTest, ImageMacrosNameTheEightImagesWithoutAFolder)
{
    // Image macros give bare file names, while the image writer receives full paths, as a later
    // test checks.
    EXPECT_EQ("DefaultLeftChart.bmp DefaultRightTopChart.bmp DefaultLFSuspChart.jpg DefaultRFSuspChart.jpg "
              "DefaultLRSuspChart.jpg DefaultRRSuspChart.jpg DefaultTrackChart.bmp DefaultGGChart.bmp",
              Expand("_LEFTCHARTFILE _RIGHTCHARTFILE _LFSPRINGDAMPERGRAPH _RFSPRINGDAMPERGRAPH "
                     "_LRSPRINGDAMPERGRAPH _RRSPRINGDAMPERGRAPH _TRACKFILE _GGFILE"));
}

TEST_F(ReportFolderTest, LogoIsTheNullLogoWhenOffAndAFileUrlWhenChosenElsewhere)
{
    CReportSpecs& s = Specs();
    Write("Test.html", "<img src=\"_LOGOFILE\">");
    s.m_bLogo = false;
    CReportMacros report(&doc, &s);
    ASSERT_TRUE(report.Generate());
    EXPECT_EQ("<img src=\"DefaultNullLogo.bmp\">", Read("TestOut.html"));
    s.m_bLogo = true;
    s.m_LogoFile = "C:\\Logos\\Team & Co.bmp";
    ASSERT_TRUE(report.Generate());
    // A logo outside the folder becomes a file URL: backslashes turn into slashes and '&' is
    // escaped.
    EXPECT_EQ("<img src=\"file:///C:/Logos/Team &amp; Co.bmp\">", Read("TestOut.html"));
}

TEST_F(ReportFolderTest, DocumentMacrosGiveChoiceTextsAndValuesWithOrWithoutUnits)
{
    const CVehicle& v = doc.m_Vehicle;
    const struct {
        const char* token;
        std::string expected;
    } cases[] = {
        {"_TRACK", std::string(doc.m_TrackType.GetText())},
        {"_SUSTYPE", std::string(doc.m_SuspensionType.GetText())},
        {"_VEHICLE", std::string(doc.m_VehicleType.GetText())},
        {"_DRTYPE", std::string(doc.m_DrivingStyle.GetText())},
        {"_VHWT", Expected(v.m_Weight)},
        {"_RWANG", Expected(v.m_WingAngle[REAR])},
        {"_DRAGCOEF", Expected(v.m_DragCoeff, false)},
        {"_TLENGTHF", Expected(doc.m_TrackLengthFeet)},
        {"_NUMSEG", Expected(doc.m_SegmentCount)},
        {"_REDLINE", Expected(doc.m_RedlineRPM)},
        {"_PTORQRPM", Expected(doc.m_PowerCurve.m_PeakTorqueRPM)},
        {"_TRNGEARS", Expected(doc.m_Transmission.m_NumGears, false)},
        {"_TRNGEAR2", Expected(doc.m_Transmission.m_GearRatio[1], false)},
        {"_REARATIO", Expected(doc.m_Transmission.m_AxleRatio, false)},
        {"_SHIFTERR", Expected(doc.m_ShiftError)},
        {"_EQIUVELV", Expected(doc.m_Weather.m_Elevation)},
        {"_BARPRESS", Expected(doc.m_Weather.m_Pressure)},
    };
    for (const auto& c : cases) {
        // Guards against a fixture value that is itself unknown, which would make the comparison
        // trivially pass.
        EXPECT_EQ(std::string::npos, c.expected.find("***")) << c.token;
        EXPECT_EQ(std::string(EscapeHtml(c.expected.c_str())), Expand(c.token)) << c.token;
    }
    // An invalid value shows as unknown.
    doc.m_Vehicle.m_Weight.Invalidate();
    EXPECT_EQ("***", Expand("_VHWT"));
}

TEST_F(ReportFolderTest, EngineCurvePointsAndTheBaseCurvesIncrease)
{
    CPowerCurve& curve = doc.m_PowerCurve;
    ASSERT_GT(curve.GetNumPoints(), 5);
    // `GetRPM(4)` is zero-based, while `_RPM5` counts from one. The table stops at 28 points, so
    // the check past the curve runs only within it.
    const int beyond = curve.GetNumPoints() + 1;  // 1-based: the first point past the curve
    char text[64];
    std::snprintf(text, sizeof text, "%.0f %.0f %.0f", curve.GetRPM(4), curve.GetPower(4), curve.GetTorque(4));
    EXPECT_EQ(text, Expand("_RPM5 _HP5 _TORQ5"));
    if (beyond <= 28) {
        EXPECT_EQ("0", Expand("_RPM" + std::to_string(beyond)));
    }

    doc.m_HasGasCurve = false;
    // Without a gas curve, the gas figures repeat the base curve and the increase is 0.
    std::snprintf(text, sizeof text, "%.0f %.0f 0 0", curve.GetPower(4), curve.GetTorque(4));
    EXPECT_EQ(text, Expand("_HPGAS5 _TQGAS5 _HPNINC5 _TQNINC5"));

    doc.m_HasGasCurve = true;
    doc.m_GasPowerCurve = curve;
    doc.m_GasPowerCurve.m_Power[4].SetValue(curve.GetPower(4) - 40.0f);
    // The gas curve is 40 lower at point 5, so the increase shows 40.
    std::snprintf(text, sizeof text, "%.0f 40", curve.GetPower(4) - 40.0f);
    EXPECT_EQ(text, Expand("_HPGAS5 _HPNINC5"));
}

TEST_F(ReportFolderTest, CornerMacrosGiveCatalogueNamesRatesGripAndStaticWeights)
{
    CSuspension& s = doc.m_Suspension;
    float weights[NUM_CORNERS];
    CalcCornerWeights(doc.m_Vehicle, weights);
    char expected[256];
    // Expected strings use the same formats the macros use. `_LRWRATE` and `_LRWHLRATE` both give
    // the wheel rate.
    std::snprintf(expected, sizeof expected, "|%.2f|%.2f|%2.1fg|%.2f lbs|%.2f|%.2f", s.GetWheelRate(LR),
                  s.GetWheelRate(LR), s.m_Tires[LR].m_LatPeak, weights[LR], s.m_Rollbar[FRONT].m_Rate,
                  s.m_BrakeSystem.m_Bias);
    EXPECT_EQ(expected, Expand("|_LRWRATE|_LRWHLRATE|_LRPGRP|_LRTOTLOAD|_FRONTROLL|_BRAKEBIAS"));
    // A zero weight would let the "lbs" figure match trivially.
    EXPECT_GT(weights[LR], 0.0f);
    const std::string names = Expand("_RFSUSTYPE|_RFSPRATE|_RFDAMP|_RFBRTIRE");
    EXPECT_EQ(std::string::npos, names.find("***")) << names;
    const std::string slip = Expand("_RRPGRPD");
    EXPECT_EQ(" deg", slip.substr(slip.size() - 4)) << slip;
    // A preset row the catalogue does not have.
    s.m_SpringPreset[RF] = 9999;
    EXPECT_EQ("***", Expand("_RFSPRATE"));
}

TEST_F(ReportFolderTest, RunMacrosGiveTheLapAndEachSegmentAndABlankPastTheTrack)
{
    // Times show as minutes:seconds:milliseconds with padded fields, and an unused gear shows all
    // zeros. Segment 10 still has figures, while 11 and beyond give a single space.
    const struct {
        const char* token;
        const char* expected;
    } cases[] = {
        {"_LAPET", " 1:23:456"},  {"_AVESPEED", "90.0 mph"}, {"_VEHSPDPEAK", "120.0 mph"},
        {"_ENGSPDPEAK", "7250.0 rpm"}, {"_TINGEAR2", " 0:20:500"}, {"_TINGEAR6", " 0: 0:  0"},
        {"_ET1", " 0:11:  0"},    {"_VS3", "58.0"},          {"_ES3", "53.0"},
        {"_XS3", "63.0"},         {"_AR3", "5530.0"},        {"_ER10", "5100"},
        {"_XR10", "6100"},        {"_ET11", " "},            {"_XS30", " "},
        {"_AR11", " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Expand(c.token)) << c.token;
}

TEST_F(ReportFolderTest, TypedTextsAreEscapedAndTheirMacroNamesStayAsTyped)
{
    CReportSpecs& s = Specs();
    Write("Test.html", "<p>_NOTES</p><h1>_TESTVEHICLE</h1><i>_COMPANYNAME</i>");
    // Macro names typed into notes and settings must come out literally. The company name "_DATE"
    // shows as "_DATE", and apostrophes become "&#39;".
    ASSERT_TRUE(doc.m_Notes.SetFromText("<script>alert('_VERSION')</script> & _GLOSSARY", FALSE));
    s.m_Title = "\"Quick\" <b>car</b>";
    s.m_CompanyName = "_DATE";
    s.m_bGlossary = true;
    CReportMacros report(&doc, &s);
    ASSERT_TRUE(report.Generate());
    const std::string out = Read("TestOut.html");
    EXPECT_EQ("<p>&lt;script&gt;alert(&#39;_VERSION&#39;)&lt;/script&gt; &amp; _GLOSSARY</p>"
              "<h1>&quot;Quick&quot; &lt;b&gt;car&lt;/b&gt;</h1><i>_DATE</i>",
              out);
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST_F(ReportFolderTest, IncludedFilesComeInWholeThePageBottomAsTextAndTheirMacrosAreExpandedOnce)
{
    CReportSpecs& s = Specs();
    Write("Test.html", "[_TABLEOFCONTENTS][_INCLUDEATBOTTOM][_GLOSSARY]");
    Write("DefaultToc.html", "<ol><li>_VERSION</li></ol>");
    Write("DefaultCopyright.txt", "<small>(c) _COMPANYNAME & 'co'</small>");
    Write("DefaultFullGlossary.html", "full");
    Write("DefaultMiniGlossary.html", "mini _GLOSSARY");
    s.m_CompanyName = "Acme";
    CReportMacros report(&doc, &s);
    ASSERT_TRUE(report.Generate());
    // The contents and glossary files come in as markup and their macros are expanded. The page
    // bottom comes in escaped.
    EXPECT_EQ("[<ol><li>4.10</li></ol>][&lt;small&gt;(c) Acme &amp; &#39;co&#39;&lt;/small&gt;][full]",
              Read("TestOut.html"));
    // The first pass's file keeps the value macros; the included ones are in.
    EXPECT_EQ("[<ol><li>_VERSION</li></ol>][&lt;small&gt;(c) _COMPANYNAME &amp; &#39;co&#39;&lt;/small&gt;][full]",
              Read("DefaultTempFile.html"));

    s.m_bFullGlossary = false;
    s.m_bMiniGlossary = true;
    s.m_bContents = false;
    ASSERT_TRUE(report.Generate());
    // With contents off, that include gives nothing. The mini glossary's own "_GLOSSARY" stays
    // literal, because included text is expanded once.
    EXPECT_EQ("[][&lt;small&gt;(c) Acme &amp; &#39;co&#39;&lt;/small&gt;][mini _GLOSSARY]", Read("TestOut.html"));
}

TEST_F(ReportFolderTest, APageBottomChosenElsewhereIsReadFromItsFullPath)
{
    const std::filesystem::path elsewhere = m_Root / "bottom.txt";
    std::ofstream(elsewhere, std::ios::binary) << "from elsewhere";
    CReportSpecs& s = Specs();
    s.m_PageBottomFile = elsewhere.string().c_str();
    Write("Test.html", "_INCLUDEATBOTTOM");
    CReportMacros report(&doc, &s);
    ASSERT_TRUE(report.Generate());
    EXPECT_EQ("from elsewhere", Read("TestOut.html"));
}

TEST_F(ReportFolderTest, AMissingIncludedFileIsShownAndExpandsToNothing)
{
    CReportSpecs& s = Specs();
    Write("Test.html", "a_INCLUDEATBOTTOM|b");
    s.m_PageBottomFile = "Missing.txt";
    CReportMacros report(&doc, &s);
    // A missing include does not fail the generation: its box is shown and the token expands to
    // nothing.
    ASSERT_TRUE(report.Generate());
    EXPECT_EQ("a|b", Read("TestOut.html"));
    const auto boxes = recorder.Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Pagewell Error", boxes[0].caption);
}

TEST_F(ReportFolderTest, MisspeltAndLowerCaseNamesStayAsWritten)
{
    // "_ET31" lies past the 30 segment macros and stays as written.
    EXPECT_EQ("_TRAK _track _EQUIVELV _VERSIONS _ET31", Expand("_TRAK _track _EQUIVELV _VERSIONS _ET31"));
}

TEST_F(ReportFolderTest, BytesAboveAsciiEndATokenAndPassThrough)
{
    // The lone trailing "_" is a token that no macro matches.
    EXPECT_EQ("4.10\xC9t\xE9 _", Expand("_VERSION\xC9t\xE9 _"));
}

namespace {

// State for `RecordImages`; each test resets the count and the result before use.
std::vector<std::string> g_ImagePaths;
int g_ImageCalls = 0;
ErrorCode g_ImageResult = 0;

ErrorCode RecordImages(CCorvaneDoc&, const CString paths[REPORT_NUM_IMAGES])
{
    ++g_ImageCalls;
    g_ImagePaths.assign(paths, paths + REPORT_NUM_IMAGES);
    return g_ImageResult;
}

}  // namespace

TEST_F(ReportFolderTest, GeneratingLoadsTheSavedSettingsUnderTheDocumentTitleAndWritesTheImages)
{
    CReportSpecs saved;
    saved.SetDefaults("Stored Title");
    saved.m_CompanyName = "Saved Co";
    ASSERT_TRUE(saved.Save());
    Write("DefaultFileInput.html", "_TESTVEHICLE/_COMPANYNAME");
    // With the settings cleared, `Generate` loads those saved under the document title.
    doc.m_ReportSpecs.Clear();
    g_ImageCalls = 0;
    g_ImageResult = 0;
    CReportMacros report(&doc, &doc.m_ReportSpecs, RecordImages);
    ASSERT_TRUE(report.Generate());
    EXPECT_EQ("crx84_loudon.cvn/Saved Co", Read("DefaultFileOutput.html"));
    EXPECT_TRUE(doc.m_ReportSpecs.IsLoaded());
    // Empty texts are stored as "***" and come back empty.
    std::string ini = Read("Pagewell.INI");
    // Carriage returns are dropped, so the check holds whatever line ends the file uses.
    ini.erase(std::remove(ini.begin(), ini.end(), '\r'), ini.end());
    EXPECT_NE(std::string::npos, ini.find("Saved Co\n***\n***\n"));
    EXPECT_STREQ("", doc.m_ReportSpecs.m_AddressLine1);
    ASSERT_EQ(1, g_ImageCalls);
    EXPECT_EQ(InFolder("DefaultLeftChart.bmp"), g_ImagePaths[REPORT_IMAGE_LEFT_CHART]);
    EXPECT_EQ(InFolder("DefaultGGChart.bmp"), g_ImagePaths[REPORT_IMAGE_GG]);

    // Generating again overwrites the output.
    Write("DefaultFileInput.html", "again");
    ASSERT_TRUE(report.Generate());
    EXPECT_EQ("again", Read("DefaultFileOutput.html"));
    EXPECT_TRUE(recorder.Boxes().empty());
}

TEST_F(ReportFolderTest, AMissingTemplateFailsButTheImagesAreStillWrittenAndAnImageFailureIsShownOnce)
{
    g_ImageCalls = 0;
    g_ImageResult = 0;
    CReportSpecs& s = Specs("NoSuchTemplate.html");
    CReportMacros report(&doc, &s, RecordImages);
    // Images are written before the template is read, so a missing template still produces one
    // image call and one box about the input file.
    EXPECT_FALSE(report.Generate());
    EXPECT_EQ(1, g_ImageCalls);
    EXPECT_FALSE(Exists("TestOut.html"));
    ASSERT_EQ(1u, recorder.Boxes().size());
    EXPECT_NE(std::string::npos, recorder.Boxes()[0].text.find("Input File"));

    recorder.Clear();
    Write("NoSuchTemplate.html", "fine");
    // An image failure makes `Generate` return false even though the report itself is written, and
    // it shows one box.
    g_ImageResult = kErrorFileWrite;
    EXPECT_FALSE(report.Generate());
    EXPECT_EQ("fine", Read("TestOut.html"));
    ASSERT_EQ(1u, recorder.Boxes().size());
    EXPECT_EQ("File Error", recorder.Boxes()[0].caption);
}

TEST_F(ReportFolderTest, TheDefaultTemplateUsesEveryMacroAndLeavesNoneUnexpanded)
{
    const std::string installed = SourceFile("res/reports/");
    for (const char* name : {"DefaultFileInput.html", "DefaultToc.html", "DefaultCopyright.txt",
                             "DefaultFullGlossary.html", "DefaultMiniGlossary.html"}) {
        std::ifstream in(installed + name, std::ios::binary);
        ASSERT_TRUE(in.good()) << name;
        std::stringstream text;
        text << in.rdbuf();
        Write(name, text.str());
    }
    // Every table macro must appear in the installed template. After generation, no token in the
    // output may name a macro.
    const std::vector<std::string> used = Tokens(Read("DefaultFileInput.html"));
    for (const ReportMacro& m : g_ReportMacroTable) {
        EXPECT_NE(used.end(), std::find(used.begin(), used.end(), m.name)) << m.name << " is not in the template";
    }
    doc.m_ReportSpecs.SetDefaults("Test Car");
    CReportMacros report(&doc, &doc.m_ReportSpecs);
    ASSERT_TRUE(report.Generate());
    const std::string out = Read("DefaultFileOutput.html");
    for (const std::string& token : Tokens(out))
        EXPECT_EQ(nullptr, FindReportMacro(token.c_str())) << token << " left in the report";
    EXPECT_NE(std::string::npos, out.find("DefaultGGChart.bmp"));
    // The page bottom's text comes in as one paragraph of the page's foot.
    EXPECT_NE(std::string::npos, out.find("<p>Report prepared by "));
    EXPECT_TRUE(recorder.Boxes().empty());
}
