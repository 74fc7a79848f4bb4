#include "spreadsheetreader.h"

#include "numeric/conversions.h"
#include "numeric/real6.h"
#include "numeric/translatable.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <utility>

namespace slc {

namespace {

const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

ImportError Broken(const std::string &why)
{
    return ImportError(Fill(SLC_TR_NOOP("series", "Fajl nije ispravan .xlsx ili .ods dokument (%1)"), {why}));
}

ImportError Encrypted()
{
    return ImportError(SLC_TR_NOOP("series", "Fajl je zasticen lozinkom ili je u starom formatu .xls; "
                                   "sacuvajte ga kao .xlsx ili .ods bez lozinke"));
}

// The parts of a zip package, each read whole within the size limit.
class Package {
public:
    Package(const QByteArray &bytes, const SpreadsheetLimits &limits)
        : m_limits(limits), m_zip(&m_buffer)
    {
        // An OLE compound file: an encrypted Office document (EncryptedPackage) or an old .xls.
        if (bytes.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
            throw Encrypted();
        m_buffer.setData(bytes);
        if (!m_buffer.open(QIODevice::ReadOnly) || !m_zip.open(QuaZip::mdUnzip))
            throw Broken(SLC_TR_NOOP("series", "nije zip arhiva ili je nepotpun"));
    }

    bool Has(const QString &name) { return m_zip.setCurrentFile(name, QuaZip::csSensitive); }

    QByteArray Part(const QString &name)
    {
        const std::string shown = name.toStdString();
        if (!m_zip.setCurrentFile(name, QuaZip::csSensitive))
            throw Broken(Fill(SLC_TR_NOOP("series", "nema dela %1"), {shown}));
        QuaZipFileInfo64 info;
        if (!m_zip.getCurrentFileInfo(&info))
            throw Broken(Fill(SLC_TR_NOOP("series", "deo %1 se ne moze procitati"), {shown}));
        if (info.isEncrypted())
            throw Encrypted();
        const auto tooBig = [&] {
            return ImportError(Fill(SLC_TR_NOOP("series", "Deo %1 fajla je veci od %2 MB kada se raspakuje"),
                                    {shown, std::to_string(m_limits.partBytes >> 20)}));
        };
        if (info.uncompressedSize > quint64(m_limits.partBytes))
            throw tooBig();
        QuaZipFile file(&m_zip);
        if (!file.open(QIODevice::ReadOnly))
            throw Broken(Fill(SLC_TR_NOOP("series", "deo %1 se ne moze raspakovati"), {shown}));
        QByteArray data;
        // The declared size is only a hint: a part is counted again as it is unpacked.
        data.reserve(qsizetype(info.uncompressedSize));
        char chunk[1 << 16];
        for (;;) {
            const qint64 got = file.read(chunk, sizeof chunk);
            if (got < 0)
                throw Broken(Fill(SLC_TR_NOOP("series", "deo %1 je ostecen"), {shown}));
            if (got == 0)
                break;
            if (data.size() + got > m_limits.partBytes)
                throw tooBig();
            data.append(chunk, qsizetype(got));
        }
        file.close();
        if (file.getZipError() != UNZ_OK)
            throw Broken(Fill(SLC_TR_NOOP("series", "deo %1 je ostecen"), {shown}));
        return data;
    }

private:
    SpreadsheetLimits m_limits;
    QBuffer m_buffer;
    QuaZip m_zip;
};

void Check(const QXmlStreamReader &xml, const QString &part)
{
    if (xml.hasError())
        throw Broken(Fill(SLC_TR_NOOP("series", "XML u delu %1: %2"), {part.toStdString(), xml.errorString().toStdString()}));
}

// A number as the store holds it; nullopt for text that is not one or is beyond Real6.
std::optional<double> StoredNumber(QStringView text)
{
    const std::string ascii = text.trimmed().toString().toStdString();
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ascii.empty() || error != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    try {
        return RoundToReal6(value);
    } catch (const Error &) {
        return std::nullopt;
    }
}

// A cell as a reader met it, before it goes into the table.
struct SheetCell {
    std::string text;
    std::optional<double> number;
    bool Empty() const { return !number && text.empty(); }
};

void AddCell(ImportTable &table, const SheetCell &cell)
{
    if (cell.number)
        table.AddNumber(*cell.number, ValueToText(*cell.number));
    else
        table.AddText(cell.text);
}

// A number cell whose value is beyond Real6 keeps its text, so that it fails with it.
SheetCell NumberCell(const QString &text)
{
    SheetCell cell;
    cell.number = StoredNumber(text);
    if (!cell.number)
        cell.text = text.trimmed().toStdString();
    return cell;
}

// ---- Office Open XML ----

// "xl/worksheets/../x.xml" -> "xl/x.xml"; a target that begins with "/" is from the root.
QString Resolve(const QString &base, const QString &target)
{
    QStringList parts;
    if (!target.startsWith(u'/'))
        parts = base.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : target.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != u".") {
            parts.append(part);
        }
    }
    return parts.join(u'/');
}

QString Folder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

QString RelsOf(const QString &path)
{
    const QString folder = Folder(path);
    const QString file = folder.isEmpty() ? path : path.mid(folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + QStringLiteral("/")) + QStringLiteral("_rels/") + file
        + QStringLiteral(".rels");
}

struct Relation {
    QString type;
    QString target;
};

std::map<QString, Relation> Relations(Package &package, const QString &of)
{
    std::map<QString, Relation> relations;
    const QString rels = RelsOf(of);
    if (!package.Has(rels))
        return relations;
    QXmlStreamReader xml(package.Part(rels));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Relationship") {
            const QXmlStreamAttributes a = xml.attributes();
            relations[a.value(QStringLiteral("Id")).toString()] = {a.value(QStringLiteral("Type")).toString(),
                                                      Resolve(Folder(of), a.value(QStringLiteral("Target")).toString())};
        }
    }
    Check(xml, rels);
    return relations;
}

