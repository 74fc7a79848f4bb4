// The default error handler: which exceptions reach the error box, and with what text.
#include "numeric/errors.h"
#include "platform/errorhandler.h"
#include "platform/fakeinteraction.h"

#include <gtest/gtest.h>
#include <stdexcept>

using slc::FakeInteraction;

TEST(ErrorBoxText, AddsFullStopOnlyAfterCharactersSortingAfterIt)
{
    // The last character alone decides: one with a code above that of '.' gets a full stop, while
    // '.' itself and lower ones don't. An empty message has no last character and stays empty.
    struct Case {
        const char *message;
        const char *shown;
    };
    const Case cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"List index out of bounds (5)", "List index out of bounds (5)"},       // ')' < '.'
        {"'1x' is not a valid integer value", "'1x' is not a valid integer value."},
        {"Cannot open file 'x'", "Cannot open file 'x'"},                       // '\'' < '.'
        {"Error in formula.", "Error in formula."},                             // '.' itself
        {"ends in a minus -", "ends in a minus -"},                             // '-' < '.'
        {"ends in a slash /", "ends in a slash /."},                            // '/' > '.'
        {"ends in a digit 7", "ends in a digit 7."},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(slc::ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << c.message;
}

TEST(ErrorBoxText, ShortensTheMiddleOfAHugeText)
{
    // A 1 MB cell: the box keeps the beginning of the text and the whole end of the message.
    const QString cell(1 << 20, QLatin1Char('7'));
    const QString message = "'" + cell + "' is not a valid floating point value";
    const QString shown = slc::ErrorBoxText(message);
    // 500 characters are kept from each end: the quote and 499 sevens in front, then 463 sevens
    // and the 37 characters from the closing quote on. The full stop is added after the cut.
    EXPECT_EQ(shown, "'" + QString(499, QLatin1Char('7')) + "..."
                         + QString(463, QLatin1Char('7')) + "' is not a valid floating point value.");
    // 1000 characters are shown whole.
    const QString limit(1000, QLatin1Char('a'));
    // The limit is measured before the full stop is added, so the box text may reach 1001
    // characters without being shortened.
    EXPECT_EQ(slc::ErrorBoxText(limit), limit + ".");
}

TEST(RunCommand, ShowsEachFailureOnceAndGoesOn)
{
    FakeInteraction user;
    int finished = 0;
    slc::RunCommand([&] { ++finished; });
    slc::RunCommand([] { throw slc::EOverflow(); });
    slc::RunCommand([] { throw slc::EListError(3); });
    slc::RunCommand([] { throw std::runtime_error("Stream write error"); });
    // EAbort ends its command silently: of six commands two finish and three show a box, and this
    // one leaves no trace.
    slc::RunCommand([] { throw slc::EAbort(); });
    slc::RunCommand([&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(user.Errors(), (std::vector<QString>{"Floating point overflow.",
                                                   "List index out of bounds (3)",
                                                   "Stream write error."}));
    // Counts all recorded events, so nothing besides the three error boxes was asked of the user.
    EXPECT_EQ(user.events.size(), 3u);
}

TEST(RunCommand, StopsTheCommandWhereItFailed)
{
    FakeInteraction user;
    int steps = 0;
    slc::RunCommand([&] {
        ++steps;
        throw slc::EZeroDivide();
        ++steps;
    });
    // The throw leaves the command at once, so the second increment is never reached.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(user.Errors(), std::vector<QString>{"Floating point division by zero."});
}

TEST(FakeInteraction, RestoresThePreviousInteraction)
{
    FakeInteraction outer;
    {
        // While the inner one lives it receives the boxes. Its end must bring back the outer one,
        // whose list then holds only the second message.
        FakeInteraction inner;
        slc::ShowErrorBox(QStringLiteral("inner"));
    }
    slc::ShowErrorBox(QStringLiteral("outer"));
    EXPECT_EQ(outer.Errors(), std::vector<QString>{"outer."});
}
