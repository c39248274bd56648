/*
 * Edits the show dates table one record at a time. The set and leave calls change a working copy,
 * record_, while loaded_ keeps what was read so that cancel can put it back. startNewShow begins a
 * blank record numbered one past the highest show number. save checks that record, then either
 * creates the show's entry table and appends the record under one transaction, or rewrites the
 * record at recno_. The flags newShow_, editing_ and changed_, together with datedTrials_, carry
 * the state between calls, and move and close first settle unsaved changes by asking the
 * secretary.
 */
#include "ShowDatesEditor.h"

#include "ShowDatesTrialDates.h"

#include "storage/DataModule.h"
#include "storage/TextRules.h"
#include "storage/Transaction.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <QFile>

#include <algorithm>

namespace
{

const QString kNoShows = QStringLiteral("You need to start a New Show from the Main Screen");
const QString kNoClasses = QStringLiteral("You haven't indicated any classes!  Please do so.");
const QString kNoShowDate = QStringLiteral("You must specify a Show Date");
const QString kSaveChanges = QStringLiteral("Data has been changed - Save it?");
const QString kJudgingReminder =
    QStringLiteral("You will also have to specify;the Judging Assignments;under TASKS from main "
                   "menu;after you have added their name(s);to the Judge's Database");
const QString kClassesModifiedCaption = QStringLiteral("Classes Have Been Modified");
const QString kClassesModified = QStringLiteral(
    "You must now re-do the  Judge Assignments;;Also, if the show is currently "
    "opened, you must [Close It];then [Re-Open it] for the new classes to be shown.");

// Runs from the constructor's initializer, so showDates_ is bound to a table that is already open.
dbf::Table& openShowDates(Tdmod& data)
{
    data.OpenShowDates();
    return *data.ShowDates();
}

} // namespace

ShowDatesEditor::ShowDatesEditor(Tdmod& data) : data_(data), showDates_(openShowDates(data)) {}

// The show number order puts the highest number last: an empty table gives 1, and a highest show
// number of 12 gives 13.
int ShowDatesEditor::NextShowNumber(dbf::Table& showDates)
{
    showDates.setOrder("shownum");
    showDates.last();
    if (showDates.isEmpty())
        return 1;
    return static_cast<int>(showDates.number("show_num")) + 1;
}

void ShowDatesEditor::startNewShow()
{
    // A new show starts with one trial, and that trial counts as dated. recno_ 0 marks that there
    // is no record yet.
    record_ = {};
    record_.number = NextShowNumber(showDates_);
    record_.trials = 1;
    loaded_ = record_;
    recno_ = 0;
    datedTrials_ = 1;
    newShow_ = true;
    classesShown_ = false;
    editing_ = true;
    changed_ = false;
    showCreated_ = false;
}

bool ShowDatesEditor::startEditing()
{
    newShow_ = false;
    // Editing needs at least one show; with none, the secretary is told to start one and nothing
    // is loaded.
    if (showDates_.isEmpty()) {
        data_.messages().inform(kNoShows);
        return false;
    }
    showDates_.setOrder("shownum");
    load();
    return true;
}

void ShowDatesEditor::load()
{
    QString fault;
    // A fault while reading is shown, but the record that was read is still used.
    record_ = ShowDatesRecord::read(showDates_, &fault);
    if (!fault.isEmpty())
        data_.messages().inform(fault);
    loaded_ = record_;
    recno_ = showDates_.recno();
    // datedTrials_ counts the trials whose dates are set, so leaveTrials fills dates only for
    // trials added after this.
    datedTrials_ = record_.trials;
    classesShown_ = true;
    editing_ = false;
    changed_ = false;
}

bool ShowDatesEditor::canSpecify() const
{
    // Classes can be specified once for each new show, and only after its first date is given.
    return newShow_ && !classesShown_ && record_.firstDate.has_value();
}

QString ShowDatesEditor::recordStatus() const
{
    // A new show has no record yet, so no position is shown for it.
    if (newShow_)
        return {};
    return QStringLiteral("Rec # ") + TextRules::RightAligned(recno_, 5) + QStringLiteral(" / ") +
           TextRules::RightAligned(showDates_.recordCount(), 5);
}

QString ShowDatesEditor::indexStatus()
{
    return QStringLiteral("Current Index = Show Number");
}

// --- Edits --------------------------------------------------------------------

