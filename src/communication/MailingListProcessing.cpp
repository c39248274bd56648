/*
 * Folds a show's entries into the mailing list. processShow picks the file, either the open show
 * or one the secretary chooses, and passes it to processShowFile. processShowFile checks the
 * file's version and asks before repeating a show that LastShow already covers. updateMailingList
 * then walks the entries and adds or updates one mail record per person. Entries come through
 * entriesOf, which reuses the open show's table when the canonical paths match and otherwise opens
 * a read-only copy with only the NAME tag. The mail update and the LastShow preference both run
 * inside one Transaction, and commit is reached only after both have succeeded.
 */
#include "communication/MailingListProcessing.h"

#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/Preferences.h"
#include "storage/RecordValues.h"
#include "storage/TableSchemas.h"
#include "storage/TextRules.h"
#include "storage/Transaction.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace MailingListProcessing
{

namespace
{

// The owner fields copied onto a mail record; each name is read from Owners and written to Mail,
// so both tables must have these fields.
const char* const kOwnerFields[] = {"address", "city", "state", "zip", "country", "phone", "email"};

// True when any logical field in the section's entry range is set; the range is inclusive at both
// ends.
bool enteredAny(const dbf::RecordView& entry, ClassCodes::Section section)
{
    const ClassCodes::FieldRange range = ClassCodes::EntryFieldRange(section);
    for (int position = range.first; position <= range.last; ++position) {
        if (entry.logical(position))
            return true;
    }
    return false;
}

// The key of the mailing list's name tag: last and first name as stored,
// upper-cased.
QString nameKey(const dbf::RecordView& entry)
{
    // No separator goes between the two names, so this key only finds a person if the Mail NAME
    // tag is built the same way.
    return (RecordValues::raw(entry, "last") + RecordValues::raw(entry, "first")).toUpper();
}

// Looks up the entry's owner_id in Owners by OWNERID and copies each kOwnerFields value into the
// mail buffer. With no matching owner the buffer is left as it is, so an existing mail record
// keeps its old address.
void copyOwner(Tdmod& data, const dbf::RecordView& entry, dbf::Table& mail)
{
    // Owners() is dereferenced without a check; updateMailingList calls OpenOwners before it calls
    // this.
    const dbf::Table& owners = *data.Owners();
    const auto owner =
        owners.seekRecord("OWNERID", RecordValues::raw(entry, "owner_id").toStdString());
    if (!owner)
        return;
    const dbf::RecordView record = owners.record(*owner);
    for (const char* field : kOwnerFields)
        mail.setText(field, record.text(field));
}

// The show entry file `file`, opened for reading in name order; `open` when
// it is the open show's own file, which is already held.
struct ShowEntries {
    // Set only when the file was opened here; it keeps that table alive for as long as the
    // ShowEntries value lives.
    std::unique_ptr<dbf::Table> own;
    // What callers read: either the open show's table or own.get().
    const dbf::Table* table = nullptr;
};

ShowEntries entriesOf(Tdmod& data, const QString& file)
{
    ShowEntries entries;
    // Comparing canonical paths means a file reached through another path or a relative name still
    // counts as the open show.
    const dbf::Table* open = data.TzDbf1();
    if (open && QFileInfo(QString::fromStdString(open->path().string())).canonicalFilePath() ==
                    QFileInfo(file).canonicalFilePath()) {
        // The open table is used as it stands, in whatever order it already has.
        entries.table = open;
        return entries;
    }
    entries.own = dbf::Table::open(file.toStdString(), dbf::Table::Access::ReadOnly);
    // Only the schema's NAME tag is added to the private copy, which is enough for showNumberOf
    // and the walk in name order.
    for (const dbf::TagDef& tag : TableSchemas::TzDbf1().tags) {
        if (tag.name == "NAME")
            entries.own->addTag(tag);
    }
    // updateMailingList walks entries.order(), so a file opened here is walked grouped by name.
    entries.own->setOrder("NAME");
    entries.table = entries.own.get();
    return entries;
}

// The number in LastShow; 0 when none was processed ("Unknown").
int lastProcessed(Tdmod& data)
{
    // The unknown value yields 0, so a show numbered 1 or higher is not asked about again.
    return TextRules::IdToInt(data.preferences().lastShow());
}

} // namespace

int showNumberOf(const dbf::Table& entries, const QString& file)
{
    const std::vector<std::uint32_t> records = entries.recordsInOrder("NAME");
    // Only the first record in NAME order is consulted; an empty table gives 0, so the file name
    // decides.
    const int stored = records.empty() ? 0 : int(entries.record(records.front()).number("shownum"));
    return stored != 0 ? stored : Tdmod::ShowNumberFromFileName(file);
}

QString withShow(const QString& lastShow, int showNumber)
{
    // Trimming first means a lastshow of only padding gives just the number: "   " and 12 give
    // "12", while "3" and 12 give "3, 12".
    const QString before = lastShow.trimmed();
    const QString number = QString::number(showNumber);
    return before.isEmpty() ? number : before + QStringLiteral(", ") + number;
}

QString fitted(const QString& lastShow)
{
    QString text = lastShow.trimmed();
    // Drops the oldest number and its ", " until the text fits in 30 characters. For example, 31
    // characters starting with "101, " lose those five and become 26.
    while (text.size() > kLastShowWidth) {
        const qsizetype comma = text.indexOf(QStringLiteral(", "));
        // With no separator left, the single remaining number is cut to the width.
        if (comma < 0)
            return text.left(kLastShowWidth);
        // comma + 2 skips both the comma and the blank after it.
        text = text.mid(comma + 2);
    }
    return text;
}

Outcome updateMailingList(Tdmod& data, const dbf::Table& entries, int showNumber)
{
    data.OpenMail();
    data.OpenOwners();
    dbf::Table& mail = *data.Mail();
    // The filter is cleared before searching, and the list is left unfiltered afterwards, as the
    // header promises.
    mail.clearFilter();
    mail.setOrder("NAME");

    Outcome outcome;
    outcome.ending = Ending::Processed;
    outcome.showNumber = showNumber;
    // The people this run has met: a person's show number goes in once, even
    // when the entries are in an order (armbands) that parts the dogs of one
    // owner.
    QSet<QString> met;
    // Entries are walked in the table's current order: NAME for a file opened here, and whatever
    // order the open show's table has.
    for (std::uint32_t recno : entries.recordsInOrder(entries.order())) {
        const dbf::RecordView entry = entries.record(recno);
        const QString key = nameKey(entry);
        // firstOfPerson is read before the insert. The set decides, not adjacency, so entries of
        // one person that lie far apart still add the show only once.
        const bool firstOfPerson = !met.contains(key);
        met.insert(key);
        const bool obed = enteredAny(entry, ClassCodes::Section::Obedience);
        const bool rally = enteredAny(entry, ClassCodes::Section::Rally);

        // A found person is updated in place; otherwise a new record is built and appended. A
        // later entry of a new person then finds the appended record.
        const auto found = mail.seekRecord("NAME", key.toStdString());
        if (found) {
            mail.go(*found);
            // Only the person's first entry adds the show number and counts toward updated, so
            // updated counts people, not dogs.
            if (firstOfPerson) {
                QString lastShow = withShow(RecordValues::text(mail, "lastshow"), showNumber);
                // Over 30 characters, the secretary may edit the text. Whatever comes back, or the
                // untouched text when the input is cancelled, is then forced to fit by fitted.
                if (lastShow.size() > kLastShowWidth) {
                    const std::optional<QString> crunched =
                        data.messages().input(kTooLongCaption, kTooLongPrompt, lastShow);
                    if (crunched)
                        lastShow = *crunched;
                    lastShow = fitted(lastShow);
                }
                mail.setText("lastshow", lastShow.toStdString());
                ++outcome.updated;
            }
            // The flags are only ever set here, never cleared, so a person who once entered rally
            // keeps rally even when this show has no rally entry.
            if (obed)
                mail.setLogical("obed", true);
            if (rally)
                mail.setLogical("rally", true);
            copyOwner(data, entry, mail);
            mail.writeRecord();
        } else {
            // blankBuffer starts the new record empty, so the fields not set below stay empty; the
            // new person's lastshow is just this show's number.
            mail.blankBuffer();
            mail.setText("last", entry.text("last"));
            mail.setText("first", entry.text("first"));
            mail.setText("lastshow", QString::number(showNumber).toStdString());
            mail.setLogical("obed", obed);
            mail.setLogical("rally", rally);
            copyOwner(data, entry, mail);
            mail.appendRecord();
            ++outcome.added;
        }
    }
    // Leaves the cursor on the first record in NAME order, as the header promises.
    mail.flush();
    mail.first();
    return outcome;
}

Result<Outcome> processShowFile(Tdmod& data, const QString& file)
{
    if (!data.CheckShowFileVersion(file))
        return Result<Outcome>::failure(QStringLiteral("%1 is not a show file of this version")
                                            .arg(QDir::toNativeSeparators(file)));
    const ShowEntries entries = entriesOf(data, file);
    const int number = showNumberOf(*entries.table, file);
    // A LastShow at or above this number asks first; for example, LastShow 12 asks for show 12 or
    // show 11. Any answer other than Y returns AlreadyProcessed and writes nothing.
    if (lastProcessed(data) >= number) {
        MessageRequest again;
        again.text = kAgainQuestion;
        again.buttons = QStringLiteral("Yes No");
        again.kind = MessageKind::Question;
        again.cautiousAnswer = u'N';
        if (data.messages().ask(again) != u'Y') {
            Outcome outcome;
            outcome.ending = Ending::AlreadyProcessed;
            outcome.showNumber = number;
            return outcome;
        }
    }
    // The people and the show number that says they are in go together: a
    // run cut short, or one whose preferences cannot be written, changes
    // neither, so running it again gives each person the show once.
    Transaction transaction(data.root());
    // If the preference cannot be written, this throws before commit, so the error reaches the
    // caller and commit is never reached.
    const Outcome outcome = updateMailingList(data, *entries.table, number);
    if (!data.preferences().setLastShow(QString::number(number)))
        throw dbf::Error(data.preferences().errorString().toStdString());
    transaction.commit();
    return outcome;
}

Result<Outcome> processShow(Tdmod& data)
{
    QString file;
    // Yes takes the open show's own file, No falls through to the file dialog, and any other
    // answer returns a default Outcome, whose ending is Cancelled.
    if (data.showOpen()) {
        MessageRequest current;
        current.text = kCurrentShowQuestion;
        current.buttons = QStringLiteral("Yes No Cancel");
        current.kind = MessageKind::Question;
        current.cautiousAnswer = u'C';
        const QChar answer = data.messages().ask(current);
        if (answer == u'Y')
            file = QString::fromStdString(data.TzDbf1()->path().string());
        else if (answer != u'N')
            return Outcome{};
    }
    // file is still empty here when no show is open or the answer was No.
    if (file.isEmpty()) {
        FileChoice choice;
        choice.title = QStringLiteral("NUR Show Databases");
        choice.filter = QStringLiteral("Show Databases  (*.dbf)");
        choice.defaultSuffix = QStringLiteral("dbf");
        choice.folder = data.root().shows();
        const QString last = data.ReadLastShow();
        // The dialog is pre-filled with the last show's file only when one is recorded.
        if (last != Preferences::kUnknown)
            choice.fileName = QDir::fromNativeSeparators(last);
        const std::optional<QString> chosen = data.messages().openFile(choice);
        if (!chosen)
            return Outcome{};
        file = *chosen;
    }
    const Result<Outcome> outcome = processShowFile(data, file);
    // The done message is shown only for Processed; a failure, a cancel or a declined repeat
    // returns without it.
    if (outcome && outcome->ending == Ending::Processed)
        data.messages().inform(kDone);
    return outcome;
}

} // namespace MailingListProcessing
