#include "periodogram.h"

#include "numeric/translatable.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace slc {

namespace {

// FFTW's planner keeps global state: plans are made under one lock, once for each length (within
// a bound), and kept; running a kept plan on other arrays of the same alignment needs no lock, so
// a batch of series of one length plans once however many threads work on it.
std::mutex &PlannerLock()
{
    static std::mutex lock;
    return lock;
}

// The lengths of the kept plans together: their tables stay within some tens of megabytes
// whatever lengths a batch holds.
constexpr std::size_t KeptLength = std::size_t(1) << 20;

// The plan of a real transform of n values from FFTW's own arrays; owned by the table when kept
// (`kept` true), else the caller destroys it with DestroyPlan.
fftw_plan PlanFor(std::size_t n, double *in, fftw_complex *out, bool &kept)
{
    // Never destroyed: the plans stay reachable until the end of the program.
    static auto *const plans = new std::map<std::size_t, fftw_plan>;
    static std::size_t keptLength = 0;
    const std::lock_guard<std::mutex> hold(PlannerLock());
    if (const auto found = plans->find(n); found != plans->end()) {
        kept = true;
        return found->second;
    }
    const fftw_plan plan = fftw_plan_dft_r2c_1d(int(n), in, out, FFTW_ESTIMATE);
    kept = keptLength + n <= KeptLength;
    if (kept) {
        plans->emplace(n, plan);
        keptLength += n;
    }
    return plan;
}

void DestroyPlan(fftw_plan plan)
{
    const std::lock_guard<std::mutex> hold(PlannerLock());
    fftw_destroy_plan(plan);
}

struct FftwFree {
    void operator()(void *p) const { fftw_free(p); }
};

// The deviations from the least-squares line a + b t on t = 1 .. n, in extended precision: with t
// centred on (n + 1)/2 the line is the mean plus b (t - (n + 1)/2), and b the one sum over the
// sum of squares n (n^2 - 1)/12.
std::vector<long double> Detrended(std::span<const double> values)
{
    const std::size_t n = values.size();
    const long double count = static_cast<long double>(n);
    const long double middle = (count + 1) / 2;
    long double total = 0.0L, moment = 0.0L;
    for (double v : values)
        total += v;
    const long double mean = total / count;
    for (std::size_t t = 0; t < n; ++t)
        moment += (static_cast<long double>(t + 1) - middle) * (values[t] - mean);
    const long double slope = moment / (count * (count * count - 1) / 12);
    std::vector<long double> residuals(n);
    for (std::size_t t = 0; t < n; ++t)
        residuals[t] = values[t] - mean - slope * (static_cast<long double>(t + 1) - middle);
    return residuals;
}

// |X_k|^2 / n for k = 1 .. q of the residuals.
std::vector<double> Ordinates(const std::vector<long double> &residuals, std::size_t q)
{
    const std::size_t n = residuals.size();
    std::unique_ptr<double, FftwFree> in(fftw_alloc_real(n));
    std::unique_ptr<fftw_complex, FftwFree> out(fftw_alloc_complex(n / 2 + 1));
    bool kept = false;
    const fftw_plan plan = PlanFor(n, in.get(), out.get(), kept);
    for (std::size_t t = 0; t < n; ++t)
        in.get()[t] = static_cast<double>(residuals[t]);
    // The arrays come from fftw_alloc, aligned as the ones a kept plan was made for.
    fftw_execute_dft_r2c(plan, in.get(), out.get());
    if (!kept)
        DestroyPlan(plan);
    std::vector<double> ordinates(q);
    for (std::size_t k = 1; k <= q; ++k) {
        const double re = out.get()[k][0], im = out.get()[k][1];
        ordinates[k - 1] = (re * re + im * im) / static_cast<double>(n);
    }
    return ordinates;
}

// The alternating sum in `Number`, term by term: C(q, j) grows by (q - j + 1)/j. Past the largest
// term the terms only shrink (their logarithm is concave in j), so once a term is below 1e-40 of
// the sum the rest, alternating and shrinking, cannot move a double.
template <class Number>
double AlternatingSum(double g, std::size_t q)
{
    const Number gg(g);
    Number binomial(1), sum(0), previous(0);
    for (std::size_t j = 1; j <= q; ++j) {
        const Number base = 1 - Number(j) * gg;
        if (base < 0)
            break;
        binomial = binomial * Number(q - j + 1) / Number(j);
        const Number term = binomial * pow(base, static_cast<int>(q - 1));
        sum += j % 2 == 1 ? term : Number(-term);
        if (j > 1 && term < previous && term < abs(sum) * Number(1e-40))
            break;
        previous = term;
    }
    return std::clamp(static_cast<double>(sum), 0.0, 1.0);
}

} // namespace

