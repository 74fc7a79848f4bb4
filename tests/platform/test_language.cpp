// The interface language: the catalogue is complete, the Qt-free modules' messages are found
// again and translated with the numbers they carry, and the choice is remembered.
#include "numeric/translatable.h"
#include "platform/language.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Restores the source language whatever a test put in force.
struct InEnglish : ::testing::Test {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is compared with an
    // English text while another language is in force.
    void SetUp() override { ASSERT_TRUE(slc::InstallLanguage(QStringLiteral("en"))); }
    // Runs after a failed test body too, so tests outside this fixture do not inherit English.
    void TearDown() override { slc::InstallLanguage(QStringLiteral("sr")); }
};

// Collects the distinct markers %1 to %9 and %n. As a set it ignores order and repetition, so a
// translation may swap %1 and %2 or use one twice and still match its source.
QSet<QString> Placeholders(const QString &text)
{
    QSet<QString> found;
    // One character follows the percent sign, so "%12" counts as %1 followed by a 2, and a bare
    // percent sign as in "100% i" is no marker.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

// Every text has its translation, none is unfinished, obsolete or vanished, and each keeps the
// source's placeholders, so nothing the program fills in is lost in the other language.
TEST(Catalogue, EveryTextIsTranslatedAndKeepsItsPlaceholders)
{
    // The macro must expand to one string literal with the paths separated by semicolons. An empty
    // entry would be kept by split and fail at the open below.
    for (const QString &path : QStringLiteral(SLUCAJNOST_TS_FILES).split(QLatin1Char(';'))) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        // Fatal, so a file that cannot be opened ends the whole test and the paths after it are
        // not read.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // Both outlive a single turn of the loop because a name comes before its messages and a
        // source before its translation. Each translation is compared with the source read last.
        QString context, source;
        int messages = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"name") {
                // readElementText also consumes the closing tag, so the next readNext starts
                // behind the element.
                context = xml.readElementText();
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
                ++messages;
            } else if (xml.name() == u"translation") {
                SCOPED_TRACE((context + QStringLiteral(": ") + source).toStdString());
                // The state of an entry is written in its type attribute, so a finished one has
                // none. On failure the state found is printed.
                EXPECT_TRUE(xml.attributes().value(QStringLiteral("type")).isEmpty())
                    << xml.attributes().value(QStringLiteral("type")).toString().toStdString();
                QStringList forms;
                QString text;
                // Read by hand because a plural message holds numerusform children, which
                // readElementText would report as an error. The inner closing tags are consumed
                // along the way, so the loop stops at the end of the translation itself.
                while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
                    if (xml.isCharacters())
                        text += xml.text();
                    if (xml.isStartElement() && xml.name() == u"numerusform")
                        forms.append(xml.readElementText());
                }
                // A message without plural forms is checked as a single form. When there are
                // forms, text holds just what stood between them and is not used.
                if (forms.isEmpty())
                    forms.append(text);
                // Each plural form is compared on its own, so a marker dropped from one form is
                // not hidden by the others.
                for (const QString &form : forms) {
                    EXPECT_FALSE(form.trimmed().isEmpty());
                    EXPECT_EQ(Placeholders(form), Placeholders(source)) << form.toStdString();
                }
            }
        }
        // atEnd also becomes true after a parse error, so without this check a damaged file would
        // look like one that was read to its end.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // A lower bound on the number of sources. It catches a file that parses well but holds few
        // messages or none, for which the checks above would hardly run.
        EXPECT_GT(messages, 250);
    }
}

TEST(Fill, PutsEachArgumentAtItsNumber)
{
    // Arguments count from one: with "a" and "b", the pattern "|%2| i |%2| pa %1" becomes "|b| i
    // |b| pa a". Numbers may repeat and come in any order, and a percent sign with no number
    // behind it is copied.
    const struct {
        const char *pattern;
        std::initializer_list<std::string_view> arguments;
        const char *filled;
    } cases[] = {
        {"nema vrednosti: %1", {"serija je prazna"}, "nema vrednosti: serija je prazna"},
        {"m = %1 nije manje od n = %2", {"7", "5"}, "m = 7 nije manje od n = 5"},
        {"|%2| i |%2| pa %1", {"a", "b"}, "|b| i |b| pa a"},
        {"%3 nema", {"a"}, "%3 nema"},                  // a number without its argument stays
        {"100% i %1%", {"5"}, "100% i 5%"},
        {"%1", {"%2"}, "%2"},                           // an argument is not filled again
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(slc::Fill(c.pattern, c.arguments), c.filled);
    }
}

TEST(TrText, UnderSerbianEveryTextStaysAsItIs)
{
    // Set here so that the result does not depend on which test ran before.
    slc::InstallLanguage(QStringLiteral("sr"));
    for (const char *text : {"nema vrednosti: serija je prazna", "Trend: NE", "Floating point overflow"})
        EXPECT_EQ(slc::TrText(std::string_view(text)), QString::fromUtf8(text));
    EXPECT_EQ(slc::CurrentLanguage(), QStringLiteral("sr"));
}

