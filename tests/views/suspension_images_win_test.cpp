// The report's suspension images: four JPEG files, one per corner in the order LF, RF, LR, RR, from a chart
// that is never shown and is gone afterwards; the suspension given is not changed.
#include "ChartOwnerWnd.h"
#include "Catalogues.h"
#include "SuspensionImages_win.h"
#include "Suspension.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Reads the whole file in binary mode, 4096 bytes at a time. It returns an empty string when the
// file cannot be opened, so a missing image fails the size check below rather than crashing.
std::string ReadFile(const std::string& path)
{
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// Counts only the direct children of the window: the first child, then each of its siblings.
// Grandchildren are not counted. A count of 0 shows that the temporary chart window was created
// under the owner and destroyed again.
int CountChildren(HWND parent)
{
    int count = 0;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ++count;
    return count;
}

}  // namespace

TEST(SuspensionImages, WritesOneJpegPerCornerAndLeavesNoWindowBehind)
{
    CChartOwnerWnd owner;
    ASSERT_TRUE(owner.CreateOwner());
    // Front and rear corners with different springs and dampers give different pictures.
    CSuspension susp;
    for (int corner : {LF, RF}) {
        ApplySpringCatalogEntry(susp, corner, 1);
        ApplyDamperCatalogEntry(susp, corner, 0);
    }
    for (int corner : {LR, RR}) {
        ApplySpringCatalogEntry(susp, corner, 35);
        ApplyDamperCatalogEntry(susp, corner, 6);
    }
    // A snapshot taken before the save, so that the last check can show the save did not change
    // the suspension it was given.
    const float rateBefore = susp.m_Spring[RR].m_Rate;
    std::string paths[4];
    const char* names[4];
    const char* corners[4] = {"lf", "rf", "lr", "rr"};
    for (int i = 0; i < 4; ++i) {
        paths[i] = std::string(testing::TempDir()) + "corvane_susp_" + corners[i] + ".jpg";
        // Stale files from an earlier run are removed, so the reads below can only see bytes
        // written by this call.
        std::remove(paths[i].c_str());
        // The pointers point into the strings in paths. The strings are not changed afterwards, so
        // the pointers stay valid through the call.
        names[i] = paths[i].c_str();
    }
    EXPECT_TRUE(SaveSuspensionImages(&owner, susp, names));
    std::string images[4];
    for (int i = 0; i < 4; ++i) {
        images[i] = ReadFile(paths[i]);
        // The size is checked first so that substr(0, 2) compares two real bytes. Every JPEG file
        // begins with the start-of-image marker FF D8.
        ASSERT_GT(images[i].size(), 2u) << paths[i];
        EXPECT_EQ("\xFF\xD8", images[i].substr(0, 2)) << paths[i];
    }
    // LF and RF got the same catalogue entries, and so did LR and RR. Matching corners must
    // therefore give byte-identical files, while front and rear must differ.
    EXPECT_EQ(images[0], images[1]);
    EXPECT_EQ(images[2], images[3]);
    EXPECT_NE(images[0], images[2]);
    EXPECT_EQ(rateBefore, susp.m_Spring[RR].m_Rate);
    EXPECT_EQ(0, CountChildren(owner.m_hWnd));
    owner.DestroyWindow();
}

TEST(SuspensionImages, AFileThatCannotBeWrittenIsReported)
{
    CChartOwnerWnd owner;
    ASSERT_TRUE(owner.CreateOwner());
    CSuspension susp;
    const std::string good = std::string(testing::TempDir()) + "corvane_susp_ok.jpg";
    // Only the second entry (RF) points into a folder that does not exist. The other three share
    // one writable path, so the false result can only come from that one corner.
    const char* names[4] = {good.c_str(), "Z:\\no such folder\\rf.jpg", good.c_str(), good.c_str()};
    EXPECT_FALSE(SaveSuspensionImages(&owner, susp, names));
    owner.DestroyWindow();
}
