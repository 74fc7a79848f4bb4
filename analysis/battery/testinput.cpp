/*
 * Builds the input the tests share, and runs a window calculation so that a standard exception
 * becomes a figure with a reason.
 */
#include "testinput.h"

#include "numeric/translatable.h"

#include <exception>

namespace slc {

TestInput MakeTestInput(std::span<const double> values)
{
    TestInput in;
    in.values = values;
    in.n = values.size();
    in.fitsWindow = in.n <= MaxSeriesLength;
    // The narrowing to 16 bits is done only within the length limit; a longer series gets no
    // points here.
    if (in.fitsWindow) {
        in.series.AppendPoints(0, values);
        in.windowN = static_cast<std::uint16_t>(in.n);
    }
    for (std::size_t i = 1; i < in.n; ++i)
        in.ties += values[i] == values[i - 1] ? 1 : 0;
    // n values have n - 1 neighbouring pairs; checking n first avoids unsigned wraparound, and a
    // single value counts as constant.
    in.isConstant = in.n > 0 && in.ties == in.n - 1;
    return in;
}

Figure WindowFigure(const std::function<Real6()> &compute, const std::string &why)
{
    try {
        return Figure::Of(compute().ToDouble());
    } catch (const std::exception &error) {
        return Figure::None(NoValue(Fill(SLC_TR_NOOP("analysis", "%1 (prozor: %2)"),
                                         {why.empty() ? SLC_TR_NOOP("analysis", "racun se prekida") : why,
                                          error.what()})));
    }
}

} // namespace slc