struct Workbook {
    QString path;
    std::vector<std::string> names;
    std::vector<QString> parts;
    QString sharedStrings;
};

Workbook ReadWorkbook(Package &package)
{
    Workbook book;
    book.path = QStringLiteral("xl/workbook.xml");
    for (const auto &[id, relation] : Relations(package, QString()))
        if (relation.type.endsWith(u"/officeDocument"))
            book.path = relation.target;
    const std::map<QString, Relation> relations = Relations(package, book.path);
    for (const auto &[id, relation] : relations)
        if (relation.type.endsWith(u"/sharedStrings"))
            book.sharedStrings = relation.target;
    QXmlStreamReader xml(package.Part(book.path));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != u"sheet")
            continue;
        QString id;
        for (const QXmlStreamAttribute &a : xml.attributes())
            if (a.name() == u"id" && !a.namespaceUri().isEmpty())
                id = a.value().toString();
        const auto relation = relations.find(id);
        if (relation == relations.end())
            throw Broken(SLC_TR_NOOP("series", "list bez svog dela"));
        book.names.push_back(xml.attributes().value(QStringLiteral("name")).toString().toStdString());
        book.parts.push_back(relation->second.target);
    }
    Check(xml, book.path);
    return book;
}

// The text of the <t> elements inside the current element, leaving out phonetic runs.
QString RunsText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh") {
                xml.skipCurrentElement();
            } else if (xml.name() == u"t") {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                ++depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

std::vector<std::string> SharedStrings(Package &package, const QString &part)
{
    std::vector<std::string> strings;
    if (part.isEmpty() || !package.Has(part))
        return strings;
    QXmlStreamReader xml(package.Part(part));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si")
            strings.push_back(RunsText(xml).toStdString());
    }
    Check(xml, part);
    return strings;
}

// "BC12" -> column 54 (0-based) and row 11 (0-based); false for anything else.
bool CellReference(QStringView ref, std::size_t &column, std::size_t &row)
{
    qsizetype i = 0;
    column = 0;
    while (i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z' && i < 3)
        column = column * 26 + std::size_t(ref[i++].unicode() - u'A' + 1);
    if (i == 0 || column > 16384)
        return false;
    row = 0;
    const qsizetype digits = i;
    while (i < ref.size() && ref[i] >= u'0' && ref[i] <= u'9' && i - digits < 8)
        row = row * 10 + std::size_t(ref[i++].unicode() - u'0');
    if (i != ref.size() || i == digits || row == 0)
        return false;
    --column;
    --row;
    return true;
}

SheetCell XlsxCell(QXmlStreamReader &xml, const std::vector<std::string> &shared)
{
    const QString type = xml.attributes().value(QStringLiteral("t")).toString();
    QString value;
    QString inlineText;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"v")
                value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (xml.name() == u"is")
                inlineText = RunsText(xml);
            else
                xml.skipCurrentElement();
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    SheetCell cell;
    if (type == u"s") {
        bool ok = false;
        const qulonglong index = value.trimmed().toULongLong(&ok);
        if (!ok || index >= shared.size())
            throw Broken(SLC_TR_NOOP("series", "nepostojeci deljeni tekst"));
        cell.text = shared[index];
    } else if (type == u"inlineStr") {
        cell.text = inlineText.toStdString();
    } else if (type == u"b") {
        cell.text = value.trimmed() == u"1" ? "TRUE" : "FALSE";
    } else if (type == u"str" || type == u"e" || type == u"d") {
        cell.text = value.toStdString();
    } else if (!value.trimmed().isEmpty()) {
        cell = NumberCell(value);
    }
    return cell;
}

