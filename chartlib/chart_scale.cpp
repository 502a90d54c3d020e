// Axis scales: nice steps on the 1-2-5 ladder, limits rounded out to whole steps, tick labels.
#include "chart_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cht {

double NiceStep(double raw)
{
    if (!(raw > 0.0) || !std::isfinite(raw))
        return 0.0;
    double mag = std::pow(10.0, std::floor(std::log10(raw)));
    double norm = raw / mag;
    // Guard the comparison against the rounding of log10 and pow.
    const double ladder[] = {1.0, 2.0, 5.0, 10.0};
    for (double n : ladder)
        if (norm <= n * (1.0 + 1e-9))
            return n * mag;
    return 10.0 * mag;
}

namespace {

// The widening used when an axis would have no extent: a tenth of the value, or 1 around zero.
double Widening(double v)
{
    double w = std::fabs(v) * 0.1;
    return w > 0.0 && std::isfinite(w) ? w : 1.0;
}

bool Usable(double v)
{
    // Limits beyond this cannot be subtracted from each other without overflow.
    return std::isfinite(v) && std::fabs(v) < 1e300;
}

}  // namespace

AxisScale ChooseScale(const AxisRequest& r)
{
    int target = std::max(1, std::min(r.targetTicks, 50));
    bool minPinned = r.minPinned && Usable(r.min);
    bool maxPinned = r.maxPinned && Usable(r.max);
    bool hasData = r.hasData && Usable(r.dataMin) && Usable(r.dataMax) && r.dataMin <= r.dataMax;
    double dataMin = hasData ? r.dataMin : 0.0;
    double dataMax = hasData ? r.dataMax : (minPinned || maxPinned ? 0.0 : 1.0);

    double lo = minPinned ? r.min : dataMin;
    double hi = maxPinned ? r.max : dataMax;
    if (minPinned && !maxPinned && hi <= lo)
        hi = lo + (hasData ? Widening(lo) : 1.0);
    if (maxPinned && !minPinned && lo >= hi)
        lo = hi - (hasData ? Widening(hi) : 1.0);

    AxisScale s;
    s.min = lo;
    s.max = hi;
    double dlo = std::min(lo, hi), dhi = std::max(lo, hi);
    if (!std::isfinite(dhi - dlo)) {
        dlo = 0.0;
        dhi = 1.0;
    } else if (dhi <= dlo) {
        // No extent: values all at zero show 0 to 1, otherwise the axis widens round the value.
        double w = Widening(dlo);
        if (!minPinned && !maxPinned && dlo == 0.0) {
            dhi = 1.0;
        } else {
            dlo -= w;
            dhi += w;
        }
    }
    double step = NiceStep((dhi - dlo) / target);
    if (!minPinned)
        dlo = std::floor(dlo / step + 1e-9) * step;
    if (!maxPinned)
        dhi = std::ceil(dhi / step - 1e-9) * step;
    if (dhi <= dlo)
        dhi = dlo + step;
    if (!minPinned)
        s.min = dlo;
    if (!maxPinned)
        s.max = dhi;
    s.drawMin = dlo;
    s.drawMax = dhi;
    // With an automatic end the limits are whole multiples of the step they were rounded to.
    s.autoStep = step;
    bool requested = r.step > 0.0 && std::isfinite(r.step) && (dhi - dlo) / r.step <= kMaxTicks;
    s.step = requested ? r.step : s.autoStep;
    return s;
}

std::vector<double> TickValues(const AxisScale& s)
{
    std::vector<double> ticks;
    if (!(s.step > 0.0) || !std::isfinite(s.step) || !(s.drawMax > s.drawMin))
        return ticks;
    double first = std::ceil(s.drawMin / s.step - 1e-9);
    for (int i = 0; i < kMaxTicks; ++i) {
        double v = (first + i) * s.step;
        if (v > s.drawMax + s.step * 1e-9)
            break;
        if (std::fabs(v) < s.step * 1e-9)
            v = 0.0;
        ticks.push_back(v);
    }
    return ticks;
}

std::string FormatTick(double value, double step)
{
    char text[64];
    if (!std::isfinite(value))
        return "";
    if (step > 0.0 && std::fabs(value) < step * 1e-9)
        value = 0.0;
    double a = std::fabs(value);
    if (a >= 1e9 || (a > 0.0 && a < 1e-6)) {
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    int decimals = 0;
    if (step > 0.0 && std::isfinite(step)) {
        while (decimals < 9) {
            double scaled = step * std::pow(10.0, decimals);
            if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
                break;
            ++decimals;
        }
    }
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    // A value that rounds to zero prints without a sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

}  // namespace cht
