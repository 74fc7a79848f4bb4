/*
 * Checks that the checked arithmetic raises EMathError with the right text for invalid operations,
 * zero divisors and overflow, and returns ordinary results for underflow and rounding.
 */
#include "numeric/checked.h"
#include "numeric/errors.h"

#include "tests/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace ck = slc::checked;

namespace {

// Fixes the expected exception type to EMathError, so that the table below compares messages
// alone.
std::string Failure(const std::function<void()> &f)
{
    return slctest::Failure<slc::EMathError>(f);
}

TEST(Checked, FaultsRaiseWithTheirTexts)
{
    const std::string invalid = "Invalid floating point operation";
    const std::string zero = "Floating point division by zero";
    const std::string overflow = "Floating point overflow";
    // Each operation is wrapped in a function so that it runs inside Failure and not while the
    // table is built.
    struct Case {
        const char *name;
        std::function<void()> f;
        std::string message;
    } cases[] = {
        {"0/0", [] { ck::Div(0, 0); }, invalid},
        {"1/0", [] { ck::Div(1, 0); }, zero},
        {"-1/-0", [] { ck::Div(-1, -0.0L); }, zero},
        {"sqrt(-1)", [] { ck::Sqrt(-1); }, invalid},
        {"ln(0)", [] { ck::Ln(0); }, zero},
        {"ln(-1)", [] { ck::Ln(-1); }, invalid},
        {"exp(11357)", [] { ck::Exp(11357); }, overflow},
        {"max*2", [] { ck::Mul(1e4932L, 10); }, overflow},
        {"max+max", [] { ck::Add(1.1e4932L, 1.1e4932L); }, overflow},
        {"huge/tiny", [] { ck::Div(1e4000L, 1e-4000L); }, overflow},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Failure(c.f), c.message) << c.name;
}

TEST(Checked, UnderflowAndInexactPass)
{
    // Results too small for the range, such as 1e-8000, become 0 without raising. The other
    // comparisons are exact, with no tolerance. The largest extended value is about e^11356.5, so
    // 11356 still passes where 11357 overflows above.
    EXPECT_EQ(ck::Exp(-20000), 0.0L);
    EXPECT_EQ(ck::Mul(1e-4000L, 1e-4000L), 0.0L);
    EXPECT_EQ(ck::Div(1, 3), 1.0L / 3.0L);
    EXPECT_EQ(ck::Sqrt(2), std::sqrt(2.0L));
    EXPECT_EQ(ck::Exp(11356), std::exp(11356.0L));
}

} // namespace
