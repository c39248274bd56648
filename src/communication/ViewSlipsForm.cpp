/*
 * The on-screen confirmation of one entry. The constructor shows the confirmation's listing,
 * stores the entry's record number and owner ID, and turns the Send Email button's click into
 * sendEmailRequested. openViewSlipsWindow builds the window for the current record and runs it
 * modally.
 */
#include "communication/ViewSlipsForm.h"

#include "communication/EntryConfirmation.h"
#include "storage/DataModule.h"

#include <QPushButton>
#include <QTextDocument>

TViewSlipsForm::TViewSlipsForm(Tdmod& data, const EntryConfirmation& confirmation, QWidget* parent)
    : TextListingWindow(data.messages(), confirmation.listing(), parent),
      recno_(confirmation.recno()), ownerId_(confirmation.ownerId()),
      sendEmail_(addButton(kSendEmail))
{
    connect(sendEmail_, &QPushButton::clicked, this, &TViewSlipsForm::sendEmailRequested);
}

QStringList TViewSlipsForm::currentLines() const
{
    // Reads the document itself, so edits the user made are included.
    return document()->toPlainText().split(u'\n');
}

void openViewSlipsWindow(Tdmod& data, QWidget* parent)
{
    const dbf::Table& entries = *data.TzDbf1();
    if (entries.isEmpty())
        return;
    // recno() is the record the entry table stands on at this moment.
    const EntryConfirmation confirmation(data, entries.recno());
    TViewSlipsForm window(data, confirmation, parent);
    window.exec();
}
