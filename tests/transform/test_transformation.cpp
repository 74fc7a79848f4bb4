// The description of a transformation: the command line's spelling, the short text, the JSON keys.
#include "transform/transformation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using slc::TransformKind;

// Pins the textual face of a transformation from both directions. Accepted spellings are parsed
// into a Transformation, which is then read back as display text, key name and parameter pairs;
// refused spellings must throw TransformError with exactly the expected message. The tables drive
// the checks, so a new spelling needs a row rather than new code, and the tests share no state.
TEST(Transformation, SpellingsTextsAndParameters)
{
    struct Case {
        const char *spelling;
        const char *text;
        const char *name;
        // Compared as a vector, so the order of the pairs counts as well as their values. A bare
        // "boxcox" has no pair, since its lambda is still to be estimated. The text for -1.011051
        // is shortened to -1.0111, while the pair keeps the full value.
        std::vector<std::pair<std::string, double>> parameters;
    } cases[] = {
        {"diff", "razlike 1", "diff", {{"lag", 1}, {"order", 1}}},
        {"diff:4", "razlike 4", "diff", {{"lag", 4}, {"order", 1}}},
        {" diff:1:2 ", "razlike 1 reda 2", "diff", {{"lag", 1}, {"order", 2}}},
        {"sdiff:12", "sezonske razlike 12", "sdiff", {{"period", 12}}},
        {"log", "log", "log", {}},
        {"boxcox", "Box-Cox", "boxcox", {}},
        {"boxcox:0.25", "Box-Cox 0.25", "boxcox", {{"lambda", 0.25}}},
        {"boxcox:-1.011051", "Box-Cox -1.0111", "boxcox", {{"lambda", -1.011051}}},
        {"detrend", "bez linearnog trenda", "detrend", {}},
        {"poly:5", "bez trenda stepena 5", "poly", {{"degree", 5}}},
        {"ma:50", "bez pokretne sredine k = 50", "ma", {{"k", 50}}},
        {"deseason:12", "bez sezonskih proseka 12", "deseason", {{"period", 12}}},
        {"standardize", "standardizovana", "standardize", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spelling);
        const slc::Transformation t = slc::ParseTransformation(c.spelling);
        EXPECT_EQ(slc::TransformText(t), c.text);
        EXPECT_EQ(slc::TransformName(t.kind), c.name);
        EXPECT_EQ(slc::TransformParameters(t), c.parameters);
    }
}

TEST(Transformation, AListInItsOrder)
{
    const std::vector<slc::Transformation> list = slc::ParseTransformList("log,diff:1,boxcox:0");
    // Fatal on a wrong size, because the lines below index the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].kind, TransformKind::Logarithm);
    EXPECT_EQ(list[1].kind, TransformKind::Differences);
    EXPECT_EQ(list[2].kind, TransformKind::BoxCox);
    // An explicit 0 must stay distinct from a missing lambda: an empty optional does not equal
    // 0.0, and BoxCox would then estimate lambda instead of taking logarithms.
    EXPECT_EQ(list[2].lambda, 0.0);
}

TEST(Transformation, SpellingsThatAreNotTransformations)
{
    // An integer too long for any int, like the row of twenty nines, must get the range message,
    // not "nije ceo broj"; "inf" and 1e999 are refused as numbers.
    struct Case {
        const char *spelling;
        const char *message;
    } cases[] = {
        {"logs", "Nepoznata transformacija \"logs\""},
        {"", "Lista transformacija ima praznu stavku"},
        {"log,,diff", "Lista transformacija ima praznu stavku"},
        {"log:2", "Transformacija \"log:2\" ima previse parametara"},
        {"diff:1:2:3", "Transformacija \"diff:1:2:3\" ima previse parametara"},
        {"sdiff", "Transformaciji \"sdiff\" nedostaje parametar (sdiff:broj)"},
        {"diff:x", "Transformacija \"diff:x\": \"x\" nije ceo broj"},
        {"diff:1.5", "Transformacija \"diff:1.5\": \"1.5\" nije ceo broj"},
        {"diff:", "Transformacija \"diff:\": \"\" nije ceo broj"},
        {"boxcox:abc", "Transformacija \"boxcox:abc\": \"abc\" nije broj"},
        {"boxcox:inf", "Transformacija \"boxcox:inf\": \"inf\" nije broj"},
        {"boxcox:1e999", "Transformacija \"boxcox:1e999\": \"1e999\" nije broj"},
        {"diff:0", "Pomak razlika mora biti od 1 do 65534"},
        {"diff:99999999999999999999", "Pomak razlika mora biti od 1 do 65534"},
        {"diff:1:0", "Red razlika mora biti od 1 do 65534"},
        {"sdiff:0", "Period sezonskih razlika mora biti od 1 do 65534"},
        {"deseason:1", "Period sezonskih proseka mora biti od 2 do 32767"},
        {"poly:1", "Stepen polinoma mora biti od 2 do 5"},
        {"poly:6", "Stepen polinoma mora biti od 2 do 5"},
        {"ma:0", "k pokretne sredine mora biti od 1 do 32767"},
        {"ma:-3", "k pokretne sredine mora biti od 1 do 32767"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spelling);
        try {
            slc::ParseTransformList(c.spelling);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const slc::TransformError &e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace
