#pragma once

#include "dbf/Table.h"

#include <QString>

namespace dbf
{
class RecordView;
}

// Which people of the mailing list the window shows, and so which the
// listings, the e-mail string and the labels take: a category (those who
// entered obedience, rally, either, or everyone), a stored view (everyone,
// the stored hidden, only the stored) and whether records marked deleted are
// hidden. The parts combine as their captions say: "Obed + Rally" with "Hide
// Stored" shows the obedience and rally people who are not stored, never a
// stored one.
enum class MailCategory { All, Obedience, Rally, ObedOrRally };
enum class StoredView { All, HideStored, StoredOnly };

struct MailingListView {
    MailCategory category = MailCategory::All;
    StoredView stored = StoredView::All;
    bool hideDeleted = false;

    bool shows(const dbf::RecordView& person) const;
    // The table filter for the grid; none when every record shows.
    dbf::Table::Filter filter() const;

    // The filter panel: "No Filter - All Recs", "Filter = Obedience Only", ...
    QString filterPanelText() const;
    // The Filters menu's item of a category.
    static QString categoryCaption(MailCategory category);

    // The View menu's toggles as they read in this view: each names what
    // choosing it again does.
    QString hideStoredCaption() const;
    QString storedOnlyCaption() const;
    QString hideDeletedCaption() const;
    // The note shown while only stored records are shown; empty otherwise.
    QString storedOnlyNote() const;

    // Choosing "Hide Stored Recs" and "Show Stored Recs ONLY": each turns
    // itself on or off and turns the other off.
    void toggleHideStored();
    void toggleStoredOnly();

    friend bool operator==(const MailingListView&, const MailingListView&) = default;
};

// The captions the View menu starts with.
namespace MailViewCaptions
{
inline const QString kHideDeleted = QStringLiteral("Hide Deleted Recs");
inline const QString kHideStored = QStringLiteral("Hide Stored Recs");
inline const QString kStoredOnly = QStringLiteral("Show Stored Recs ONLY");
} // namespace MailViewCaptions
