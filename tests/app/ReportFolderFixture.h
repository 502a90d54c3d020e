// A start-up directory of the test's own with an empty report folder for the report settings' tests; the
// previous start-up directory comes back after. Header only: the test program takes *_test.cpp.
#pragma once

#include "CorvaneDoc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class ReportFolder : public testing::Test {
public:
#if defined(_WIN32)
    static constexpr char kSeparator = '\\';
#else
    static constexpr char kSeparator = '/';
#endif

protected:
    void SetUp() override
    {
        m_Previous = CCorvaneDoc::GetStartupDirectory();
        m_Root = std::filesystem::path(testing::TempDir()) / "corvane_report_root";
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "Manuals & Videos" / "Pagewell");
        CCorvaneDoc::SetStartupDirectory(m_Root.string().c_str());
    }
    void TearDown() override
    {
        CCorvaneDoc::SetStartupDirectory(m_Previous);
        std::filesystem::remove_all(m_Root);
    }
    std::string Folder() const
    {
        return m_Root.string() + kSeparator + "Manuals & Videos" + kSeparator + "Pagewell";
    }
    std::string InFolder(const char* name) const { return Folder() + kSeparator + name; }

    CString m_Previous;
    std::filesystem::path m_Root;
};
