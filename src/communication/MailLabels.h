#pragma once

#include "communication/MailingListView.h"
#include "print/LabelRun.h"
#include "print/LabelStock.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dbf
{
class RecordView;
class Table;
} // namespace dbf

// "Address Labels" of the mailing list, three across on Avery 5160, in
// last-name order, laid out as the owners' labels: every person the window
// shows who is neither marked deleted nor stored, or only those of them
// without an e-mail address ("Snail Mail Only").
enum class MailLabelMode { Active, SnailMail };

namespace MailLabels
{

inline const QString kCaption = QStringLiteral("Mailing Labels");
inline const QString kDone = QStringLiteral("All Done!");
// The Reports menu's items, and the window's line that says which print.
QString modeText(MailLabelMode mode);
const LabelStock& stock();

bool prints(const dbf::RecordView& person, MailLabelMode mode, const MailingListView& view);
std::vector<std::uint32_t> recordsToPrint(const dbf::Table& mail, MailLabelMode mode,
                                          const MailingListView& view);
int count(const dbf::Table& mail, MailLabelMode mode, const MailingListView& view);
// The run from the chosen start of the first sheet, the grid centred across
// the paper: a snapshot; the table's order and record stay as they are.
LabelRun labels(const dbf::Table& mail, MailLabelMode mode, const MailingListView& view,
                LabelPosition start);

} // namespace MailLabels
