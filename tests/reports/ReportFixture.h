// A vehicle document with a small run of its own for the report tests, and a report folder under the
// test's temporary folder (the start-up directory points there while a test runs).
#pragma once

#include "CorvaneDoc.h"
#include "app/DocumentFixtures.h"
#include "SpecSheet.h"
#include "ReportMacros.h"
#include "shell/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The fixture's car and track with a run summary: 10 segments, segment i (1-based) takes 10 + i s,
// enters at 50 + i mph and 5000 + 10 i rpm and leaves at 60 + i mph and 6000 + 10 i rpm.
inline void FillRun(CCorvaneDoc& doc)
{
    CResults& r = doc.m_Results;
    r.LapSummary.lapTime = 83.4567f;
    r.LapSummary.averageSpeed = 132.0f;  // ft/s: 90.0 mph
    r.LapSummary.topSpeed = 176.0f;      // 120.0 mph
    r.LapSummary.topEngineSpeed = 7250.0f;
    for (int g = 0; g < RESULTS_NUM_GEARS; ++g)
        r.TimeInGear[g] = g < 4 ? 10.25f * (g + 1) : 0.0f;
    doc.m_Track.m_NumSegments = 10;
    doc.m_SegmentCount.SetValue(10);
    for (int i = 0; i < RESULTS_NUM_SEGMENTS; ++i) {
        CSegmentData& s = r.SegmentData[i];
        s.time = 10.0f + (i + 1);
        s.entrySpeed = 50.0f + (i + 1);
        s.exitSpeed = 60.0f + (i + 1);
        s.averageSpeed = (s.entrySpeed + s.exitSpeed) * 0.5f;
        s.entryRPM = 5000 + 10 * (i + 1);
        s.exitRPM = 6000 + 10 * (i + 1);
    }
}

class ReportFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_Root = std::filesystem::path(testing::TempDir()) / "corvane_report_start";
        std::filesystem::remove_all(m_Root);
        m_Folder = m_Root / "Manuals & Videos" / "Pagewell";
        std::filesystem::create_directories(m_Folder);
        m_OldStartup = CCorvaneDoc::GetStartupDirectory();
        CCorvaneDoc::SetStartupDirectory(m_Root.string().c_str());
        ASSERT_TRUE(doc.ReadFile(FixturePath("crx84_loudon.cvn").c_str()));
        doc.AfterLoad();
        UpdateSheetTrackValues(doc);
        doc.SetTitle("crx84_loudon.cvn");
        FillRun(doc);
        recorder.Clear();
    }
    void TearDown() override
    {
        CReportMacros::SetClock(nullptr);
        CCorvaneDoc::SetStartupDirectory(m_OldStartup);
        std::filesystem::remove_all(m_Root);
    }

    std::string InFolder(const std::string& name) const { return (m_Folder / name).string(); }
    void Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(InFolder(name), std::ios::binary) << content;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(InFolder(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Folder / name); }

    // Settings as a fresh "Pagewell.INI"-less report would have them, with the template of the test.
    CReportSpecs& Specs(const char* templateName = "Test.html")
    {
        CReportSpecs& s = doc.m_ReportSpecs;
        s.SetDefaults("Test Car");
        s.m_InputFile = templateName;
        s.m_OutputFile = "TestOut.html";
        return s;
    }
    // The template expanded into the output, read back (text mode files: no line ends in these).
    std::string Expand(const std::string& text)
    {
        Write("Test.html", text);
        Specs();
        CReportMacros report(&doc, &doc.m_ReportSpecs);
        EXPECT_TRUE(report.Generate()) << text;
        return Read("TestOut.html");
    }
    std::string Expected(const CSimSpec& param, bool units = true)
    {
        CString text;
        if (units)
            param.FormatValueWithUnits(text);
        else
            param.FormatValue(text);
        return std::string(text);
    }

    MessageBoxRecorder recorder;
    CCorvaneDoc doc;
    std::filesystem::path m_Root, m_Folder;
    CString m_OldStartup;
};
