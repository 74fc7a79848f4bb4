#include "platform/language.h"

#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>
#include <vector>

namespace slc {

namespace {

const QString kSettingsKey = QStringLiteral("language");
const QString kSource = QStringLiteral("sr");

// The contexts of numeric/translatable.h: the Qt-free modules' names.
const QStringList kQtFreeContexts = {QStringLiteral("analysis"), QStringLiteral("series"),
                                     QStringLiteral("simulation"), QStringLiteral("formula"),
                                     QStringLiteral("numeric"), QStringLiteral("transform")};

struct Pattern {
    QString context;
    QString source;
    QRegularExpression expression;
    QList<int> numbers;   // the placeholder's number of each capture, in order
    qsizetype literal = 0;
};

// The marked texts of the Qt-free modules, read from the source catalogue built in beside the
// translations: the messages to find whole, and the patterns to find filled.
struct Catalogue {
    QHash<QString, QString> contextOf;
    std::vector<Pattern> patterns;
};

Pattern MakePattern(const QString &context, const QString &source)
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    Pattern p{context, source, {}, {}, 0};
    QString expression = QStringLiteral("^");
    QList<int> seen;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString literal = source.mid(at, m.capturedStart() - at);
        p.literal += literal.size();
        expression += QRegularExpression::escape(literal);
        const int number = m.captured(1).toInt();
        if (const qsizetype group = seen.indexOf(number); group >= 0) {
            expression += QStringLiteral("\\%1").arg(group + 1);
        } else {
            seen.append(number);
            // The fixed parts a message begins with (numbers, labels) come before what a user
            // wrote, so each part ends at the first place where the rest can follow.
            expression += QStringLiteral("(.*?)");
        }
        at = m.capturedEnd();
    }
    p.literal += source.size() - at;
    expression += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
    p.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
    p.numbers = seen;
    return p;
}

Catalogue ReadCatalogue()
{
    Catalogue catalogue;
    QFile file(QStringLiteral(":/i18n/slucajnost_source.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source" && kQtFreeContexts.contains(context)) {
            const QString source = xml.readElementText();
            if (source.contains(QRegularExpression(QStringLiteral("%[1-9]"))))
                catalogue.patterns.push_back(MakePattern(context, source));
            else
                catalogue.contextOf.insert(source, context);
        }
    }
    // The pattern with the most fixed text is the most particular one; one without fixed text
    // would match anything.
    std::erase_if(catalogue.patterns, [](const Pattern &p) { return p.literal == 0; });
    std::stable_sort(catalogue.patterns.begin(), catalogue.patterns.end(),
                     [](const Pattern &a, const Pattern &b) { return a.literal > b.literal; });
    return catalogue;
}

const Catalogue &QtFreeCatalogue()
{
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

QString &Current()
{
    static QString language = kSource;
    return language;
}

std::unique_ptr<QTranslator> &Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's own texts (the file dialog, the standard buttons, the context menus) in the language, when
// the program carries them: Debian's Qt has no Serbian catalogue, and under English Qt's own
// texts are already the ones to show.
std::unique_ptr<QTranslator> &InstalledQt()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void InstallQtTexts(const QString &language)
{
    if (InstalledQt()) {
        QCoreApplication::removeTranslator(InstalledQt().get());
        InstalledQt().reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/qt_%1.qm").arg(language)))
        return;
    QCoreApplication::installTranslator(translator.get());
    InstalledQt() = std::move(translator);
}

QString Translated(const QString &message)
{
    const Catalogue &catalogue = QtFreeCatalogue();
    if (const auto whole = catalogue.contextOf.constFind(message); whole != catalogue.contextOf.cend())
        return QCoreApplication::translate(whole->toUtf8().constData(), message.toUtf8().constData());
    for (const Pattern &p : catalogue.patterns) {
        const QRegularExpressionMatch m = p.expression.match(message);
        if (!m.hasMatch())
            continue;
        QString text = QCoreApplication::translate(p.context.toUtf8().constData(),
                                                   p.source.toUtf8().constData());
        // One pass over the translation, so a part that itself holds "%2" stays as it is.
        QString filled;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] >= QLatin1Char('1')
                && text[i + 1] <= QLatin1Char('9')) {
                const qsizetype group = p.numbers.indexOf(text[i + 1].digitValue());
                if (group >= 0) {
                    filled += Translated(m.captured(int(group) + 1));
                    ++i;
                    continue;
                }
            }
            filled += text[i];
        }
        return filled;
    }
    return message;
}

} // namespace

QStringList InterfaceLanguages()
{
    return {kSource, QStringLiteral("en")};
}

bool IsInterfaceLanguage(const QString &language)
{
    return InterfaceLanguages().contains(language);
}

QString SavedLanguage()
{
    const QString saved = OpenSettings()->value(kSettingsKey).toString();
    return IsInterfaceLanguage(saved) ? saved : kSource;
}

void SaveLanguage(const QString &language)
{
    OpenSettings()->setValue(kSettingsKey, language);
}

bool InstallLanguage(const QString &language)
{
    if (Installed()) {
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    Current() = kSource;
    if (language == kSource) {
        InstallQtTexts(language);
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/slucajnost_%1.qm").arg(language))) {
        InstallQtTexts(kSource);
        return false;
    }
    InstallQtTexts(language);
    QCoreApplication::installTranslator(translator.get());
    Installed() = std::move(translator);
    Current() = language;
    return true;
}

QString CurrentLanguage()
{
    return Current();
}

QString TrText(const QString &message)
{
    return Current() == kSource ? message : Translated(message);
}

QString TrText(std::string_view message)
{
    return TrText(QString::fromUtf8(message.data(), qsizetype(message.size())));
}

} // namespace slc
