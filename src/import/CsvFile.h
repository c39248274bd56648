#pragma once

#include "storage/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A spreadsheet saved as CSV, as the online entry services hand it out: a
// header row, then one row per record. Fields are separated by commas (or by
// semicolons or tabs, when the header row has more of those), a field in
// double quotes may hold separators, line breaks and doubled quotes, and lines
// may end with CRLF, LF or CR. The text is UTF-8 (a byte-order mark is
// dropped), UTF-16 with its byte-order mark, or else read as Latin-1.
struct CsvFile {
    struct Row {
        int line = 0; // where the row starts; the header row is line 1
        QStringList cells;
    };

    QStringList header;
    QList<Row> rows; // rows whose cells are all blank are left out

    // The file's rows, or the message that names the file and the fault (it
    // cannot be read, it is empty, a quoted field is not closed).
    static Result<CsvFile> read(const QString& path);
    static Result<CsvFile> parse(const QByteArray& bytes, const QString& name);
};