ImportTable XlsxTable(Package &package, const Workbook &book, const std::vector<std::string> &shared,
                      std::size_t sheet)
{
    const QString part = book.parts[sheet];
    QXmlStreamReader xml(package.Part(part));
    ImportTable table;
    std::size_t cellsInRow = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            bool ok = false;
            const qulonglong r = xml.attributes().value(QStringLiteral("r")).toULongLong(&ok);
            const std::size_t row = ok && r > 0 ? std::size_t(r - 1) : table.RowCount();
            if (row < table.RowCount() || row >= kMaxTableRows)
                throw Broken(SLC_TR_NOOP("series", "redovi lista nisu po redu"));
            while (table.RowCount() <= row)
                table.BeginRow();
            cellsInRow = 0;
        } else if (xml.name() == u"c") {
            if (table.RowCount() == 0)
                throw Broken(SLC_TR_NOOP("series", "celija van reda"));
            std::size_t column = cellsInRow;
            std::size_t row = table.RowCount() - 1;
            const QStringView ref = xml.attributes().value(QStringLiteral("r"));
            if (!ref.isEmpty() && (!CellReference(ref, column, row) || row != table.RowCount() - 1
                                   || column < cellsInRow))
                throw Broken(SLC_TR_NOOP("series", "celije lista nisu po redu"));
            for (; cellsInRow < column; ++cellsInRow)
                table.AddText({});
            AddCell(table, XlsxCell(xml, shared));
            ++cellsInRow;
        }
    }
    Check(xml, part);
    return table;
}

// ---- OpenDocument ----

void RequireReadableOds(Package &package)
{
    const QString manifest = QStringLiteral("META-INF/manifest.xml");
    if (package.Has(manifest) && package.Part(manifest).contains("encryption-data"))
        throw Encrypted();
}

