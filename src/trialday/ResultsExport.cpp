/*
 * Builds the export rows from the open show's results table, naming each dog and owner from the
 * show's entries. Only live records with a score are taken, ordered by trial and then srtkey, with
 * DBKEY order kept among equals.
 */
#include "trialday/ResultsExport.h"

#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/TableSchemas.h"

#include "dbf/Table.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace ResultsExport
{

QStringList header()
{
    return {"trial", "class", "armband", "reg",        "dog",
            "owner", "score", "time",    "qualifying", "place"};
}

QList<QStringList> rows(Tdmod& data, std::optional<int> trial)
{
    QList<QStringList> out;
    const int show = data.currentShowNumber();
    // With no results file for the show the list is empty, and the table is not opened.
    if (!QFileInfo::exists(data.root().tableFile(TableSchemas::Results(), show)))
        return out;
    data.OpenResults(show);
    const dbf::Table& results = *data.Results();
    using RecordValues::text;
    // An empty text means no trial was asked for, so every trial passes the filter.
    const std::string wanted = trial ? std::to_string(*trial) : std::string();
    // The kennel club reads the classes in catalog order.
    std::vector<std::uint32_t> records =
        results.recordsInOrder("DBKEY", [&](const dbf::RecordView& r) {
            return !r.deleted() && !r.text("score").empty() &&
                   (wanted.empty() || r.text("trial") == wanted);
        });
    // Compares the raw field text; the stable sort keeps DBKEY order among records with the same
    // trial and sort key.
    std::stable_sort(records.begin(), records.end(), [&](std::uint32_t a, std::uint32_t b) {
        const dbf::RecordView ra = results.record(a), rb = results.record(b);
        return std::pair(ra.raw("trial"), ra.raw("srtkey")) <
               std::pair(rb.raw("trial"), rb.raw("srtkey"));
    });
    // The dog and owner as entered in this show, by whole registration number.
    QHash<QString, std::pair<QString, QString>> entered;
    const dbf::Table& entries = *data.TzDbf1();
    for (std::uint32_t recno = 1; recno <= entries.recordCount(); ++recno) {
        const dbf::RecordView e = entries.record(recno);
        if (!e.deleted())
            entered.insert(
                text(e, "reg").trimmed().toUpper(),
                {text(e, "dog").trimmed(),
                 (text(e, "first").trimmed() + u' ' + text(e, "last").trimmed()).trimmed()});
    }
    for (std::uint32_t recno : records) {
        const dbf::RecordView r = results.record(recno);
        // A registration with no entry gives empty dog and owner cells rather than dropping the
        // row.
        const auto dog = entered.value(text(r, "reg").trimmed().toUpper());
        const QString nq = text(r, "nq").trimmed();
        // Qualifying reads yes only when nq, trimmed, is exactly "Q".
        out << QStringList{text(r, "trial"),
                           text(r, "db_key").trimmed(),
                           text(r, "armband").trimmed(),
                           text(r, "reg").trimmed(),
                           dog.first,
                           dog.second,
                           text(r, "score").trimmed(),
                           text(r, "runtime").trimmed(),
                           nq == u"Q" ? QStringLiteral("yes") : QStringLiteral("no"),
                           text(r, "place").trimmed()};
    }
    return out;
}

} // namespace ResultsExport