// The texts arrive with their numbers already filled in, so TrText has to recognise the pattern
// from the finished text, translate it and put the arguments back.
TEST_F(InEnglish, FindsThePatternAndTranslatesWhatItFilledIn)
{
    // An argument that is itself a known message is translated as well: in "nema vrednosti:
    // potrebne su bar 3 vrednosti" both halves change and the 3 is kept. Arguments that are data,
    // such as the column name "cena" and the cell "12,5x", come through untouched.
    const struct {
        const char *serbian;
        const char *english;
    } cases[] = {
        {"Trend: Rastuci", "Trend: Rising"},
        {"Test rasta, Rn = -1.234567", "Rise test, Rn = -1.234567"},
        {"Min: -0.50000    Max: 12.00000", "Min: -0.50000    Max: 12.00000"},
        {"nema vrednosti: potrebne su bar 3 vrednosti", "no value: at least 3 values are needed"},
        {"nema vrednosti: racun se prekida (prozor: List index out of bounds (1))",
         "no value: the computation stops (window: List index out of bounds (1))"},
        {"nema vrednosti: m = 50 nije manje od n = 10 (prozor: Floating point overflow)",
         "no value: m = 50 is not less than n = 10 (window: Floating point overflow)"},
        {"Red 4, kolona \"cena\": \"12,5x\" nije broj", "Row 4, column \"cena\": \"12,5x\" is not a number"},
        {"Red 9, kolona 2: prazna celija", "Row 9, column 2: empty cell"},
        {"Logaritam vrednosti -1.5 (indeks 2) nije definisan; vrednosti moraju biti pozitivne",
         "The logarithm of the value -1.5 (index 2) is not defined; the values must be positive"},
        {"razlike 1 reda 2", "differences 1 of order 2"},
        {"DA kada je integral normalne gustine od 0 do |Zn| veci od 0.5 - alfa = 0.45, tj. kada je "
         "P(Z > |Zn|) manje od alfa = 0.05, odnosno dvostrana p-vrednost manja od 2 alfa = 0.10; inace NE",
         "YES when the integral of the normal density from 0 to |Zn| is greater than 0.5 - alpha = "
         "0.45, that is when P(Z > |Zn|) is less than alpha = 0.05, or the two-sided p-value is less "
         "than 2 alpha = 0.10; otherwise NO"},
        // The messages that are English in both languages, and anything unknown, stay.
        {"Floating point overflow", "Floating point overflow"},
        {"'1,5.' is not a valid floating point value", "'1,5.' is not a valid floating point value"},
        {"0.12345", "0.12345"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serbian);
        EXPECT_EQ(slc::TrText(std::string_view(c.serbian)).toStdString(), c.english);
    }
}

// A cell of a file may hold megabytes; its message is found and translated like a short one.
TEST_F(InEnglish, AMessageWithAHugeCellIsTranslatedWhole)
{
    // 1 << 20 is 1048576 characters.
    const std::string cell(1 << 20, 'x');
    // The cell ends in ", (prozor: ", the same words that introduce a real suffix in other
    // messages. They must be taken as part of the cell and stay untranslated.
    const std::string serbian = "Red 7, kolona 1: \"" + cell + ", (prozor: \" nije broj";
    // Compared whole, without printing a megabyte when they differ.
    const std::string english = slc::TrText(serbian).toStdString();
    // The streamed excerpt is evaluated only when the comparison fails.
    EXPECT_TRUE(english == "Row 7, column 1: \"" + cell + ", (prozor: \" is not a number")
        << english.substr(0, 40) << " ... " << english.substr(english.size() - 40);
}

TEST(InstallLanguage, AnUnknownLanguageLeavesSerbianInForce)
{
    // The refusal shows in the return value, and the program can go on with the Serbian texts.
    EXPECT_FALSE(slc::InstallLanguage(QStringLiteral("xx")));
    EXPECT_EQ(slc::CurrentLanguage(), QStringLiteral("sr"));
    EXPECT_EQ(slc::TrText(std::string_view("Trend: NE")), QStringLiteral("Trend: NE"));
}

TEST(SavedLanguage, SerbianUntilChosenThenTheChoice)
{
    // Starts from no usable choice, so a language stored by an earlier run cannot decide the first
    // expectation.
    slc::SaveLanguage(QString());
    EXPECT_EQ(slc::SavedLanguage(), QStringLiteral("sr"));
    slc::SaveLanguage(QStringLiteral("en"));
    EXPECT_EQ(slc::SavedLanguage(), QStringLiteral("en"));
    slc::SaveLanguage(QStringLiteral("klingon"));   // a value edited by hand counts as none
    EXPECT_EQ(slc::SavedLanguage(), QStringLiteral("sr"));
    // Leaves Serbian stored, so the choices made here do not carry over to whatever reads the
    // setting next.
    slc::SaveLanguage(QStringLiteral("sr"));
}
