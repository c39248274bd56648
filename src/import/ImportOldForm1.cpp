/*
 * Builds the dialog that imports master tables from a previous version's data folder, then runs
 * that import once and shows what each table gained. The constructor lays out one checkbox and one
 * hidden result label per source of PreviousVersionImport::sources(), kept in two parallel lists,
 * and checks whether the default folder exists. importFolder_ stays empty until a folder that
 * exists is known, and the Import button stays disabled until then. The folder comes either from
 * that default check or from browse and chooseFolder. importData passes the checkbox states to
 * PreviousVersionImport::run and fills in the result labels. Window geometry is restored on
 * construction and saved in done.
 */
#include "import/ImportOldForm1.h"

#include "import/FolderBrowseForm1.h"
#include "import/PreviousVersionImport.h"
#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "ui/SavedGeometryWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

const QString kWindowClass = QStringLiteral("TImportOldForm1");
const QString kFound = QStringLiteral("Version 2.5 has been found on this machine in this folder.");
const QString kImportHint = QStringLiteral("Click the IMPORT DATA button to convert the data.");
const QString kNotFound = QStringLiteral(
    "Version 2.5 NOT found where expected, namely C:\\Corvath\\Ringvale 2.5\\UserData ");
const QString kBrowseHint = QStringLiteral("Click the Browse button to find the correct folder.");

} // namespace

TImportOldForm1::TImportOldForm1(Tdmod& data, QWidget* parent, Browse browse)
    : QDialog(parent), data_(data), browse_(std::move(browse)), folder_(new QLineEdit(this)),
      status_(new QLabel(this)), hint_(new QLabel(this)), processing_(new QLabel(this)),
      nextShow_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Import Master Databases From Version 1x"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("This Option will Import data from Version 2  for specific "
                                 "databases only as indicated below.  ",
                                 this));
    layout->addWidget(new QLabel("NO Individual shows can be converted. ", this));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel("Ringvale Version 2.5 Folder:", this));
    folderRow->addWidget(folder_, 1);
    browseButton_ = new QPushButton("Browse", this);
    folderRow->addWidget(browseButton_);
    layout->addLayout(folderRow);
    layout->addWidget(status_);
    layout->addWidget(hint_);
    layout->addWidget(new QLabel(
        "The following Databases from Ringvale Version 2.5 will be Imported (unless not checked):",
        this));
    auto* tables = new QGridLayout;
    // Index i of checks_, results_ and sources() all name the same table, so importData can hand
    // over the checked flags in list order.
    for (int i = 0; i < PreviousVersionImport::sources().size(); ++i) {
        auto* box = new QCheckBox(PreviousVersionImport::sources()[i].caption, this);
        box->setChecked(true);
        auto* result = new QLabel(this);
        result->hide();
        checks_ << box;
        results_ << result;
        tables->addWidget(box, i, 0);
        tables->addWidget(result, i, 1);
    }
    // The note spans rows 0 and 1 of the third column, beside the first two tables.
    tables->addWidget(new QLabel("(Dogs and Owners should be both done together)", this), 0, 2, 2,
                      1);
    layout->addLayout(tables);
    processing_->hide();
    nextShow_->hide();
    layout->addWidget(processing_);
    layout->addWidget(nextShow_);
    auto* buttons = new QHBoxLayout;
    import_ = new QPushButton("Import Data", this);
    cancel_ = new QPushButton("Cancel", this);
    buttons->addStretch();
    buttons->addWidget(import_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(browseButton_, &QPushButton::clicked, this, &TImportOldForm1::browse);
    connect(import_, &QPushButton::clicked, this,
            [this] { runGuarded(data_.messages(), [this] { importData(); }); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    restoreWindowGeometry(this, data.preferences(), kWindowClass);

    // Import stays disabled unless the default folder exists; otherwise importFolder_ stays empty
    // and the field shows a shortened placeholder path.
    folder_->setText(PreviousVersionImport::kDefaultFolder);
    import_->setEnabled(false);
    cancel_->setFocus();
    const bool found = QDir(PreviousVersionImport::kDefaultFolder).exists();
    if (found)
        importFolder_ = PreviousVersionImport::kDefaultFolder;
    else
        folder_->setText(QStringLiteral(".....\\Ringvale 2.5\\UserData"));
    showFound(found);
}

// Focus goes to the Import button when a folder was found, else to Browse, so Enter triggers the
// next useful step.
void TImportOldForm1::showFound(bool found)
{
    status_->setText(found ? kFound : kNotFound);
    status_->setStyleSheet(found ? QStringLiteral("color: black") : QStringLiteral("color: red"));
    hint_->setText(found ? kImportHint : kBrowseHint);
    import_->setEnabled(found);
    (found ? static_cast<QWidget*>(import_) : browseButton_)->setFocus();
}

void TImportOldForm1::browse()
{
    QString chosen;
    // A Browse function given to the constructor replaces the folder browser window; an empty
    // answer (cancelled) leaves the field, folder and status unchanged.
    if (browse_) {
        chosen = browse_(folder_->text());
    } else {
        TFolderBrowseForm1 browser(data_.preferences(), importFolder_, this);
        if (browser.exec() == QDialog::Accepted)
            chosen = browser.folder();
    }
    if (!chosen.isEmpty())
        chooseFolder(chosen);
}

void TImportOldForm1::chooseFolder(const QString& folder)
{
    // The field shows the chosen path even if it does not exist, but importFolder_ and the status
    // change only when it does, so a bad pick keeps any earlier valid folder.
    folder_->setText(QDir::toNativeSeparators(folder));
    if (!QDir(folder).exists())
        return;
    importFolder_ = folder;
    showFound(true);
}

void TImportOldForm1::importData()
{
    // Nothing runs while no existing folder has been found or chosen.
    if (importFolder_.isEmpty())
        return;
    // Built in checkbox order, which matches the order of sources() as run expects it.
    QList<bool> checked;
    for (const QCheckBox* box : checks_)
        checked << box->isChecked();
    processing_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on every way out of this method, including an exception
    // thrown by run.
    struct RestoreCursor {
        ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restore;
    const PreviousVersionImport::Outcome outcome =
        PreviousVersionImport::run(data_, importFolder_, checked, [this](const QString& line) {
            processing_->setText(line);
            processing_->repaint();
        });
    // Results are matched to rows by caption; a table that was not found or was left out keeps its
    // label hidden.
    for (const PreviousVersionImport::TableOutcome& table : outcome.tables) {
        for (int i = 0; i < checks_.size(); ++i) {
            if (checks_[i]->text() != table.caption || !table.found || table.leftOut)
                continue;
            results_[i]->setText(PreviousVersionImport::addedText(table.added));
            results_[i]->show();
        }
    }
    if (outcome.nextShow) {
        nextShow_->setText(PreviousVersionImport::nextShowText(*outcome.nextShow));
        nextShow_->show();
    }
    processing_->hide();
    // Import is disabled after one run, so a dialog imports at most once; Cancel becomes Close.
    import_->setEnabled(false);
    cancel_->setText(QStringLiteral("Close"));
    cancel_->setFocus();
}

// Every way of closing (accept, reject, window close) passes through done, so the geometry is
// always saved.
void TImportOldForm1::done(int result)
{
    saveWindowGeometry(this, data_.preferences(), kWindowClass);
    QDialog::done(result);
}

void openImportOldWindow(Tdmod& data, QWidget* parent)
{
    TImportOldForm1 form(data, parent);
    form.exec();
}
