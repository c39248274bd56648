/*
 * Turns the bytes of a CSV export into a trimmed header and data rows that remember the line each
 * starts on. read() opens the file and passes its bytes to parse(). parse() decodes them, picks
 * the separator from the first line, then walks the text one character at a time, tracking whether
 * it is inside quotes. Blank rows before the header and blank data rows are left out.
 */
#include "import/CsvFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace
{

// A UTF-8 mark is cut off and either UTF-16 mark selects UTF-16. Other bytes are tried as UTF-8,
// and on any invalid sequence the whole file is read again as Latin-1.
QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // A spreadsheet saved in a Windows code page is not UTF-8; Latin-1 keeps
    // its accented letters readable.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// The separator the header row uses most, outside quotes.
QChar separatorOf(QStringView text)
{
    // Counting stops at the first unquoted line break. Ties go to commas: "a;b,c" gives ',', while
    // "a;b;c,d" has two semicolons to one comma and gives ';'.
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u'\t')
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return u';';
    if (tabs > commas)
        return u'\t';
    return u',';
}

bool allBlank(const QStringList& cells)
{
    // Whitespace-only cells count as blank, and a row with no cells is blank too.
    return std::all_of(cells.begin(), cells.end(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

} // namespace

Result<CsvFile> CsvFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<CsvFile>::failure(
            QStringLiteral("Cannot read %1 (%2)")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    return parse(file.readAll(), QDir::toNativeSeparators(path));
}

Result<CsvFile> CsvFile::parse(const QByteArray& bytes, const QString& name)
{
    const QString text = decode(bytes);
    const QChar separator = separatorOf(text);

    QList<Row> records;
    Row row{1, {}};
    QString cell;
    bool quoted = false;
    bool cellStarted = false;
    int line = 1;
    int quoteLine = 0;
    const auto endCell = [&] {
        row.cells << cell;
        cell.clear();
        cellStarted = false;
    };
    const auto endRow = [&](int nextLine) {
        endCell();
        records << row;
        row = Row{nextLine, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // A CRLF inside quotes counts once, at its LF, so rows after a multi-line field
                // keep correct line numbers.
                if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n')))
                    ++line;
                cell += c;
            }
            continue;
        }
        // A quote opens a quoted field only at the start of a cell; elsewhere it is plain text.
        // Text after a closing quote joins the same cell, so "ab"c reads abc.
        if (c == u'"' && !cellStarted) {
            quoted = true;
            cellStarted = true;
            quoteLine = line;
        } else if (c == separator) {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            ++line;
            endRow(line);
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (quoted)
        return Result<CsvFile>::failure(
            QStringLiteral("%1, line %2: a field in quotes is not closed")
                .arg(name)
                .arg(quoteLine));
    // A last row with no final line break is still open here. After a final break the fresh row is
    // empty and is not added, though a lone "" counts because it set cellStarted.
    if (cellStarted || !row.cells.isEmpty() || !cell.isEmpty())
        endRow(line + 1);

    CsvFile file;
    // The first row holding any text becomes the header.
    while (!records.isEmpty() && allBlank(records.front().cells))
        records.removeFirst();
    if (records.isEmpty())
        return Result<CsvFile>::failure(QStringLiteral("%1 holds no header row").arg(name));
    for (const QString& title : records.takeFirst().cells)
        file.header << title.trimmed();
    for (Row& record : records) {
        if (!allBlank(record.cells))
            file.rows << std::move(record);
    }
    return file;
}
