// The whole randomness report over any short series: the bytes are decoded into values of the
// Real6 range, with ties, constant stretches and extremes likely, and every test of the list runs.
// No crash, no NaN or infinity in a figure that has a value, every p-value in [0, 1].
#include "analysis/report.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The largest Real6, (2 - 2^-39) * 2^126.
const double realMax = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);

// At most this many values. The exact distributions cost n^2 and at 65535 values an input took
// 0.2 s, so the fuzzer found nothing; a short series still reaches every exact limit but the
// largest (n <= 1000, checked on both sides by the tests) and every branch of the tests.
constexpr std::size_t MostValues = 128;

// Each value from the bytes: a tag byte chooses its kind, the following bytes its size.
std::vector<double> Decode(const std::uint8_t *data, std::size_t size)
{
    std::vector<double> values;
    std::size_t at = 0;
    const auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
    while (at < size && values.size() < MostValues) {
        const std::uint8_t tag = next();
        switch (tag % 8) {
        case 0:   // the same value again: ties
            values.push_back(values.empty() ? 0.0 : values.back());
            break;
        case 1: { // a stretch of one value
            const double v = values.empty() ? 1.0 : values.back();
            for (int i = 0, count = next(); i < count * 4 && values.size() < MostValues; ++i)
                values.push_back(v);
            break;
        }
        case 2:   // the extremes of the range and its smallest magnitudes
            values.push_back((tag & 8 ? -1 : 1) * (tag & 16 ? realMax : std::ldexp(1.0, -128)));
            break;
        case 3: { // a long run of noise from a small generator, seeded by the next byte
            std::uint32_t x = next() + 1u;
            for (int i = 0, count = next(); i < count * 8 && values.size() < MostValues; ++i) {
                x = x * 1664525u + 1013904223u;
                values.push_back(double(x >> 20));
            }
            break;
        }
        default: { // a small whole number, or a scaled one
            const int whole = int(next()) - 128;
            values.push_back(tag & 32 ? std::ldexp(double(whole), int(next() % 250) - 125) : whole);
            break;
        }
        }
    }
    return values;
}

void CheckFigure(const slc::Figure &f, const char *what, std::string_view input)
{
    if (f.HasValue())
        slc::fuzz::Require(std::isfinite(f.value), std::string(what) + " is not finite", input);
}

void CheckP(const slc::Figure &p, const char *what, std::string_view input)
{
    CheckFigure(p, what, input);
    if (p.HasValue())
        slc::fuzz::Require(p.value >= 0 && p.value <= 1, std::string(what) + " is outside [0, 1]", input);
}

void CheckPs(const slc::PValues &p, const char *what, std::string_view input)
{
    CheckP(p.twoSided, what, input);
    CheckP(p.lower, what, input);
    CheckP(p.upper, what, input);
}

void CheckList(const slc::FigureList &list, const char *what, std::string_view input)
{
    if (list.HasValues())
        for (double v : list.values)
            slc::fuzz::Require(std::isfinite(v), std::string(what) + " has a value that is not finite", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::vector<double> values = Decode(data, size);
    slc::ReportSettings settings;
    settings.lags = size > 0 ? data[0] % 64 : 0;
    const slc::RandomnessReport r = slc::BuildReport(values, settings);

    for (const slc::CountTestFigures *f : {&r.rise, &r.turningPoints}) {
        for (const slc::Figure *figure : {&f->count, &f->ties, &f->expected, &f->variance, &f->z})
            CheckFigure(*figure, "a count test's figure", input);
        CheckPs(f->normal, "a count test's normal p", input);
        CheckPs(f->exact, "a count test's exact p", input);
    }
    for (const slc::Figure *figure : {&r.runs.median, &r.runs.runs, &r.runs.expected, &r.runs.variance, &r.runs.z})
        CheckFigure(*figure, "a runs figure", input);
    CheckPs(r.runs.normal, "the runs' normal p", input);
    CheckPs(r.runs.exact, "the runs' exact p", input);

    const slc::AutocorrelationFigures &a = r.autocorrelation;
    CheckList(a.r, "r", input);
    CheckList(a.cyclic, "C", input);
    CheckList(a.boxPierce.pacf, "pacf", input);
    CheckFigure(a.ljungBox, "Ljung-Box Q", input);
    CheckP(a.ljungBoxP, "Ljung-Box p", input);
    CheckFigure(a.boxPierce.q, "Box-Pierce Q", input);
    CheckP(a.boxPierce.p, "Box-Pierce p", input);

    const slc::MannKendallFigures &mk = r.mannKendall;
    for (const slc::Figure *figure : {&mk.s, &mk.variance, &mk.z, &mk.tauB})
        CheckFigure(*figure, "a Mann-Kendall figure", input);
    CheckPs(mk.normal, "Mann-Kendall's normal p", input);
    CheckPs(mk.exact, "Mann-Kendall's exact p", input);
    CheckPs(r.coxStuart.exact, "Cox-Stuart's p", input);
    for (const slc::Figure *figure : {&r.bartels.rvn, &r.bartels.variance, &r.bartels.z})
        CheckFigure(*figure, "a Bartels figure", input);
    CheckPs(r.bartels.normal, "Bartels' normal p", input);
    CheckPs(r.bartels.exact, "Bartels' exact p", input);

    const slc::PeriodogramFigures &pg = r.periodogram;
    CheckList(pg.ordinates, "the periodogram", input);
    for (const slc::Figure *figure : {&pg.fisherG, &pg.peakFrequency, &pg.peakPeriod})
        CheckFigure(*figure, "a periodogram figure", input);
    CheckP(pg.p, "Fisher's p", input);

    CheckFigure(r.bds.epsilon, "BDS epsilon", input);
    for (const slc::BdsDimension &d : r.bds.dimensions) {
        CheckFigure(d.statistic, "a BDS statistic", input);
        CheckPs(d.normal, "a BDS p", input);
    }
    for (const slc::SummaryRow &row : r.summary.rows) {
        CheckFigure(row.statistic, "a summary statistic", input);
        CheckP(row.p, "a summary p", input);
        CheckP(row.holmP, "a Holm p", input);
    }
    return 0;
}
