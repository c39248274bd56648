#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Tdmod;

// Taking over the master files of the previous version from its folder: the
// dog master, the owners, the judges and the mailing list, each appended by
// field name through the engine's append-from, and the show numbering
// carried on through the show dates table.
//
// A record whose key the target holds already (a dog's registration number,
// an owner ID, a judge number, a mailing-list name and address) is skipped,
// so that importing into tables that hold records, or importing twice,
// neither duplicates dogs nor gives two owners one ID.
namespace PreviousVersionImport
{

inline const QString kDefaultFolder = QStringLiteral("C:\\Corvath\\Ringvale 2.5\\Userdata");

struct Source {
    QString caption; // the window's check box: "Dog Master"
    QString file;    // in the old folder: "dogmaster2.dbf"
};
// Dog Master, Owners, Judges, Mailing, in the order they are imported.
const QList<Source>& sources();
inline const QString kShowDatesFile = QStringLiteral("shwdates2.dbf");

struct TableOutcome {
    QString caption;
    bool found = false;   // the file was in the folder
    bool leftOut = false; // the target held records and the secretary said No
    int added = 0;
    int skipped = 0; // records whose key the target held already
};
struct Outcome {
    QList<TableOutcome> tables;  // the checked ones, in import order
    std::optional<int> nextShow; // when the show numbering was seeded
};

// The file of each checked source, appended to its table in `data`; the
// message "Unable to find the [file] in the specified folder.  No Records
// Added." for a missing one. When the target already holds records the
// secretary is asked first; "No" leaves that table out. When the show dates
// table is empty, one blank record takes the highest show number of the old
// show dates file, so the next new show continues the old numbering.
// `processing` is told "Processing " + file name before each step. Throws
// dbf::Error naming a file that cannot be read or written; the tables
// appended before it keep their records.
Outcome run(Tdmod& data, const QString& folder, const QList<bool>& checked,
            const std::function<void(const QString&)>& processing = {});

QString addedText(int added);     // "Recs Added = " + n
QString nextShowText(int number); // "Your Next Show will be Show # " + number
QString missingText(const QString& file);
QString notEmptyQuestion(const QString& caption, int records);

} // namespace PreviousVersionImport
