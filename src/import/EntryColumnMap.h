#pragma once

#include "import/CsvFile.h"
#include "storage/Result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Which CSV column feeds which field of an online entry. The default layout
// reads each field from the column headed with the field's own name, in any
// order and in any case, a missing column reading as blank. The exports of
// other services are read through a map file: lines of
// "field=column header", blank lines and lines starting with "#" ignored;
// a field the map does not name reads as blank, and a column it names must
// be in the file.
class EntryColumnMap
{
public:
    // The fields, in the default layout's order: the dog, the owner, the
    // heights and link codes, the entry's own boxes, and t1 to t4 with the
    // class keys (or class names) entered in each trial.
    static const QStringList& fields();

    static EntryColumnMap defaultLayout();
    static Result<EntryColumnMap> read(const QString& path);
    static Result<EntryColumnMap> parse(const QString& text, const QString& name);

    bool isDefault() const { return default_; }
    // The column header a field is read from; empty when none.
    QString column(const QString& field) const { return columns_.value(field); }

    // One data row of the file as field values, trimmed; every field present.
    struct Row {
        int line = 0;
        QHash<QString, QString> values;
    };
    // The rows of the file, or the message naming a mapped column the file
    // lacks.
    Result<QList<Row>> rows(const CsvFile& csv) const;

private:
    EntryColumnMap() = default;

    QHash<QString, QString> columns_; // field -> column header
    bool default_ = false;
};
