// Gradient bands: per channel an 8.8 fixed-point value that starts at the first colour and moves by an equal
// step per band; the band width is the whole width divided by the step count, the last band takes the rest.
#include "frames/CaptionGradient.h"

namespace {

const int kFixedOne = 256;  // 8.8 fixed point

struct Channel {
    int value;  // current value, 8.8
    int step;   // change per band, 8.8
    int limit;  // target value, 8.8

    Channel(int from, int to, int nSteps) : value(from * kFixedOne), step(((to - from) * kFixedOne) / nSteps),
                                           limit(to * kFixedOne) {}

    // The channel never passes its target, whichever way it runs.
    int Current() const
    {
        if (step >= 0)
            return (value < limit ? value : limit) / kFixedOne;
        return (value > limit ? value : limit) / kFixedOne;
    }
};

}  // namespace

std::vector<VXGradientBand> VXGradientBands(int left, int right, int nSteps, COLORREF crFrom, COLORREF crTo)
{
    std::vector<VXGradientBand> bands;
    const int width = right - left;
    if (width <= 0 || nSteps <= 0)
        return bands;
    if (nSteps > width)
        nSteps = width;

    Channel red(GetRValue(crFrom), GetRValue(crTo), nSteps);
    Channel green(GetGValue(crFrom), GetGValue(crTo), nSteps);
    Channel blue(GetBValue(crFrom), GetBValue(crTo), nSteps);
    const int bandWidth = width / nSteps;

    bands.reserve((size_t)nSteps);
    int bandLeft = left;
    for (int i = 0; i < nSteps; ++i) {
        const int bandRight = (i == nSteps - 1) ? right : bandLeft + bandWidth;
        bands.push_back(VXGradientBand{bandLeft, bandRight,
                                       RGB(red.Current(), green.Current(), blue.Current())});
        bandLeft = bandRight;
        red.value += red.step;
        green.value += green.step;
        blue.value += blue.step;
    }
    return bands;
}