void ShowDatesEditor::beginEdit()
{
    editing_ = true;
}

void ShowDatesEditor::setFirstDate(const std::optional<QDate>& date)
{
    beginEdit();
    if (record_.firstDate != date)
        changed_ = true;
    record_.firstDate = date;
}

bool ShowDatesEditor::leaveFirstDate()
{
    if (!editing_)
        return true;
    // While editing, leaving the field always copies the first date to trial 1.
    record_.of(1).date = record_.firstDate;
    // For an existing show, clearing the first date is refused. A new show's date is checked in
    // leaveTrials and in save instead.
    if (!newShow_ && changed_ && !record_.firstDate) {
        data_.messages().inform(kNoShowDate);
        return false;
    }
    return true;
}

void ShowDatesEditor::setTrials(int trials)
{
    beginEdit();
    // Whatever is typed, the count is kept from 1 to ClassCodes::maxTrials.
    record_.trials = std::clamp(trials, 1, ClassCodes::maxTrials);
}

bool ShowDatesEditor::leaveTrials()
{
    if (!editing_)
        return true;
    // A new show needs its first date before the trial dates can be filled from it. An existing
    // show gets dates only for trials past those already dated: going from 2 to 4 trials fills
    // trials 3 and 4.
    if (newShow_) {
        if (!record_.firstDate) {
            data_.messages().inform(kNoShowDate);
            return false;
        }
        ShowDatesTrialDates::fillFromFirstDate(record_);
    } else if (record_.trials > datedTrials_) {
        ShowDatesTrialDates::fillAddedTrials(record_, datedTrials_);
    }
    // datedTrials_ never falls, so lowering the count and then raising it again does not refill
    // dates that are already set.
    datedTrials_ = std::max(datedTrials_, record_.trials);
    return true;
}

void ShowDatesEditor::setTrialDate(int trial, const std::optional<QDate>& date)
{
    beginEdit();
    if (record_.of(trial).date == date)
        return;
    changed_ = true;
    record_.of(trial).date = date;
    ShowDatesTrialDates::followChangedTrial(record_, trial);
}

void ShowDatesEditor::setOffered(int trial, int box, bool offered)
{
    beginEdit();
    // Only a real change to a class box marks the record changed.
    if (record_.of(trial).offered.at(box) == offered)
        return;
    changed_ = true;
    record_.of(trial).offered.at(box) = offered;
}

void ShowDatesEditor::setObedienceEvent(int trial, const QString& number)
{
    beginEdit();
    record_.of(trial).obedienceEvent = number;
}

void ShowDatesEditor::setRallyEvent(int trial, const QString& number)
{
    beginEdit();
    record_.of(trial).rallyEvent = number;
}

void ShowDatesEditor::specifyClasses()
{
    if (!canSpecify())
        return;
    // The trial dates are filled on leaving "# Of Trials/Days"; a secretary
    // who goes straight from the first date to this button still gets them.
    if (!record_.of(1).date)
        ShowDatesTrialDates::fillFromFirstDate(record_);
    classesShown_ = true;
}

// --- Save -----------------------------------------------------------------------

ShowDatesEditor::SaveResult ShowDatesEditor::refuse(SaveFault fault, const QString& text)
{
    // lastFault_ keeps the reason. File faults are shown as errors and the others as information.
    lastFault_ = fault;
    if (fault == SaveFault::Files)
        data_.messages().error(text);
    else
        data_.messages().inform(text);
    return SaveResult::Refused;
}

ShowDatesEditor::SaveResult ShowDatesEditor::save()
{
    lastFault_ = SaveFault::None;
    // Both checks run before any file is touched; a record with no class offered is reported
    // before a missing first date.
    if (!record_.anyClassOffered())
        return refuse(SaveFault::NoClasses, kNoClasses);
    // A show without a first date can have no entry file (its name holds the
    // date), and the date heads every listing of the show.
    if (!record_.firstDate)
        return refuse(SaveFault::NoFirstDate, kNoShowDate);
    return newShow_ ? createShow() : saveExisting();
}

