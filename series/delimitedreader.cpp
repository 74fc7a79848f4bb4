/*
 * Turns the raw bytes of a delimited text file into a table of text cells, and the table into an
 * import result or a preview. DelimitedTable leads the way: the bytes are first decoded to UTF-8,
 * then the delimiter is settled, by trial when the caller left it open, and then Split cuts
 * records and fields. Splitting can compare single bytes because UTF-8 uses no byte below 0x80
 * inside a longer character. The encoding and delimiter found are kept in ImportChoices, so a
 * preview that fails can still show them.
 */
#include "delimitedreader.h"

#include "numeric/translatable.h"
#include "series/seriesfile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>

namespace slc {

namespace {

// Writes one code point as one to four bytes: U+010D gives 0xC4 (0xC0 with the top bits, 4) and
// 0x8D (0x80 with the low six bits, 0x0D). Surrogates are not checked here, so the caller must
// replace them first.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// In UTF-8 this is EF BF BD, the three bytes Windows1250ToUtf8 writes by hand.
constexpr char32_t kReplacement = 0xFFFD;

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    // A unit of two bytes becomes at most three, hence the half on top.
    out.reserve(bytes.size() + bytes.size() / 2);
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return char32_t(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    const std::size_t units = bytes.size() / 2;
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t u = unit(2 * k);
        // A high surrogate counts only together with the low one after it: D83D DE00 gives 0x10000
        // + 0xF400 + 0x200 = 0x1F600. The extra step of k skips the low half.
        if (u >= 0xD800 && u < 0xDC00 && k + 1 < units) {
            const char32_t low = unit(2 * k + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                ++k;
                continue;
            }
        }
        // A surrogate without its partner is no character and cannot be written in UTF-8.
        AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
    }
    // A last odd byte is half a unit; it shows as a replacement instead of vanishing.
    if (bytes.size() % 2 != 0)
        AppendUtf8(out, kReplacement);
    return out;
}

std::string Windows1250ToUtf8(std::string_view bytes)
{
    // No character of the code page needs more than three bytes in UTF-8, so the output cannot run
    // out of room.
    std::string out(bytes.size() * 3, '\0');
    const iconv_t cd = iconv_open("UTF-8", "CP1250");
    if (cd == iconv_t(-1)) {
        // Without the code page the digits still read; the letters show as replacements.
        std::string plain;
        for (const char c : bytes)
            AppendUtf8(plain, static_cast<unsigned char>(c) < 0x80 ? char32_t(c) : kReplacement);
        return plain;
    }
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    char *to = out.data();
    std::size_t toLeft = out.size();
    // iconv stops at a byte it cannot convert, with both pointers moved up to that place. The loop
    // writes a replacement, steps over the byte and goes on from there.
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &to, &toLeft) != std::size_t(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // A byte that the code page leaves undefined: three bytes of room are kept for each.
        ++in;
        --inLeft;
        *to++ = char(0xEF), *to++ = char(0xBF), *to++ = char(0xBD);
        toLeft -= 3;
    }
    iconv_close(cd);
    // Cuts off the room left unused; this is why toLeft must be lowered for the replacements too.
    out.resize(out.size() - toLeft);
    return out;
}

struct Splitter {
    Delimiter delimiter;
    char mark = 0;   // the delimiter's character; unused for blanks
};

Splitter SplitterFor(Delimiter delimiter)
{
    switch (delimiter) {
    case Delimiter::Semicolon: return {delimiter, ';'};
    case Delimiter::Tab: return {delimiter, '\t'};
    case Delimiter::Whitespace: return {delimiter, 0};
    case Delimiter::Comma:
    case Delimiter::Detect: break;
    }
    // Detect has no character of its own; the callers settle it before they come here.
    return {Delimiter::Comma, ','};
}

