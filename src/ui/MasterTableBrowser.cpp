/*
 * Carries out, apart from drawing, what a master-table window does to its dbf table: status texts,
 * the list of orders and the chosen one, adding, editing and saving through optional save rules,
 * Find, and pack and remove-all. Every question and notice goes through Messages. Every change
 * goes straight to the shared table, so the window and the browser share one cursor. startAdd or
 * startEdit opens an edit, and save() or cancel() ends it.
 */
#include "MasterTableBrowser.h"

#include "storage/Messages.h"
#include "storage/TableBackup.h"
#include "storage/TextRules.h"

// The semicolons are passed to Messages as they stand. confirmPack compares the answer with P and
// uses C as the cautious one.
const QString MasterTableBrowser::kPackQuestion =
    QStringLiteral("Packing the database will permanently remove;all the records marked as "
                   "\"Deleted\".;Are you sure that is what you want?");
const QString MasterTableBrowser::kPackButtons = QStringLiteral("Cancel Pack");
const QString MasterTableBrowser::kRemoveAllButtons = QStringLiteral("No Yes");
const QString MasterTableBrowser::kFindCaption = QStringLiteral("Find Record");

MasterButtons MasterButtons::forState(dbf::Table::State state)
{
    const bool browsing = state == dbf::Table::State::Browse;
    // Browsing enables add, edit, remove and find and disables save and cancel; inserting or
    // editing does the reverse.
    return {browsing, browsing, browsing, browsing, !browsing, !browsing};
}

MasterTableBrowser::MasterTableBrowser(dbf::Table& table, Messages& messages)
    : table_(table), messages_(messages)
{
}

QString MasterTableBrowser::recordText() const
{
    // A record still being inserted has no number yet, so it shows as record 0 over the count.
    const qint64 recno = table_.state() == dbf::Table::State::Insert ? 0 : table_.recno();
    return QStringLiteral("Rec # ") + TextRules::RightAligned(recno, recordWidth_) +
           QStringLiteral(" / ") + TextRules::RightAligned(table_.recordCount(), recordWidth_);
}

QString MasterTableBrowser::indexText() const
{
    const MasterOrder* current = order();
    return indexPrefix_ + (current ? current->statusName : QString());
}

QString MasterTableBrowser::deletionText(bool deleted)
{
    return deleted ? QStringLiteral("DELETED") : QStringLiteral("  ");
}

QString MasterTableBrowser::deleteCaption(bool deleted)
{
    return deleted ? QStringLiteral("Un&Delete") : QStringLiteral("&Delete");
}

QString MasterTableBrowser::deletionText() const
{
    // An empty table has no current record to ask about, so it counts as not deleted.
    return deletionText(!table_.isEmpty() && table_.deleted());
}

QString MasterTableBrowser::deleteCaption() const
{
    return deleteCaption(!table_.isEmpty() && table_.deleted());
}

void MasterTableBrowser::addOrder(const MasterOrder& order)
{
    orders_.append(order);
}

const MasterOrder* MasterTableBrowser::order() const
{
    return current_ >= 0 && current_ < orders_.size() ? &orders_.at(current_) : nullptr;
}

void MasterTableBrowser::selectOrder(int index)
{
    if (index < 0 || index >= orders_.size())
        return;
    // The tag goes to the table first, so if setOrder throws, current_ still names the old order.
    table_.setOrder(orders_.at(index).tag.toStdString());
    current_ = index;
}

Done MasterSaveRules::startRecord(dbf::Table&)
{
    return Done::success();
}

Done MasterSaveRules::prepareSave(dbf::Table&)
{
    return Done::success();
}

Done MasterSaveRules::afterSave(dbf::Table&)
{
    return Done::success();
}

void MasterTableBrowser::setSaveRules(std::unique_ptr<MasterSaveRules> rules)
{
    rules_ = std::move(rules);
}

bool MasterTableBrowser::startAdd()
{
    // The append puts the table in its insert state before the rules fill the buffer. Every path
    // that refuses the record cancels that append, including an exception, which is rethrown after
    // the cancel.
    table_.append();
    if (!rules_)
        return true;
    // A new record the rules could not start is no new record, whatever stopped them.
    const auto started = [this] {
        try {
            return rules_->startRecord(table_);
        } catch (...) {
            table_.cancel();
            throw;
        }
    }();
    if (started)
        return true;
    table_.cancel();
    messages_.inform(started.message());
    return false;
}

bool MasterTableBrowser::startEdit()
{
    if (table_.isEmpty())
        return false;
    table_.edit();
    return true;
}

SaveOutcome MasterTableBrowser::save()
{
    if (!editing())
        return SaveOutcome::NothingToSave;
    if (rules_) {
        const Done prepared = rules_->prepareSave(table_);
        if (!prepared) {
            messages_.inform(prepared.message());
            return SaveOutcome::Refused;
        }
    }
    // The post happens only after prepareSave succeeds. A failed afterSave is told as an error,
    // but the result is still Saved because the record is already written.
    table_.post();
    if (rules_) {
        const Done followed = rules_->afterSave(table_);
        if (!followed)
            messages_.error(followed.message());
    }
    return SaveOutcome::Saved;
}

