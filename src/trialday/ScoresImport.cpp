/*
 * Saves scores from a CSV file into the show's results. run lower-cases and trims the header, and
 * refuses the whole file unless trial, class and armband or reg are named. Each row then has its
 * trial and class key checked. The row's class is loaded only when it differs from the previous
 * row's: ResultsSaving hooks are removed from the old results table and installed on the new one.
 * The dog's record is then edited with the value columns the header names and posted, so the
 * installed score rules apply as in the score window. Failing rows are listed in refused with
 * their line number, and the hooks are removed at the end.
 */
#include "trialday/ScoresImport.h"

#include "import/CsvFile.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "trialday/ResultsClass.h"

#include "dbf/Table.h"

#include <optional>

namespace ScoresImport
{

namespace
{

// The table fields the optional columns fill.
const std::pair<const char*, const char*> kValueColumns[] = {{"score", "score"},
                                                             {"tie", "tie"},
                                                             {"nq", "nq"},
                                                             {"time", "runtime"},
                                                             {"points_off", "points_off"}};

// A nonempty armband always wins, even when a reg is given too; only an empty armband falls back
// to the registration number.
std::optional<std::uint32_t> dogOf(const dbf::Table& results, const LoadedClass& cls,
                                   const QString& armband, const QString& reg)
{
    if (!armband.isEmpty())
        return ResultsFind::find(results, cls, ResultsFind::By::Armband, armband);
    // The whole registration number: a prefix would take another dog's row.
    for (std::uint32_t recno : results.visibleRecords()) {
        const dbf::RecordView record = results.record(recno);
        // holds keeps the match inside the loaded class. The comparison ignores case but needs the
        // whole trimmed number.
        if (cls.holds(record) &&
            RecordValues::text(record, "reg").trimmed().compare(reg, Qt::CaseInsensitive) == 0)
            return recno;
    }
    return std::nullopt;
}

} // namespace

Result<Outcome> run(Tdmod& data, const CsvFile& csv)
{
    QStringList header;
    for (const QString& name : csv.header)
        header << name.trimmed().toLower();
    // Absent names give -1. The lambda is used for the required columns here and again for each
    // value column on every row.
    const auto column = [&header](const char* name) { return header.indexOf(QString(name)); };
    const int trialColumn = column("trial");
    const int classColumn = column("class");
    const int armbandColumn = column("armband");
    const int regColumn = column("reg");
    // Either armband or reg is enough; a file missing both is refused before any row is read.
    if (trialColumn < 0 || classColumn < 0 || (armbandColumn < 0 && regColumn < 0))
        return Result<Outcome>::failure(QStringLiteral(
            "the header row must name the columns trial, class and armband (or reg)"));

    Outcome outcome;
    std::optional<LoadedClass> loaded;
    dbf::Table* results = nullptr;
    // An absent column, or a row with fewer cells than the header, gives an empty string, since
    // QList::value returns a default for an index out of range.
    const auto cell = [](const CsvFile::Row& row, int at) {
        return at >= 0 ? row.cells.value(at).trimmed() : QString();
    };
    for (const CsvFile::Row& row : csv.rows) {
        const QString line = QStringLiteral("line %1: ").arg(row.line);
        const QString trialText = cell(row, trialColumn);
        const QString key = cell(row, classColumn).toUpper();
        bool numberOk = false;
        // toInt accepts only an integer: "1.0" or a blank fails, and the row is refused.
        const int trial = trialText.toInt(&numberOk);
        const ClassCodes::ClassCode* cls = ClassCodes::findClass(key);
        if (!numberOk || trial < 1 || trial > ClassCodes::maxTrials) {
            outcome.refused << line + QStringLiteral("trial ") + trialText +
                                   QStringLiteral(" is not 1 to 4");
            continue;
        }
        if (!cls) {
            outcome.refused << line + key + QStringLiteral(" is no class key");
            continue;
        }
        // A file grouped by class loads each class once; rows that alternate between classes
        // reload on every change.
        if (!loaded || loaded->trial != trial || loaded->key.trimmed() != key) {
            if (results)
                ResultsSaving::remove(*results);
            Result<LoadedClass> load = ResultsClassLoad::load(data, cls->section, trial, key);
            if (!load) {
                // After a failed load loaded is empty, so the next row tries to load its class
                // again.
                loaded.reset();
                outcome.refused << line + load.message();
                continue;
            }
            loaded = load.value();
            results = data.Results();
            // The hooks make the post below run the score rules, and their messages go to the data
            // module's messages.
            ResultsSaving::install(*results, *loaded, data.messages());
        }
        const QString armband = cell(row, armbandColumn);
        const QString reg = cell(row, regColumn);
        const auto recno = dogOf(*results, *loaded, armband, reg);
        if (!recno) {
            outcome.refused << line +
                                   (armband.isEmpty()
                                        ? QStringLiteral("no dog with NUR # ") + reg
                                        : QStringLiteral("no dog with armband ") + armband) +
                                   QStringLiteral(" in trial %1 class %2").arg(trial).arg(key);
            continue;
        }
        // go and edit put the dog's record into edit state. Only columns named in the header are
        // written: an absent column keeps the stored value, and a present but empty cell writes a
        // blank.
        results->go(*recno);
        results->edit();
        for (const auto& [name, field] : kValueColumns) {
            if (column(name) >= 0)
                results->setText(field, cell(row, column(name)).toStdString());
        }
        // saved counts posted rows, not rows whose values changed.
        results->post();
        ++outcome.saved;
    }
    // The hooks of the last loaded class are taken off, so no later save of the table runs them.
    if (results)
        ResultsSaving::remove(*results);
    return outcome;
}

} // namespace ScoresImport
