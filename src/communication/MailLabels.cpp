/*
 * Chooses which mailing-list records get a label and builds the run from them. prints is the
 * single test, and recordsToPrint applies it over the table in NAME order. count and labels both
 * use that same list, so for the same table and view the count matches the labels placed.
 */
#include "communication/MailLabels.h"

#include "masters/OwnerLabels.h"
#include "print/TableRecords.h"

#include "dbf/Table.h"

namespace MailLabels
{

QString modeText(MailLabelMode mode)
{
    return mode == MailLabelMode::Active ? QStringLiteral("All Active Records (No Stored)")
                                         : QStringLiteral("Snail Mail Only");
}

const LabelStock& stock()
{
    return LabelStock::avery5160();
}

bool prints(const dbf::RecordView& person, MailLabelMode mode, const MailingListView& view)
{
    // These three rules apply whatever the mode. The mode is consulted only once a record has
    // passed them.
    if (person.deleted() || person.logical("stored") || !view.shows(person))
        return false;
    // A blank or all-whitespace e-mail counts as none: "  " trims to empty, so that person also
    // prints under Snail Mail Only.
    return mode == MailLabelMode::Active ||
           QString::fromStdString(person.text("email")).trimmed().isEmpty();
}

std::vector<std::uint32_t> recordsToPrint(const dbf::Table& mail, MailLabelMode mode,
                                          const MailingListView& view)
{
    return mail.recordsInOrder("NAME", [mode, &view](const dbf::RecordView& person) {
        return prints(person, mode, view);
    });
}

int count(const dbf::Table& mail, MailLabelMode mode, const MailingListView& view)
{
    return static_cast<int>(recordsToPrint(mail, mode, view).size());
}

LabelRun labels(const dbf::Table& mail, MailLabelMode mode, const MailingListView& view,
                LabelPosition start)
{
    LabelRun run(stock(), OwnerLabels::layout(),
                 std::make_shared<TableRecords>(mail, recordsToPrint(mail, mode, view)));
    run.setStart(start);
    run.setPlacement(LabelPlacement::Centred);
    return run;
}

} // namespace MailLabels
