#pragma once

#include "ui/TextListingWindow.h"

#include <QStringList>

#include <cstdint>

class EntryConfirmation;
class Tdmod;

// "View Exhibitor Confirmation for Current Dog": the confirmation of one
// entry in an editable text listing, to save, print or send. The text may be
// edited before it is sent; currentLines() gives it as it stands.
class TViewSlipsForm : public TextListingWindow
{
    Q_OBJECT
public:
    TViewSlipsForm(Tdmod& data, const EntryConfirmation& confirmation, QWidget* parent = nullptr);

    // The entry confirmed: its record number in the show entry table and its
    // owner ID as stored.
    std::uint32_t entryRecno() const { return recno_; }
    const QString& ownerId() const { return ownerId_; }
    // The window's text now, edits included, one string per line.
    QStringList currentLines() const;
    QPushButton* sendEmailButton() const { return sendEmail_; }

    inline static const QString kSendEmail = QStringLiteral("Send Email");

signals:
    // "Send Email" was pressed.
    void sendEmailRequested();

private:
    std::uint32_t recno_;
    QString ownerId_;
    QPushButton* sendEmail_;
};

// Opens the confirmation of the entry the show entry table stands on; does
// nothing when the show has no entries.
void openViewSlipsWindow(Tdmod& data, QWidget* parent);