bool IsBreak(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Fills `table` with the records of `text`, at most `maxRecords` of them. With `partial`, text
// that ends inside a quoted field (the detection reads only the start of a file) ends the field.
void Split(std::string_view text, Splitter s, ImportTable &table, std::size_t maxRecords, bool partial)
{
    const bool blanks = s.delimiter == Delimiter::Whitespace;
    const auto isDelimiter = [&](char c) { return blanks ? IsBlank(c) : c == s.mark; };
    std::size_t pos = 0;
    const std::size_t n = text.size();
    std::size_t records = 0;
    std::string field;
    while (pos < n && records < maxRecords) {
        // The row is begun before its content is looked at, so an empty line becomes a row without
        // cells.
        table.BeginRow();
        ++records;
        // Skips an indent, which would otherwise give an empty first field.
        if (blanks)
            while (pos < n && IsBlank(text[pos]))
                ++pos;
        bool more = pos < n && !IsBreak(text[pos]);
        while (more) {
            field.clear();
            // A quote opens a quoted field only as the field's first character; further on it is
            // plain text. Inside the quotes, delimiters and line breaks belong to the field,
            // because the search looks only for the next quote.
            if (text[pos] == '"') {
                ++pos;
                for (;;) {
                    const std::size_t quote = text.find('"', pos);
                    if (quote == std::string_view::npos) {
                        if (!partial)
                            throw ImportError(Fill(SLC_TR_NOOP("series", "Red %1: navodnik nije zatvoren do kraja fajla"),
                                                   {std::to_string(table.RowCount())}));
                        field.append(text.substr(pos));
                        pos = n;
                        break;
                    }
                    field.append(text.substr(pos, quote - pos));
                    pos = quote + 1;
                    // Two quotes in a row stand for one: "a""b" gives a, then a quote, then b.
                    if (pos < n && text[pos] == '"') {
                        field += '"';
                        ++pos;
                        continue;
                    }
                    break;
                }
            }
            // Unquoted text, or what follows a closing quote before the delimiter, is taken as it is.
            const std::size_t start = pos;
            while (pos < n && !IsBreak(text[pos]) && !isDelimiter(text[pos]))
                ++pos;
            field.append(text.substr(start, pos - start));
            table.AddText(field);
            more = false;
            if (pos < n && isDelimiter(text[pos])) {
                ++pos;
                // A run of blanks is a single delimiter, and blanks at the line's end add no
                // field. With a mark each one counts: 1;;2 gives three cells, the middle one
                // empty.
                if (blanks) {
                    while (pos < n && IsBlank(text[pos]))
                        ++pos;
                    more = pos < n && !IsBreak(text[pos]);
                } else {
                    more = true;
                    // A delimiter at the end of a line leaves an empty last field.
                    if (pos == n || IsBreak(text[pos]))
                        table.AddText({});
                    more = pos < n && !IsBreak(text[pos]);
                }
            }
        }
        // CR, LF and CR LF each end one record.
        if (pos < n && text[pos] == '\r')
            ++pos;
        if (pos < n && text[pos] == '\n')
            ++pos;
    }
}

// A row without cells is blank, and so is one made of delimiters only.
bool RowIsBlank(const ImportTable &table, std::size_t row)
{
    for (std::size_t c = 0; c < table.CellCount(row); ++c) {
        const std::string_view text = table.Text(row, c);
        if (!std::all_of(text.begin(), text.end(), IsBlank))
            return false;
    }
    return true;
}

bool ReadsAsNumber(std::string_view text)
{
    try {
        return CellNumber(text, '.') || CellNumber(text, ',');
    } catch (const EOverflow &) {
        // A number too large to hold is still written as a number, which is all the detection
        // asks.
        return true;
    }
}

// Splits the start of the text with each candidate and keeps those that give every row the same
// number of cells, at least two. Among them the largest share of numeric cells wins. If none is
// that regular, the candidate that splits the most rows is taken, provided it splits the first
// one.
Delimiter DetectDelimiter(std::string_view text)
{
    // The detection reads the start of the file only; 20 lines rarely fill a megabyte.
    constexpr std::size_t kLooked = 1 << 20;
    constexpr std::size_t kLines = 20;
    const std::string_view start = text.substr(0, std::min(text.size(), kLooked));
    // The order settles ties, since a later candidate must score strictly higher to win.
    const std::array<Delimiter, 4> order = {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma,
                                            Delimiter::Whitespace};
    Delimiter best = Delimiter::Detect;
    // Below any real score, so a regular table of words alone, with a score of 0, is still chosen.
    double bestScore = -1;
    // The answer when nothing splits the text. A column of x, 1,5 and 2,5 gives the comma rows of
    // 1, 2 and 2 cells, so it is not regular, and its unsplit header rules it out as widest. The
    // semicolon stays, and 1,5 remains one cell.
    Delimiter widest = Delimiter::Semicolon;
    std::size_t widestRows = 0;
    for (const Delimiter candidate : order) {
        ImportTable table;
        try {
            // Empty lines do not count; kLines * 4 lines of the start hold kLines that are not.
            Split(start, SplitterFor(candidate), table, kLines * 4, true);
        } catch (const ImportError &) {
            continue;
        }
        std::vector<std::size_t> rows;
        for (std::size_t r = 0; r < table.RowCount() && rows.size() < kLines; ++r)
            if (!RowIsBlank(table, r))
                rows.push_back(r);
        if (rows.empty())
            continue;
        const std::size_t count = table.CellCount(rows.front());
        const std::size_t split = std::size_t(std::count_if(rows.begin(), rows.end(), [&](std::size_t r) {
            return table.CellCount(r) > 1;
        }));
        // A ragged table still shows its delimiter in the first line; a lone column of decimal
        // commas under a header does not split its header.
        if (split > widestRows && table.CellCount(rows.front()) > 1) {
            widestRows = split;
            widest = candidate;
        }
        const bool same = std::all_of(rows.begin(), rows.end(), [&](std::size_t r) {
            return table.CellCount(r) == count;
        });
        if (!same || count < 2)
            continue;
        // The share of cells that read as numbers, the first row (a header, perhaps) aside.
        std::size_t numbers = 0;
        std::size_t cells = 0;
        // With a single row there is no header to leave out, so that row is scored itself; cells
        // is therefore never 0 in the division below.
        for (std::size_t i = rows.size() > 1 ? 1 : 0; i < rows.size(); ++i) {
            for (std::size_t c = 0; c < count; ++c) {
                ++cells;
                numbers += ReadsAsNumber(table.Text(rows[i], c)) ? 1 : 0;
            }
        }
        const double score = double(numbers) / double(cells);
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best != Delimiter::Detect ? best : widest;
}

} // namespace

DecodedText DecodeText(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return {std::string(bytes.substr(3)), TextEncoding::Utf8Bom};
    if (bytes.starts_with("\xFF\xFE"))
        return {Utf16ToUtf8(bytes.substr(2), false), TextEncoding::Utf16LE};
    if (bytes.starts_with("\xFE\xFF"))
        return {Utf16ToUtf8(bytes.substr(2), true), TextEncoding::Utf16BE};
    // The marks are tested first, and Windows-1250 comes last because nearly any bytes could be
    // read as it. Plain ASCII passes as UTF-8.
    if (IsUtf8(bytes))
        return {std::string(bytes), TextEncoding::Utf8};
    return {Windows1250ToUtf8(bytes), TextEncoding::Windows1250};
}

ImportTable DelimitedTable(std::string_view bytes, Delimiter delimiter, ImportChoices &choices)
{
    const DecodedText decoded = DecodeText(bytes);
    choices.encoding = decoded.encoding;
    // The choices are filled in before the splitting, which can throw, so the caller has them even
    // then.
    choices.delimiter = delimiter == Delimiter::Detect ? DetectDelimiter(decoded.text) : delimiter;
    ImportTable table;
    // One record past the limit is asked for, so a file that is too long does not look like one
    // that just fits. A quote left open is an error here, unlike in the detection.
    Split(decoded.text, SplitterFor(choices.delimiter), table, kMaxTableRows + 1, false);
    return table;
}

ImportResult ReadDelimited(std::string_view bytes, const ImportOptions &options)
{
    ImportChoices choices;
    const ImportTable table = DelimitedTable(bytes, options.delimiter, choices);
    return ReadColumn(table, options, choices);
}

ImportPreview PreviewDelimited(std::string_view bytes, const ImportOptions &options)
{
    // Declared outside the try so that the handler can still read what was found before the error.
    ImportChoices choices;
    try {
        const ImportTable table = DelimitedTable(bytes, options.delimiter, choices);
        return PreviewColumn(table, options, choices);
    } catch (const Error &error) {
        // The error becomes part of the preview, whereas ReadDelimited lets it through to its
        // caller.
        ImportPreview preview;
        preview.choices = choices;
        preview.error = error.what();
        return preview;
    }
}

} // namespace slc
