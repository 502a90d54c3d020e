// A document with a four-speed gearbox, as the gear chart's tests use it.
#pragma once

#include "CorvaneDoc.h"

namespace dialogs_test {

// Rear drive on 25 in tires, ratios 3.0, 2.0, 1.5 and 1.0 on a 3.5 final drive, redline 7000, a power
// curve up to 7500 rpm with its torque peak at 4500.
inline void SetFourSpeedCar(CCorvaneDoc& doc)
{
    const float ratios[4] = {3.0f, 2.0f, 1.5f, 1.0f};
    doc.m_Transmission.m_NumGears.SetValue(4);
    for (int i = 0; i < 4; ++i)
        doc.m_Transmission.m_GearRatio[i].SetValue(ratios[i]);
    doc.m_Transmission.m_AxleRatio.SetValue(3.5f);
    doc.m_DriveType.SetValue(1, "Rear", FALSE);
    for (CTire& tire : doc.m_Suspension.m_Tires)
        tire.m_Diameter = 25.0f;
    doc.m_RedlineRPM.SetValue(7000.0f);
    doc.m_PowerCurve.Clear();
    doc.m_PowerCurve.AddPoint(3000.0f, 200.0f, 350.0f);
    doc.m_PowerCurve.AddPoint(4500.0f, 342.0f, 400.0f);
    doc.m_PowerCurve.AddPoint(7500.0f, 400.0f, 280.0f);
    doc.m_PowerCurve.UpdatePeaks();
}

}  // namespace dialogs_test
