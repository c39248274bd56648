/*
 * Decides, record by record, whether the mailing list window shows a person, from three settings:
 * hidden deletes, category and stored view. The grid filter and the menu and panel captions are
 * built from the same three fields. Both stored toggles write the single stored field, so turning
 * one on turns the other off.
 */
#include "communication/MailingListView.h"

#include "dbf/RecordView.h"

bool MailingListView::shows(const dbf::RecordView& person) const
{
    // Deleted records are rejected first, whatever the category or stored view.
    if (hideDeleted && person.deleted())
        return false;
    const bool obed = person.logical("obed");
    const bool rally = person.logical("rally");
    switch (category) {
    case MailCategory::All:
        break;
    case MailCategory::Obedience:
        if (!obed)
            return false;
        break;
    case MailCategory::Rally:
        if (!rally)
            return false;
        break;
    case MailCategory::ObedOrRally:
        // Either flag is enough: a person with only rally passes ObedOrRally.
        if (!obed && !rally)
            return false;
        break;
    }
    // The category test and the stored test must both pass; ObedOrRally with HideStored rejects a
    // stored rally person.
    const bool storedPerson = person.logical("stored");
    switch (stored) {
    case StoredView::All:
        return true;
    case StoredView::HideStored:
        return !storedPerson;
    case StoredView::StoredOnly:
        return storedPerson;
    }
    return true;
}

dbf::Table::Filter MailingListView::filter() const
{
    // The default view shows every record, so nullptr is returned instead of a filter that always
    // passes.
    if (*this == MailingListView{})
        return nullptr;
    // The view is captured by value, so later changes to this object do not alter a filter already
    // handed to the table.
    return [view = *this](const dbf::RecordView& person) { return view.shows(person); };
}

QString MailingListView::categoryCaption(MailCategory category)
{
    switch (category) {
    case MailCategory::All:
        return QStringLiteral("No Filter - All Recs");
    case MailCategory::Obedience:
        return QStringLiteral("Obedience Only");
    case MailCategory::Rally:
        return QStringLiteral("Rally Only");
    case MailCategory::ObedOrRally:
        return QStringLiteral("Obed + Rally");
    }
    return {};
}

QString MailingListView::filterPanelText() const
{
    if (category == MailCategory::All)
        return categoryCaption(category);
    return QStringLiteral("Filter = ") + categoryCaption(category);
}

QString MailingListView::hideStoredCaption() const
{
    return stored == StoredView::HideStored ? QStringLiteral("Show Stored")
                                            : QStringLiteral("Hide Stored");
}

QString MailingListView::storedOnlyCaption() const
{
    return stored == StoredView::StoredOnly ? QStringLiteral("Cancel Stored Recs Only")
                                            : QStringLiteral("Show Stored Recs Only");
}

QString MailingListView::hideDeletedCaption() const
{
    return hideDeleted ? QStringLiteral("Show Deletes") : QStringLiteral("Hide Deletes");
}

QString MailingListView::storedOnlyNote() const
{
    return stored == StoredView::StoredOnly ? QStringLiteral("Stored Only Recs for current filter")
                                            : QString();
}

void MailingListView::toggleHideStored()
{
    // From StoredOnly this goes to HideStored, which also switches StoredOnly off.
    stored = stored == StoredView::HideStored ? StoredView::All : StoredView::HideStored;
}

void MailingListView::toggleStoredOnly()
{
    stored = stored == StoredView::StoredOnly ? StoredView::All : StoredView::StoredOnly;
}