void MasterTableBrowser::cancel()
{
    if (editing())
        table_.cancel();
    // afterCancel runs even when no edit was open.
    if (rules_)
        rules_->afterCancel();
}

bool MasterTableBrowser::toggleDeleted()
{
    // A record being added or changed is never marked partway through its edit.
    if (table_.isEmpty() || editing())
        return false;
    table_.toggleDeleted();
    return true;
}

QString MasterTableBrowser::findPrompt() const
{
    const MasterOrder* current = order();
    return QStringLiteral("Enter ") + (current ? current->findLabel : QString()) +
           QStringLiteral(" to find: ");
}

QString MasterTableBrowser::findKeyFor(const QString& typed) const
{
    const MasterOrder* current = order();
    switch (current ? current->findKey : FindKey::Text) {
    case FindKey::FiveDigitId:
        return TextRules::ZeroPad(TextRules::IdToInt(typed), 5);
    case FindKey::RecordNumber:
        // Record numbers go past the 16-bit range of other typed numbers.
        return QString::number(TextRules::IdToInt(typed));
    case FindKey::Text:
        break;
    }
    // For Text keys, "smith  " becomes "SMITH"; only trailing blanks are dropped, and leading ones
    // stay.
    QString key = typed;
    while (key.endsWith(u' '))
        key.chop(1);
    return key.toUpper();
}

FindOutcome MasterTableBrowser::find()
{
    // With a padding of 10, the previous search "SMITH" is offered followed by five blanks; a Text
    // key drops them again.
    const QString initial =
        findPadding_ > 0 ? lastSearch_.leftJustified(findPadding_, u' ') : lastSearch_;
    const std::optional<QString> typed = messages_.input(kFindCaption, findPrompt(), initial);
    if (!typed)
        return FindOutcome::Cancelled;
    return findText(*typed);
}

FindOutcome MasterTableBrowser::findText(const QString& typed)
{
    const QString key = findKeyFor(typed);
    lastSearch_ = key;
    const std::uint32_t startedAt = table_.recno();
    const MasterOrder* current = order();

    bool found = false;
    // Record-number orders go straight to the physical record; a number below 1, including text
    // toInt cannot read, finds nothing. Other orders search only when the table has an index tag
    // set.
    if (current && current->findKey == FindKey::RecordNumber) {
        const int recno = key.toInt();
        found = recno >= 1 && table_.go(std::uint32_t(recno));
    } else if (!table_.order().empty()) {
        found = table_.find(key.toStdString());
    }
    if (found)
        return FindOutcome::Found;

    // A failed search may have moved the cursor, so it goes back to where it began, but only when
    // that position lies within 1 to recordCount.
    if (startedAt >= 1 && startedAt <= table_.recordCount())
        table_.go(startedAt);
    messages_.inform(QStringLiteral("Could not find ") +
                     (current ? current->findLabel : QString()) + QStringLiteral(" ") + key);
    return FindOutcome::NotFound;
}

bool MasterTableBrowser::confirmPack() const
{
    MessageRequest request;
    request.text = kPackQuestion;
    request.buttons = kPackButtons;
    request.kind = MessageKind::Question;
    // A box closed without a button gives the cautious C, so only an explicit Pack packs.
    request.cautiousAnswer = u'C';
    return messages_.ask(request) == u'P';
}

bool MasterTableBrowser::pack()
{
    // The backup comes before any removal. Even when the backup fails, the cursor goes to the
    // first record.
    const Result<QString> backup = TableBackup::take(table_);
    if (!backup) {
        messages_.error(TableBackup::refusedText(backup.message()));
        table_.first();
        return false;
    }
    table_.pack();
    table_.first();
    messages_.inform(QStringLiteral("The deleted records are removed.;") +
                     TableBackup::savedText(*backup));
    return true;
}

bool MasterTableBrowser::confirmRemoveAll(const QString& question) const
{
    MessageRequest request;
    request.text = question;
    request.buttons = kRemoveAllButtons;
    request.kind = MessageKind::Question;
    request.cautiousAnswer = u'N';
    return messages_.ask(request) == u'Y';
}

bool MasterTableBrowser::removeAll()
{
    const Result<QString> backup = TableBackup::take(table_);
    if (!backup) {
        messages_.error(TableBackup::refusedText(backup.message()));
        return false;
    }
    // zap removes every record, marked or not. Unlike pack(), a failed backup leaves the cursor
    // where it was.
    table_.zap();
    table_.first();
    messages_.inform(QStringLiteral("All records are removed.;") + TableBackup::savedText(*backup));
    return true;
}
