#pragma once

#include "print/RichListing.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class Tdmod;

// The confirmation of one entry of the open show as the exhibitor reads it
// on screen or in an e-mail: owner, dog, armband and jump heights, the
// classes entered in each trial, the notes and the pre-paid catalog of the
// dog's entries, and how to reach the secretary. Composed once, when made;
// reads every table without moving it.
class EntryConfirmation
{
public:
    inline static const QString kCaption =
        QStringLiteral("View Exhibitor Confirmation for Current Dog");
    // At most this many notes of the dog's entries are shown.
    static constexpr int kMostNotes = 4;

    // The entry is record `recno` of the open show's entry table.
    EntryConfirmation(Tdmod& data, std::uint32_t recno);

    std::uint32_t recno() const { return recno_; }
    // The entry's owner ID as stored (blank padded to five).
    const QString& ownerId() const { return ownerId_; }
    const QString& clubName() const { return clubName_; }
    // The lines as composed, the heading first.
    const QStringList& lines() const { return lines_; }
    // The lines in their fonts: the heading 10 point bold, the rest 8 point,
    // with the tab stops the handler's column needs.
    RichListing listing() const;

private:
    std::uint32_t recno_;
    QString ownerId_;
    QString clubName_;
    QStringList lines_;
};
