// Text files that an editor saved as UTF-8 with a byte-order mark at their start: every reader reads
// past it and takes what it would take from the same file without the mark, and what the program writes
// after reading such a file starts without one.
#include "DocumentFixtures.h"
#include "EngineFileFixture.h"
#include "ReportFolderFixture.h"
#include "ReportSpecs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

const std::string kUtf8MarkText = "\xEF\xBB\xBF";

// Corvane.ini lies in the start-up directory, the report files in its report folder.
class MarkedFiles : public ReportFolder {
protected:
    std::string InRoot(const char* name) const { return (m_Root / name).string(); }
};

std::string MarkedTestDocument()
{
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    doc.m_ReportSpecs.SetDefaults("Marked");
    const std::string path = DocTempPath("marked_source.cvn");
    EXPECT_TRUE(doc.WriteFile(path.c_str(), FALSE));
    return ReadAll(path);
}

std::string MarkedTestReportSettings(const std::string& path)
{
    CReportSpecs specs;
    specs.SetDefaults("Marked");
    specs.m_CompanyName = "Marked Company";
    specs.m_PageBottomFile = "Bottom.txt";
    EXPECT_TRUE(specs.SaveToFile(path.c_str()));
    return ReadAll(path);
}

// The run options as a user keeps them in Corvane.ini: none of them the default, and three threads.
const char kMarkedTestRunOptions[] = "1 0.020000\n0 2.000000\n0.400000\n1.500000\n0.349066\n12.000000\n0.050000\n1\n1\n0\n"
                                "1000.000000\n0\n0.600000\n3\n";

std::string MarkedTestRunOptions(const CCorvaneDoc& doc)
{
    char text[160];
    std::snprintf(text, sizeof text, "interval %.3f distance %.1f off-line %.0f optimise %d RK4 %d save %d fast %d "
                  "yaw %.1f threads %d", doc.m_SaveInterval, doc.m_SaveDistance, doc.m_MaxOffLine,
                  doc.m_SimOptimization, doc.m_UseRK4, doc.m_SaveRunData, doc.m_FastGraphUpdate, doc.m_YawTolerance,
                  doc.m_RunThreads);
    return text;
}

}  // namespace

// Each reader on a file as the program (or its user) writes it, then on the same file with a mark
// before it: the same values come out, and no message is shown.
TEST_F(MarkedFiles, EveryReaderTakesAMarkedFileAsTheUnmarkedOne)
{
    struct Reader {
        const char* what;
        std::string path;
        std::function<std::string()> text;  // the file without a mark
        std::function<std::string()> read;  // what the reader took, as text; "failed" when it refused
        const char* expected;               // a part of what it takes
    };
    const std::string loudon = TracksDir() + "/Loudon.TK";
    const Reader readers[] = {
        {"document", DocTempPath("marked.cvn"), MarkedTestDocument,
         [] {
             CCorvaneDoc doc;
             if (!doc.OnOpenDocument(DocTempPath("marked.cvn").c_str()))
                 return std::string("failed");
             return std::string(doc.m_VehicleType.GetText()) + " on " + std::string(doc.m_Track.m_TrackName);
         },
         "'84 Honda CRX on "},
        {"track file", DocTempPath("marked.tk"), [loudon] { return ReadAll(loudon); },
         [] {
             CTrack track;
             const ErrorCode code = track.ReadFile(DocTempPath("marked.tk").c_str());
             return code != 0 ? "failed " + std::to_string(code)
                              : std::string(track.m_TrackName) + " " + std::to_string(track.m_NumPoints) + " points";
         },
         " points"},
        {"engine file", DocTempPath("marked.pqx"), [] { return BuildEngineFile(EngineFile()); },
         [] {
             CCorvaneDoc doc;
             if (!doc.ImportEngineFile(DocTempPath("marked.pqx").c_str()))
                 return std::string("failed");
             return std::string(doc.m_EngineType.GetText()) + " " +
                    std::to_string(static_cast<int>(doc.m_EngineDisplacement.GetValue()));
         },
         "Small Block V8 349"},
        {"run options in Corvane.ini", InRoot("Corvane.ini"), [] { return std::string(kMarkedTestRunOptions); },
         [] {
             CCorvaneDoc doc;  // takes them from Corvane.ini
             return MarkedTestRunOptions(doc);
         },
         "interval 0.020 distance 2.0 off-line 12 optimise 1 RK4 1 save 0 fast 0 yaw 0.6 threads 3"},
        {"Pagewell.INI", InFolder("Pagewell.INI"),
         [this] { return MarkedTestReportSettings(InFolder("Pagewell.INI")); },
         [] {
             CReportSpecs specs;
             if (!specs.Load("Title"))
                 return std::string("failed");
             return std::string(specs.m_CompanyName) + ", " + std::string(specs.m_PageBottomFile);
         },
         "Marked Company, Bottom.txt"},
        {"page bottom", InFolder("DefaultCopyright.txt"),
         [] { return std::string("Copyright <b>Marked</b>\nsecond line\n"); },
         [] {
             CReportSpecs specs;
             specs.SetDefaults("Title");
             return std::string(specs.ReadPageBottom());
         },
         "Copyright <b>Marked</b>\nsecond line\n"},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.what);
        MessageBoxRecorder recorder;
        const std::string text = reader.text();
        WriteAll(reader.path, text);
        const std::string unmarked = reader.read();
        EXPECT_NE(std::string::npos, unmarked.find(reader.expected)) << unmarked;
        WriteAll(reader.path, kUtf8MarkText + text);
        EXPECT_EQ(unmarked, reader.read());
        EXPECT_TRUE(recorder.Boxes().empty()) << "showed error " << LastErrorShown(recorder);
    }
}

// A document appended to a marked file (as a contest entry file is written) comes out without the mark.
TEST_F(MarkedFiles, AnAppendedDocumentDoesNotCarryTheMarkAlong)
{
    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    BuildDocument(doc, kCrxLoudon);
    const std::string path = DocTempPath("appended.cvn");
    WriteAll(path, kUtf8MarkText + "HEAD LINE\n");
    ASSERT_TRUE(doc.WriteFile(path.c_str(), TRUE));
    const std::string written = ReadAll(path);
    EXPECT_EQ(0u, written.rfind("HEAD LINE\n4.10\n", 0)) << written.substr(0, 20);
}
