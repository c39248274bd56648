#pragma once

#include "import/EntryColumnMap.h"
#include "import/OnlineEntryPlan.h"

#include <QDialog>

#include <optional>

class Messages;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class Tdmod;

// "Import Entries from CSV": the file of an online entry service (and a
// column map for another layout) read and checked against the open show;
// the preview of what will be added and the rows refused and why; then
// "Import", which saves every accepted row through the entry editor, all of
// them or none, with a progress window that can cancel.
class TImportEntriesForm : public QDialog
{
    Q_OBJECT
public:
    TImportEntriesForm(Tdmod& data, QWidget* parent = nullptr);

    QPlainTextEdit* preview() const { return preview_; }
    QListWidget* refusedList() const { return refused_; }
    QPushButton* importButton() const { return import_; }
    // Entries added by the last import; 0 until one went through.
    int added() const { return added_; }

public slots:
    // Asks for the file; false when cancelled or unreadable (after the message).
    bool chooseFile();
    // Asks for a column map; the file read again through it.
    bool chooseMap();
    // Reads and checks a file (and the current map); false after the message.
    bool readFile(const QString& path);
    bool readMap(const QString& path);
    void import();

private:
    void showPlan();

    Tdmod& data_;
    Messages& messages_;
    QString file_;
    EntryColumnMap map_ = EntryColumnMap::defaultLayout();
    std::optional<OnlineEntryPlan> plan_;
    QLabel* fileLabel_;
    QLabel* mapLabel_;
    QPlainTextEdit* preview_;
    QListWidget* refused_;
    QPushButton* import_;
    int added_ = 0;
};

// File, Import Entries from CSV...
void openImportEntriesWindow(Tdmod& data, QWidget* parent);
