/*
 * A dialog that reads an entry CSV, checks it against the open show and imports it. readFile()
 * parses the file through the current column map and builds an OnlineEntryPlan from the rows.
 * showPlan() fills the preview and the refused list, and enables Import only when the plan has
 * entries. readMap() replaces the map and reads again the file already chosen. import() saves with
 * a cancellable progress window and closes the dialog after a run that neither failed nor was
 * cancelled.
 */
#include "import/ImportEntriesForm.h"

#include "import/CsvFile.h"
#include "import/OnlineEntryImport.h"
#include "import/OnlineEntryPreview.h"
#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

TImportEntriesForm::TImportEntriesForm(Tdmod& data, QWidget* parent)
    : QDialog(parent), data_(data), messages_(data.messages()), fileLabel_(new QLabel(this)),
      mapLabel_(new QLabel(this)), preview_(new QPlainTextEdit(this)),
      refused_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Import Entries from CSV"));
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    auto* chooseFileButton = new QPushButton("Choose &File...", this);
    auto* chooseMapButton = new QPushButton("Column &Map...", this);
    fileRow->addWidget(chooseFileButton);
    fileRow->addWidget(fileLabel_, 1);
    layout->addLayout(fileRow);
    auto* mapRow = new QHBoxLayout;
    mapRow->addWidget(chooseMapButton);
    mapRow->addWidget(mapLabel_, 1);
    layout->addLayout(mapRow);
    fileLabel_->setText("No file chosen");
    mapLabel_->setText("Default layout (columns named as the fields)");

    layout->addWidget(new QLabel("What will be added", this));
    preview_->setReadOnly(true);
    preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(preview_, 2);
    layout->addWidget(new QLabel("Rows refused, and why", this));
    layout->addWidget(refused_, 1);

    auto* buttons = new QHBoxLayout;
    import_ = new QPushButton("&Import", this);
    // Stays off until showPlan() finds at least one entry to add.
    import_->setEnabled(false);
    auto* close = new QPushButton("&Close", this);
    buttons->addStretch();
    buttons->addWidget(import_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(chooseFileButton, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { chooseFile(); }); });
    connect(chooseMapButton, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { chooseMap(); }); });
    connect(import_, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { import(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 560);
}

bool TImportEntriesForm::chooseFile()
{
    FileChoice choice{QStringLiteral("Import Entries from CSV"),
                      QStringLiteral("CSV files (*.csv *.txt)"),
                      {},
                      {},
                      QStringLiteral("csv"),
                      true};
    // An empty result means the choice was cancelled, and nothing changes.
    const auto path = messages_.openFile(choice);
    return path && readFile(*path);
}

bool TImportEntriesForm::chooseMap()
{
    FileChoice choice{QStringLiteral("Column Map"),
                      QStringLiteral("Column maps (*.map *.txt)"),
                      {},
                      {},
                      QStringLiteral("map"),
                      true};
    const auto path = messages_.openFile(choice);
    return path && readMap(*path);
}

bool TImportEntriesForm::readMap(const QString& path)
{
    const Result<EntryColumnMap> map = EntryColumnMap::read(path);
    // A map that fails to read leaves the current map in place.
    if (!map) {
        messages_.inform(map.message());
        return false;
    }
    map_ = *map;
    mapLabel_->setText(QDir::toNativeSeparators(path));
    // If a file was already read, it is read again through the new map, and the result is that of
    // the reread. Before any file is chosen, success means only that the map was set.
    return file_.isEmpty() || readFile(file_);
}

bool TImportEntriesForm::readFile(const QString& path)
{
    // The old plan is cleared and shown first, so after any failure below the preview is empty and
    // Import is off. file_ still holds the last file read successfully.
    plan_.reset();
    showPlan();
    const Result<CsvFile> csv = CsvFile::read(path);
    if (!csv) {
        messages_.inform(csv.message());
        return false;
    }
    const Result<QList<EntryColumnMap::Row>> rows = map_.rows(*csv);
    if (!rows) {
        messages_.inform(rows.message());
        return false;
    }
    // file_ changes only after the file and its columns passed, so readMap() always rereads a file
    // that was read successfully.
    file_ = path;
    fileLabel_->setText(QDir::toNativeSeparators(path));
    plan_ = OnlineEntryPlan::make(data_, *rows);
    showPlan();
    return true;
}

void TImportEntriesForm::showPlan()
{
    preview_->setPlainText(plan_ ? OnlineEntryPreview::summary(*plan_).join(u'\n') : QString());
    refused_->clear();
    if (plan_)
        refused_->addItems(OnlineEntryPreview::refusedRows(*plan_));
    import_->setEnabled(plan_ && !plan_->entries().isEmpty());
}

void TImportEntriesForm::import()
{
    if (!plan_)
        return;
    if (plan_->entries().isEmpty()) {
        messages_.inform(OnlineEntryPreview::kNothingToAdd);
        return;
    }
    const int total = int(plan_->entries().size());
    QProgressDialog progress(QStringLiteral("Saving the entries..."), QStringLiteral("Cancel"), 0,
                             total, this);
    // Window-modal, and shown only if saving lasts over 300 ms.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    OnlineEntryImport::Progress told;
    // Called during saving; processing events here lets a Cancel click reach the progress window
    // while saving runs on this thread.
    told.cancelled = [&progress] {
        QApplication::processEvents();
        return progress.wasCanceled();
    };
    told.saved = [&progress](int saved, int) { progress.setValue(saved); };
    const Result<OnlineEntryImport::Ending> ending = OnlineEntryImport::run(data_, *plan_, told);
    // Hides the progress window before any message box appears.
    progress.reset();
    if (!ending) {
        messages_.error(ending.message());
        return;
    }
    if (*ending == OnlineEntryImport::Ending::Cancelled) {
        messages_.inform(OnlineEntryPreview::kCancelled);
        return;
    }
    // Set only after a finished run; a failed or cancelled run leaves the earlier count.
    added_ = total;
    messages_.inform(OnlineEntryPreview::addedText(total));
    accept();
}

// Runs the dialog modally; the form lives on the stack and is destroyed on return.
void openImportEntriesWindow(Tdmod& data, QWidget* parent)
{
    TImportEntriesForm form(data, parent);
    form.exec();
}
