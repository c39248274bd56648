#pragma once

#include "communication/MailLabels.h"
#include "communication/MailingListRecords.h"
#include "communication/MailingListView.h"
#include "communication/MailingListings.h"
#include "ui/MasterTableWindow.h"

#include <QMap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Tdmod;

// "Mailing List Database": the people premium lists and trial notices go to,
// kept apart from the owners. Browse and edit them, mark them stored (kept
// but not mailed), filter them, take a show's exhibitors in ("Process A
// Show"), and print their listings, e-mail string and labels.
class TMailForm : public MasterTableWindow
{
    Q_OBJECT
public:
    // The mailing list must be open.
    TMailForm(Tdmod& data, const KeyboardSettings& keyboard, QWidget* parent = nullptr);

    const MailingListView& view() const { return view_; }
    const MailingListRecords::Counts& counts() const { return counts_; }

    QLineEdit* box(const QString& field) const { return boxes_.value(field); }
    QCheckBox* obedBox() const { return obedBox_; }
    QCheckBox* rallyBox() const { return rallyBox_; }
    QCheckBox* storedBox() const { return storedBox_; }
    QPushButton* toggleStoredButton() const { return toggleStoredButton_; }
    QPushButton* processButton() const { return processButton_; }
    QLabel* lastShowPanel() const { return lastShowPanel_; }
    QLabel* deletedPanel() const { return deletedPanel_; }
    QLabel* storedPanel() const { return storedPanel_; }
    QLabel* filterPanel() const { return filterPanel_; }
    QLabel* storedOnlyNote() const { return storedOnlyNote_; }

    QAction* categoryAction(MailCategory category) const
    {
        return categoryActions_.value(int(category));
    }
    QAction* hideDeletedAction() const { return hideDeletedAction_; }
    QAction* hideStoredAction() const { return hideStoredAction_; }
    QAction* storedOnlyAction() const { return storedOnlyAction_; }
    QAction* listingAction(MailingListings::Kind kind) const;
    QAction* labelsAction(MailLabelMode mode) const;
    QAction* emailStringAction() const { return emailStringAction_; }
    QAction* processAction() const { return processAction_; }
    QAction* helpAction() const { return helpAction_; }

    // The menus' commands.
    void selectCategory(MailCategory category);
    void toggleHideDeleted();
    void toggleHideStored();
    void toggleStoredOnly();
    void toggleStored();
    void processShow();
    void showListing(MailingListings::Kind kind);
    void showEmailString();
    void showLabels(MailLabelMode mode);
    void showStoredHelp();

protected:
    void afterRecordShown() override;

private:
    QLineEdit* addBox(const QString& field, const QString& caption);
    QWidget* buildPanel();
    void buildMenus();
    void buildPopUps();
    // A listing, the labels or a whole-table task reads the table as stored:
    // an edit is saved first.
    bool readyToWalk();
    // Sets the table's filter to the view, from the first record.
    void applyView();
    void showViewTexts();
    void recount();
    void showCounts();
    void showLastShow();
    void updateOwnButtons();
    void clickFlag(QCheckBox* box, const char* field);
    bool runGuarded(const std::function<void()>& action);
    void copyCell();
    void pasteCell();

    Tdmod& data_;
    MailingListView view_;
    MailingListRecords::Counts counts_;
    QString copiedCell_;
    QMap<QString, QLineEdit*> boxes_;
    QCheckBox* obedBox_ = nullptr;
    QCheckBox* rallyBox_ = nullptr;
    QCheckBox* storedBox_ = nullptr;
    QPushButton* toggleStoredButton_ = nullptr;
    QPushButton* processButton_ = nullptr;
    QLabel* lastShowPanel_ = nullptr;
    QLabel* deletedPanel_ = nullptr;
    QLabel* storedPanel_ = nullptr;
    QLabel* filterPanel_ = nullptr;
    QLabel* storedOnlyNote_ = nullptr;
    QMap<int, QAction*> categoryActions_;
    QAction* hideDeletedAction_ = nullptr;
    QAction* hideStoredAction_ = nullptr;
    QAction* storedOnlyAction_ = nullptr;
    QMap<int, QAction*> listingActions_;
    QMap<int, QAction*> labelsActions_;
    QAction* emailStringAction_ = nullptr;
    QAction* processAction_ = nullptr;
    QAction* helpAction_ = nullptr;
};

// Opens the mailing list window modally from the main menu.
void openMailWindow(Tdmod& data, const KeyboardSettings& keyboard, QWidget* parent);
