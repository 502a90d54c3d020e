// The report's suspension images.
#include "SuspensionImages_win.h"

#include "shell/Assert.h"
#include "SuspChart_win.h"
#include "Suspension.h"
#include "FileReplacement.h"

namespace {

const CRect kImageRect(0, 0, 200, 90);
const int kJpegQuality = 100;

}  // namespace

bool SaveSuspensionImages(CWnd* parent, const CSuspension& suspension, const char* const paths[4])
{
    FAIL_IF(!parent || !parent->GetSafeHwnd() || !paths);
    for (int corner = 0; corner < NUM_CORNERS; ++corner) {
        FAIL_IF(!paths[corner]);
    }
    // The step response leaves its run-time state in the suspension it runs on.
    CSuspension copy(suspension);
    CSuspChart chart;
    if (!chart.Create(parent, kImageRect, WS_CHILD))
        return false;
    chart.CreateData();
    chart.SetChartFont();
    bool written = true;
    for (int corner = 0; corner < NUM_CORNERS; ++corner) {
        chart.Plot(&copy, corner);
        // The chart library writes the image at the temporary path; it replaces the old one when whole.
        written = WriteReplacingThrough(paths[corner], [&chart](const CString& path) {
                      return ChtSaveImageAsJpeg(chart.m_Chart.m_hChart, path, kJpegQuality, 0, 0, 0) == 1;
                  }) && written;
    }
    return written;
}
