#pragma once

#include <QDialog>

class Preferences;
class QFileSystemModel;
class QTreeView;

// "Browse for Folder": the drives and folders of the machine, one chosen by
// a double click or "Okay".
class TFolderBrowseForm1 : public QDialog
{
    Q_OBJECT
public:
    TFolderBrowseForm1(Preferences& preferences, const QString& start, QWidget* parent = nullptr);

    QString folder() const;
    QTreeView* folders() const { return view_; }
    void selectFolder(const QString& path);

protected:
    void done(int result) override;

private:
    Preferences& preferences_;
    QFileSystemModel* model_;
    QTreeView* view_;
};