// The text of a cell's paragraphs, one line each, with spaces, tabs and breaks as written.
QString OdsCellText(QXmlStreamReader &xml)
{
    QString text;
    bool firstParagraph = true;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            const bool inText = xml.namespaceUri() == kTextNs;
            if (inText && xml.name() == u"p") {
                if (!std::exchange(firstParagraph, false))
                    text += u'\n';
                ++depth;
            } else if (inText && xml.name() == u"s") {
                bool ok = false;
                const int count = xml.attributes().value(kTextNs, QStringLiteral("c")).toInt(&ok);
                text += QString(ok ? std::clamp(count, 1, 1000) : 1, u' ');
                xml.skipCurrentElement();
            } else if (inText && xml.name() == u"tab") {
                text += u'\t';
                xml.skipCurrentElement();
            } else if (inText && xml.name() == u"line-break") {
                text += u'\n';
                xml.skipCurrentElement();
            } else if (inText) {
                ++depth;   // spans, links: their text counts
            } else {
                xml.skipCurrentElement();   // notes, shapes, nested tables
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// a + b, stopping at 2^62: counts of repeated empty cells only ever grow.
std::uint64_t Saturated(std::uint64_t a, std::uint64_t b)
{
    return std::min(a + b, std::uint64_t{1} << 62);
}

// A repeat count of an attribute, at least 1; a huge count saturates, and only ever multiplies
// cells that the limits count one by one.
std::uint64_t Repeat(const QXmlStreamReader &xml, const QString &name)
{
    bool ok = false;
    const qulonglong count = xml.attributes().value(kTableNs, name).toULongLong(&ok);
    return ok && count > 0 ? std::min<std::uint64_t>(count, std::uint64_t{1} << 40) : 1;
}

SheetCell OdsCell(QXmlStreamReader &xml)
{
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView type = a.value(kOfficeNs, QStringLiteral("value-type"));
    const QString text = OdsCellText(xml);
    SheetCell cell;
    if (type == u"float" || type == u"percentage" || type == u"currency")
        return NumberCell(a.value(kOfficeNs, QStringLiteral("value")).toString());
    if (type == u"date")
        cell.text = a.value(kOfficeNs, QStringLiteral("date-value")).toString().toStdString();
    else if (type == u"time")
        cell.text = a.value(kOfficeNs, QStringLiteral("time-value")).toString().toStdString();
    else
        cell.text = text.toStdString();
    if (cell.text.empty())
        cell.text = text.toStdString();
    return cell;
}

// One row's cells, with empty cells held back until a filled one follows them.
std::vector<SheetCell> OdsRow(QXmlStreamReader &xml)
{
    std::vector<SheetCell> cells;
    std::uint64_t pendingEmpty = 0;
    std::uint64_t textBytes = 0;
    const auto add = [&](const SheetCell &cell, std::uint64_t times) {
        if (cell.Empty()) {
            pendingEmpty = Saturated(pendingEmpty, times);
            return;
        }
        if (cells.size() + pendingEmpty + times > kMaxTableCells)
            throw ImportError(Fill(SLC_TR_NOOP("series", "Tabela ima vise od %1 celija"), {std::to_string(kMaxTableCells)}));
        // times is below kMaxTableCells here, so the product cannot overflow.
        textBytes += times * cell.text.size();
        if (textBytes > kMaxTableText)
            throw TableTextTooLong();
        cells.resize(cells.size() + std::size_t(pendingEmpty));
        pendingEmpty = 0;
        cells.insert(cells.end(), std::size_t(times), cell);
    };
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() == kTableNs
            && (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell")) {
            const std::uint64_t times = Repeat(xml, QStringLiteral("number-columns-repeated"));
            add(OdsCell(xml), times);
        } else {
            xml.skipCurrentElement();
        }
    }
    return cells;
}

void OdsRows(QXmlStreamReader &xml, ImportTable &table, std::uint64_t &pendingEmpty)
{
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() != kTableNs) {
            xml.skipCurrentElement();
        } else if (xml.name() == u"table-row") {
            const std::uint64_t times = Repeat(xml, QStringLiteral("number-rows-repeated"));
            const std::vector<SheetCell> cells = OdsRow(xml);
            if (cells.empty()) {
                pendingEmpty = Saturated(pendingEmpty, times);
                continue;
            }
            for (; pendingEmpty > 0; --pendingEmpty)
                table.BeginRow();
            for (std::uint64_t t = 0; t < times; ++t) {
                table.BeginRow();
                for (const SheetCell &cell : cells)
                    AddCell(table, cell);
            }
        } else if (xml.name() == u"table-header-rows" || xml.name() == u"table-row-group"
                   || xml.name() == u"table-rows") {
            OdsRows(xml, table, pendingEmpty);
        } else {
            xml.skipCurrentElement();
        }
    }
}

// Calls `sheet` with each table:table of content.xml, the reader at its start element; `sheet`
// returns true when it has read the table through.
template <class F>
void ForEachOdsSheet(Package &package, F sheet)
{
    const QString part = QStringLiteral("content.xml");
    QXmlStreamReader xml(package.Part(part));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.namespaceUri() == kTableNs && xml.name() == u"table") {
            if (!sheet(xml))
                xml.skipCurrentElement();
        }
    }
    Check(xml, part);
}

enum class Kind { Xlsx, Ods };

// How many sheets the preset looks through: a person glances over the first tabs, and a file of
// thousands of sheets must not be read through before the dialog opens.
constexpr std::size_t kPresetSheets = 16;

Kind KindOf(Package &package)
{
    if (package.Has(QStringLiteral("content.xml"))) {
        RequireReadableOds(package);
        return Kind::Ods;
    }
    if (package.Has(QStringLiteral("[Content_Types].xml")) || package.Has(QStringLiteral("xl/workbook.xml")))
        return Kind::Xlsx;
    throw ImportError(SLC_TR_NOOP("series", "Fajl nije ni .xlsx ni .ods dokument"));
}

