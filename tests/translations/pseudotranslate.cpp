// Makes the pseudo-translation of a catalogue (ours, or ours of Qt's own texts): every
// translation is its source between "⟦" and "⟧", so that a window under it shows at once any text
// that does not pass through the translation (a text without marks) while its layout and numbers
// stay as they are.
// Usage: pseudotranslate IN.ts OUT.ts
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

// Copies a TS catalogue in one streaming pass, replacing each translation with its marked source.
// The reader's events drive the writer directly: contexts and their names are passed on, and a
// message is written out whole once its source has been read. The plural flag is carried from the
// message's start tag to that point. Other elements, the old translations among them, are dropped.
QString Wrapped(const QString &source)
{
    return QStringLiteral("\u27e6") + source + QStringLiteral("\u27e7");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program name counts as the first argument, so two paths make three.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: pseudotranslate IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(arguments[1]), out(arguments[2]);
    // The output is opened second, so an input that cannot be opened leaves an existing output
    // file untruncated.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudotranslate: cannot open the files\n");
        return 1;
    }
    QXmlStreamReader xml(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    writer.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("sr"));
    QString context, source;
    bool numerus = false;
    // atEnd() is also true after a parse error, so the loop stops on malformed input and the error
    // is checked after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"context") {
            writer.writeStartElement(QStringLiteral("context"));
        } else if (xml.isEndElement() && xml.name() == u"context") {
            writer.writeEndElement();
        } else if (xml.isStartElement() && xml.name() == u"name") {
            // readElementText() consumes everything up to the closing tag, so no branch is needed
            // for the end of a name or source.
            writer.writeTextElement(QStringLiteral("name"), xml.readElementText());
        } else if (xml.isStartElement() && xml.name() == u"message") {
            // Set anew for each message; a missing attribute gives an empty value, hence false.
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.isStartElement() && xml.name() == u"source") {
            source = xml.readElementText();
            writer.writeStartElement(QStringLiteral("message"));
            if (numerus)
                writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            writer.writeTextElement(QStringLiteral("source"), source);
            writer.writeStartElement(QStringLiteral("translation"));
            // English has two plural forms, so a plural message needs two entries, here identical.
            if (numerus) {
                writer.writeTextElement(QStringLiteral("numerusform"), Wrapped(source));
                writer.writeTextElement(QStringLiteral("numerusform"), Wrapped(source));
            } else {
                writer.writeCharacters(Wrapped(source));
            }
            // Closes the translation, then the message.
            writer.writeEndElement();
            writer.writeEndElement();
        }
    }
    // Also closes the TS element, which is still open.
    writer.writeEndDocument();
    if (xml.hasError()) {
        std::fprintf(stderr, "pseudotranslate: %s\n", qPrintable(xml.errorString()));
        return 1;
    }
    return 0;
}