// The files come first: a show dates record is posted only for a show whose
// entry table and folders exist, so no show number is used up by a show that
// cannot be opened. A new show cut short is undone whole at the next start.
// A show number freed by packing the show dates table may still name a show
// with entries: that show's files are never taken over.
ShowDatesEditor::SaveResult ShowDatesEditor::createShow()
{
    const QString dateText = dateBoxText(record_.firstDate);
    // The entry table, the show dates record and the last show in the
    // preferences come together or not at all.
    std::optional<Transaction> transaction;
    try {
        transaction.emplace(data_.root());
        // An entry file already there for this number is removed only when it holds no records;
        // one with records stops the save.
        const QString existing = data_.root().showEntryFile(record_.number);
        if (!existing.isEmpty()) {
            if (!DataRoot::holdsNoRecords(existing))
                throw dbf::Error(("The show file " + existing + " already exists").toStdString());
            if (!QFile::remove(existing))
                throw dbf::Error(("Cannot remove " + existing).toStdString());
        }
        data_.CreateShowEntryTable(record_.number, dateText);
    } catch (const std::exception& e) {
        return refuse(SaveFault::Files, QString::fromStdString(e.what()));
    }
    try {
        // The record is appended only after the entry table exists, and the commit is the last
        // step.
        showDates_.append();
        record_.write(showDates_);
        showDates_.post();
        transaction->commit();
    } catch (const std::exception& e) {
        // A failed append or post can leave the table outside browse state, so the pending record
        // is cancelled and the show is closed.
        if (showDates_.state() != dbf::Table::State::Browse)
            showDates_.cancel();
        data_.CloseShow();
        return refuse(SaveFault::Files, QString::fromStdString(e.what()));
    }
    // The new show is now an existing record: load reads the table's current record and takes its
    // record number as recno_.
    newShow_ = false;
    showCreated_ = true;
    load();
    data_.messages().inform(kJudgingReminder);
    return SaveResult::ShowCreated;
}

ShowDatesEditor::SaveResult ShowDatesEditor::saveExisting()
{
    try {
        // The table may have moved since the record was loaded, so it goes back to recno_ before
        // editing.
        if (showDates_.recno() != recno_)
            showDates_.go(recno_);
        showDates_.edit();
        record_.write(showDates_);
        showDates_.post();
    } catch (const std::exception& e) {
        if (showDates_.state() != dbf::Table::State::Browse)
            showDates_.cancel();
        return refuse(SaveFault::Files, QString::fromStdString(e.what()));
    }
    // changed_ is set only by changes to the first date, the trial dates and the class boxes, and
    // is read before load clears it.
    const bool classesChanged = changed_;
    load();
    if (classesChanged)
        data_.messages().inform(kClassesModified, kClassesModifiedCaption);
    return SaveResult::Saved;
}

// --- Cancel, close and moving ---------------------------------------------------

bool ShowDatesEditor::cancel()
{
    // Cancelling a new show returns true only when there is no show to fall back to; otherwise the
    // current record is loaded again.
    if (newShow_) {
        newShow_ = false;
        if (showDates_.isEmpty()) {
            editing_ = false;
            return true;
        }
        load();
        return false;
    }
    // An existing record goes back to what was loaded, and datedTrials_ goes back to its trial
    // count.
    record_ = loaded_;
    editing_ = false;
    changed_ = false;
    datedTrials_ = record_.trials;
    return false;
}

bool ShowDatesEditor::settleChanges()
{
    // Returns false only when the secretary chooses to save and the save is refused. Any other
    // answer throws away the edits of an existing record.
    if (!modified()) {
        if (!newShow_)
            cancel();
        return true;
    }
    const QChar answer = data_.messages().ask(
        {kSaveChanges, QStringLiteral("No Yes"), MessageKind::Question, {}, {}});
    if (answer == u'Y')
        return save() != SaveResult::Refused;
    if (!newShow_)
        cancel();
    return true;
}

bool ShowDatesEditor::close()
{
    return settleChanges();
}

bool ShowDatesEditor::move(Move move)
{
    // Moving is refused while a new show is being entered, or when the changes cannot be settled.
    if (newShow_ || !settleChanges())
        return false;
    switch (move) {
    case Move::First:
        showDates_.first();
        break;
    // Prior and Next first go back to recno_, since the table's position may differ from the
    // record shown.
    case Move::Prior:
        showDates_.go(recno_);
        showDates_.prior();
        break;
    case Move::Next:
        showDates_.go(recno_);
        showDates_.next();
        break;
    case Move::Last:
        showDates_.last();
        break;
    }
    load();
    return true;
}