std::vector<std::string> OdsSheets(Package &package)
{
    std::vector<std::string> names;
    ForEachOdsSheet(package, [&](QXmlStreamReader &xml) {
        names.push_back(xml.attributes().value(kTableNs, QStringLiteral("name")).toString().toStdString());
        return false;
    });
    return names;
}

std::size_t SheetIndex(const std::vector<std::string> &names, const SheetChoice &choice)
{
    if (!choice.name.empty()) {
        const auto found = std::find(names.begin(), names.end(), choice.name);
        if (found == names.end())
            throw ImportError(Fill(SLC_TR_NOOP("series", "List \"%1\" ne postoji"), {choice.name}));
        return std::size_t(found - names.begin());
    }
    if (choice.number < 1 || std::size_t(choice.number) > names.size()) {
        const CountForm form = CountFormOf(names.size());
        const char *pattern = form == CountForm::One ? SLC_TR_NOOP("series", "List %1 ne postoji; fajl ima %2 list")
            : form == CountForm::Few                 ? SLC_TR_NOOP("series", "List %1 ne postoji; fajl ima %2 lista")
                                                     : SLC_TR_NOOP("series", "List %1 ne postoji; fajl ima %2 listova");
        throw ImportError(Fill(pattern, {std::to_string(choice.number), std::to_string(names.size())}));
    }
    return std::size_t(choice.number - 1);
}

} // namespace

std::vector<std::string> SpreadsheetSheets(const QByteArray &bytes, const SpreadsheetLimits &limits)
{
    Package package(bytes, limits);
    return KindOf(package) == Kind::Ods ? OdsSheets(package) : ReadWorkbook(package).names;
}

int PresetSheet(const QByteArray &bytes, const SpreadsheetLimits &limits)
{
    Package package(bytes, limits);
    std::size_t found = 0;
    if (KindOf(package) == Kind::Xlsx) {
        const Workbook book = ReadWorkbook(package);
        const std::vector<std::string> shared = SharedStrings(package, book.sharedStrings);
        for (std::size_t i = 0; i < std::min(book.names.size(), kPresetSheets) && found == 0; ++i)
            if (HasNumericColumn(XlsxTable(package, book, shared, i)))
                found = i + 1;
    } else {
        std::size_t index = 0;
        ForEachOdsSheet(package, [&](QXmlStreamReader &xml) {
            if (found != 0 || index == kPresetSheets)
                return false;
            ++index;
            ImportTable table;
            std::uint64_t pendingEmpty = 0;
            OdsRows(xml, table, pendingEmpty);
            if (HasNumericColumn(table))
                found = index;
            return true;
        });
    }
    return found == 0 ? 1 : int(found);
}

ImportTable SpreadsheetTable(const QByteArray &bytes, const SheetChoice &chosen, const SpreadsheetLimits &limits)
{
    SheetChoice sheet = chosen;
    if (sheet.name.empty() && sheet.number == 0)
        sheet.number = PresetSheet(bytes, limits);
    Package package(bytes, limits);
    if (KindOf(package) == Kind::Xlsx) {
        const Workbook book = ReadWorkbook(package);
        return XlsxTable(package, book, SharedStrings(package, book.sharedStrings), SheetIndex(book.names, sheet));
    }
    const std::size_t wanted = SheetIndex(OdsSheets(package), sheet);
    ImportTable table;
    std::size_t index = 0;
    ForEachOdsSheet(package, [&](QXmlStreamReader &xml) {
        if (index++ != wanted)
            return false;
        std::uint64_t pendingEmpty = 0;
        OdsRows(xml, table, pendingEmpty);
        return true;
    });
    return table;
}

ImportResult ReadSpreadsheet(const QByteArray &bytes, const SheetChoice &sheet, const ImportOptions &options,
                             const SpreadsheetLimits &limits)
{
    return ReadColumn(SpreadsheetTable(bytes, sheet, limits), options, ImportChoices{});
}

ImportPreview PreviewSpreadsheet(const QByteArray &bytes, const SheetChoice &sheet, const ImportOptions &options,
                                 const SpreadsheetLimits &limits)
{
    try {
        return PreviewColumn(SpreadsheetTable(bytes, sheet, limits), options, ImportChoices{});
    } catch (const Error &error) {
        ImportPreview preview;
        preview.error = error.what();
        return preview;
    }
}

} // namespace slc
