// The document's cross-check of an in-place edit: a driver value makes the driving style custom, the
// redline is kept within the power curve and above the converter's stall speed, and a gear ratio must
// fit between its neighbours.
#include "CorvaneDoc.h"

#include "shell/Assert.h"
#include "shell/MessageCatalogue.h"

namespace {

const int kCustomStyleEntry = 4;
const char kCustomStyleText[] = "Custom";

// Warnings asked when a redline or stall speed edit would leave them inconsistent.
const ErrorCode kWarnRedlineAboveCurve = 215;
const ErrorCode kWarnRedlineNearStall = 208;
const ErrorCode kWarnStallNearRedline = 210;

// The redline must stay this many rpm above the stall speed; an agreed fix puts it twice as far.
const float kStallMargin = 10.0f;
const float kStallFixMargin = 20.0f;

bool UserAgrees(ErrorCode warning) { return ShowWarning(warning) == IDOK; }

// Sets a value an agreed fix computed; a fix that falls outside the limits leaves the value as it was.
void SetFixedValue(CSimSpecFloat& param, float value)
{
    if (param.IsInRange(value))
        param.SetValue(value);
}

}  // namespace

BOOL CCorvaneDoc::CommitSpecEdit(CSimSpec* pSpec, const char* text, BOOL* pChanged)
{
    FAIL_IF(!pSpec || !text || !pChanged);
    *pChanged = FALSE;
    BOOL handled = FALSE;

    if (pSpec == &m_ShiftTime || pSpec == &m_SteerTime || pSpec == &m_ShiftAccuracy || pSpec == &m_ShiftError)
        m_DrivingStyle.SetValue(kCustomStyleEntry, kCustomStyleText, FALSE);

    float value = 0.0f;
    const bool bNumber = CSimSpecFloat::ParseValue(text, &value) != FALSE;
    CSimSpecFloat& stall = m_Transmission.m_StallSpeed;

    if (pSpec == &m_RedlineRPM && bNumber) {
        short curveCode = 0;
        float redline = value;
        if (m_PowerCurve.Validate(&curveCode)) {
            const float maxRPM = m_PowerCurve.GetMaxRPM();
            FAIL_IF(maxRPM <= 0.0f);
            if (value > maxRPM) {
                handled = TRUE;
                if (!UserAgrees(kWarnRedlineAboveCurve))
                    return TRUE;
                SetFixedValue(m_RedlineRPM, maxRPM);
                redline = m_RedlineRPM.GetValue();
                *pChanged = TRUE;
            }
        }
        if (stall.IsValid() && stall.GetValue() + kStallMargin >= redline) {
            handled = TRUE;
            if (!UserAgrees(kWarnRedlineNearStall))
                return TRUE;
            SetFixedValue(m_RedlineRPM, stall.GetValue() + kStallFixMargin);
            *pChanged = TRUE;
        }
        return handled;
    }

    if (pSpec == &stall && bNumber && m_RedlineRPM.IsValid()) {
        if (!(m_RedlineRPM.GetValue() - kStallMargin > value)) {
            if (!UserAgrees(kWarnStallNearRedline))
                return TRUE;
            SetFixedValue(stall, value);
            SetFixedValue(m_RedlineRPM, value + kStallFixMargin);
            *pChanged = TRUE;
            return TRUE;
        }
        return FALSE;
    }

    for (int gear = 0; gear < TRANS_MAX_GEARS; ++gear) {
        if (pSpec != &m_Transmission.m_GearRatio[gear] || !bNumber)
            continue;
        // Without a number of gears there are no neighbours to compare with.
        if (!m_Transmission.m_NumGears.IsValid())
            return FALSE;
        short code = 0;
        if (!m_Transmission.ValidateGearRatio(gear, value, &code)) {
            ShowError(static_cast<ErrorCode>(code));
            *pChanged = FALSE;
            return TRUE;
        }
        return FALSE;
    }
    return handled;
}
