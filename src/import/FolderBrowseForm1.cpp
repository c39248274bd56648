/*
 * A folder picker over a file-system model that lists drives and folders but no files. The chosen
 * folder is the tree's current item, which folder() reads. The window's geometry is restored on
 * opening and saved on each close.
 */
#include "import/FolderBrowseForm1.h"

#include "ui/SavedGeometryWindow.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
// Key under which the window geometry is both restored and saved.
const QString kWindowClass = QStringLiteral("TFolderBrowseForm1");
}

TFolderBrowseForm1::TFolderBrowseForm1(Preferences& preferences, const QString& start,
                                       QWidget* parent)
    : QDialog(parent), preferences_(preferences), model_(new QFileSystemModel(this)),
      view_(new QTreeView(this))
{
    setWindowTitle(QStringLiteral("Browse for Folder"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Version 2.5 of Ringvale", this));
    layout->addWidget(new QLabel("Double Click to Select Folder", this));
    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setRootPath(QString());
    view_->setModel(model_);
    // Only column 0, the name, stays visible.
    for (int column = 1; column < model_->columnCount(); ++column)
        view_->hideColumn(column);
    view_->header()->hide();
    layout->addWidget(view_);
    auto* buttons = new QHBoxLayout;
    auto* okay = new QPushButton("Okay", this);
    auto* cancel = new QPushButton("Cancel", this);
    buttons->addStretch();
    buttons->addWidget(okay);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(okay, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click accepts with the clicked folder as current, because the first click made it
    // current.
    connect(view_, &QTreeView::doubleClicked, this, &QDialog::accept);
    // A start path that does not exist leaves nothing selected.
    if (QDir(start).exists())
        selectFolder(start);
    restoreWindowGeometry(this, preferences_, kWindowClass);
}

QString TFolderBrowseForm1::folder() const
{
    return model_->filePath(view_->currentIndex());
}

void TFolderBrowseForm1::selectFolder(const QString& path)
{
    const QModelIndex index = model_->index(path);
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
}

// Accept and reject both pass through done(), so every way of closing saves the geometry.
void TFolderBrowseForm1::done(int result)
{
    saveWindowGeometry(this, preferences_, kWindowClass);
    QDialog::done(result);
}