double FisherGPValue(double g, std::size_t q)
{
    if (!(g > 0.0) || q <= 1 || g * static_cast<double>(q) <= 1.0)
        return 1.0;   // g >= 1/q always: the whole probability
    if (g >= 1.0)
        return 0.0;
    // The ordinates' shares are uniform spacings, which are negatively associated, so
    // P(g' < g) <= P(one share < g)^q = (1 - (1 - g)^(q-1))^q. Below 1e-20 the p-value is 1 in
    // double; above it the largest term is below about e^46, and 100 digits hold the sum's
    // cancellation with room to spare (at q = 2000, g = 0.002, double would give 20.3).
    const double qd = static_cast<double>(q);
    const double share = -std::expm1((qd - 1) * std::log1p(-g));
    const double below = std::exp(qd * std::log(share));
    if (below < 1e-20)
        return 1.0;
    return AlternatingSum<boost::multiprecision::cpp_bin_float_100>(g, q);
}

PeriodogramFigures PeriodogramTest(std::span<const double> values)
{
    PeriodogramFigures f;
    f.n = values.size();
    f.q = f.n >= 3 ? (f.n - 1) / 2 : 0;
    std::string reason;
    if (f.n < 3)
        reason = NeedsValues(3);
    else if (std::all_of(values.begin(), values.end(), [&](double v) { return v == values[0]; }))
        reason = NoValue(SLC_TR_NOOP("analysis", "serija je konstantna"));
    std::vector<double> ordinates;
    long double total = 0.0L;
    if (reason.empty()) {
        const std::vector<long double> residuals = Detrended(values);
        ordinates = Ordinates(residuals, f.q);
        for (double v : ordinates)
            total += v;
        // What is left of a straight line is the rounding of its values, whose g would mean
        // nothing: the residuals within a few units of Real6's last place of the largest value.
        // Anything else has ordinates at some k/n: a residual orthogonal to 1 and t, zero at every
        // k/n, k <= q, could only be a multiple of (-1)^t, which no even n makes orthogonal to t.
        long double residualSquares = 0.0L, largestValue = 0.0L;
        for (long double r : residuals)
            residualSquares += r * r;
        for (double v : values)
            largestValue = std::max(largestValue, static_cast<long double>(std::fabs(v)));
        const long double rounding = std::ldexp(largestValue, -38);
        if (!(residualSquares > static_cast<long double>(f.n) * rounding * rounding) || !(total > 0.0L))
            reason = NoValue(SLC_TR_NOOP("analysis", "serija je prava linija: posle uklanjanja linearnog trenda "
                                                     "ostaje samo greska zaokruzivanja"));
    }
    if (!reason.empty()) {
        f.ordinates.reason = reason;
        f.peak = f.peakFrequency = f.peakPeriod = f.fisherG = f.p = Figure::None(reason);
        return f;
    }
    const auto largest = std::max_element(ordinates.begin(), ordinates.end());
    const auto k = static_cast<std::size_t>(largest - ordinates.begin()) + 1;
    f.ordinates.values = std::move(ordinates);
    const double n = static_cast<double>(f.n);
    f.peak = Figure::Of(static_cast<double>(k));
    f.peakFrequency = Figure::Of(static_cast<double>(k) / n);
    f.peakPeriod = Figure::Of(n / static_cast<double>(k));
    f.fisherG = Figure::Of(static_cast<double>(*largest / total));
    f.p = f.fisherG.HasValue() ? Figure::Of(FisherGPValue(f.fisherG.value, f.q)) : f.fisherG;
    if (k == 1)
        f.note = SLC_TR_NOOP("analysis", "Vrh je na najnizoj frekvenciji (k = 1): to ukazuje na trend koji nije "
                                         "linearan ili na vrlo spor talas, a ne na skriveni period.");
    return f;
}

} // namespace slc
