/*
 * Maps CSV columns onto the fixed list of entry fields. defaultLayout() reads each field from the
 * column of its own name and lets missing ones read as blank. read() and parse() build a map from
 * "field=column header" lines, and every column such a map names must exist. rows() finds each
 * mapped header once, then turns every data row into a table that holds every field, blank where
 * nothing feeds it.
 */
#include "import/EntryColumnMap.h"

#include <QDir>
#include <QFile>

const QStringList& EntryColumnMap::fields()
{
    // Field names are lowercase, and parse() lowercases what a map file writes before looking it
    // up here.
    static const QStringList names{
        "reg",       "reg_ctry", "dog",       "titles_pre", "titles_end", "breed",      "sex",
        "bdate",     "breeder",  "sire",      "dam",        "owner2",     "first",      "last",
        "address",   "city",     "state",     "zip",        "country",    "phone",      "cell",
        "email",     "handler",  "junior_id", "ob_jmpht",   "rallyjmpht", "bracecode",  "teamcode",
        "pairscode", "rtmcode",  "rctmcode",  "notes",      "worker",     "prepaidcat", "t1",
        "t2",        "t3",       "t4"};
    return names;
}

EntryColumnMap EntryColumnMap::defaultLayout()
{
    EntryColumnMap map;
    // Lets rows() treat a missing column as blank instead of failing; a parsed map keeps the false
    // default.
    map.default_ = true;
    for (const QString& field : fields())
        map.columns_.insert(field, field);
    return map;
}

Result<EntryColumnMap> EntryColumnMap::read(const QString& path)
{
    QFile file(path);
    // Text mode turns CRLF into LF before parse() splits on LF. Unlike a CSV file, a map is read
    // only as UTF-8, with its mark removed.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Result<EntryColumnMap>::failure(
            QStringLiteral("Cannot read %1 (%2)")
                .arg(QDir::toNativeSeparators(path), file.errorString()));
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return parse(QString::fromUtf8(bytes), QDir::toNativeSeparators(path));
}

Result<EntryColumnMap> EntryColumnMap::parse(const QString& text, const QString& name)
{
    EntryColumnMap map;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The line number counts blank and comment lines too, since i indexes every line of the
        // text.
        const auto refused = [&](const QString& why) {
            return Result<EntryColumnMap>::failure(
                QStringLiteral("%1, line %2: %3").arg(name).arg(i + 1).arg(why));
        };
        // Only the first '=' splits, so a header may itself hold '='. " Dog = Call Name " gives
        // field dog and column "Call Name", which keeps its case because rows() matches headers
        // without regard to case.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            return refused(QStringLiteral("expected field=column header"));
        const QString field = line.left(equals).trimmed().toLower();
        const QString column = line.mid(equals + 1).trimmed();
        if (!fields().contains(field))
            return refused(QStringLiteral("%1 is not a field of an entry (%2)")
                               .arg(field, fields().join(QStringLiteral(", "))));
        if (column.isEmpty())
            return refused(QStringLiteral("no column header given for %1").arg(field));
        // Two fields may share one column; only a field named twice is refused.
        if (map.columns_.contains(field))
            return refused(QStringLiteral("%1 is mapped twice").arg(field));
        map.columns_.insert(field, column);
    }
    // A file of only comments and blank lines is refused, rather than giving a map that reads
    // nothing.
    if (map.columns_.isEmpty())
        return Result<EntryColumnMap>::failure(
            QStringLiteral("%1 maps no field to a column").arg(name));
    return map;
}

Result<QList<EntryColumnMap::Row>> EntryColumnMap::rows(const CsvFile& csv) const
{
    QHash<QString, qsizetype> positions; // field -> cell
    // In the fields' order, so that a file lacking several columns is told
    // the same first one every time.
    for (const QString& field : fields()) {
        if (!columns_.contains(field))
            continue;
        const QString column = columns_.value(field);
        qsizetype found = -1;
        // With repeated headers the leftmost match wins, because the loop stops at the first.
        for (qsizetype c = 0; c < csv.header.size() && found < 0; ++c) {
            if (csv.header[c].compare(column, Qt::CaseInsensitive) == 0)
                found = c;
        }
        if (found < 0 && !default_)
            return Result<QList<Row>>::failure(
                QStringLiteral("The file has no column \"%1\", which the map names for %2")
                    .arg(column, field));
        if (found >= 0)
            positions.insert(field, found);
    }
    QList<Row> rows;
    for (const CsvFile::Row& record : csv.rows) {
        Row row{record.line, {}};
        for (const QString& field : fields()) {
            // Unmapped fields, missing columns and rows shorter than the header all give an empty
            // value, so every row holds every field. Cells outside the mapped columns are ignored.
            const qsizetype cell = positions.value(field, -1);
            row.values.insert(field, cell >= 0 && cell < record.cells.size()
                                         ? record.cells[cell].trimmed()
                                         : QString());
        }
        rows << std::move(row);
    }
    return rows;
}
