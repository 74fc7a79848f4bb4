#include "randomnesstests.h"

#include "analysis/storedvalues.h"

#include <cmath>

namespace slc {

namespace {

// The last index of a loop "from first to n - d" over 16-bit counters: below two values the
// bound wraps, the loop starts anyway, and the store reports the first index it does not have.
std::uint32_t LastIndex(std::uint16_t n, int d)
{
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(n) - d);
}

} // namespace

Real6 TurningPointStatistic(const LineSeries &series, std::uint16_t n)
{
    const std::uint32_t last = LastIndex(n, 2);
    const std::uint16_t turns = WithStoredValues(series, last + 1, [last](const auto &values) {
        std::uint16_t count = 0;
        for (std::uint32_t i = 1; i <= last; ++i) {
            // The middle value is read first, so an empty series fails at index 1 like a series of one.
            const double middle = values(i);
            const double before = values(i - 1);
            const double after = values(i + 1);
            // Without short-circuits: the comparisons of a noisy series are a coin toss each,
            // and a branch on them is mispredicted half the time.
            count = static_cast<std::uint16_t>(
                count + (((before < middle) & (after < middle)) | ((before > middle) & (after > middle))));
        }
        return count;
    });
    const std::int32_t expectedTwice = 2 * (static_cast<std::int32_t>(n) - 2);
    const std::int32_t variance90 = 16 * static_cast<std::int32_t>(n) - 29;
    return Real6((turns - expectedTwice / 3.0L) / std::sqrt(variance90 / 90.0L));
}

Real6 RiseStatistic(const LineSeries &series, std::uint16_t n)
{
    const std::uint32_t last = LastIndex(n, 2);
    const std::uint16_t rises = WithStoredValues(series, last + 1, [last](const auto &values) {
        std::uint16_t count = 0;
        for (std::uint32_t i = 0; i <= last; ++i) {
            const double current = values(i);
            if (values(i + 1) > current)
                ++count;
        }
        return count;
    });
    const std::int32_t pairs = static_cast<std::int32_t>(n) - 1;
    const std::int32_t variance12 = static_cast<std::int32_t>(n) + 1;
    return Real6((rises - pairs / 2.0L) / std::sqrt(variance12 / 12.0L));
}

} // namespace slc
