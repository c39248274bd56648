#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Tdmod;

// "Import Master Databases From Version 1x": the previous version's folder
// (found where it is usually installed, or browsed for), the tables to take
// over, and "Import Data", which tells the records added to each.
class TImportOldForm1 : public QDialog
{
    Q_OBJECT
public:
    // `browse` asks for a folder starting at the one given; empty when
    // cancelled. Without one, the folder browser window is shown.
    using Browse = std::function<QString(const QString& start)>;
    TImportOldForm1(Tdmod& data, QWidget* parent = nullptr, Browse browse = {});

    QLineEdit* folderField() const { return folder_; }
    QLabel* statusLabel() const { return status_; }
    QPushButton* importButton() const { return import_; }
    QPushButton* cancelButton() const { return cancel_; }
    QCheckBox* tableBox(int i) const { return checks_[i]; }
    QLabel* resultLabel(int i) const { return results_[i]; }
    QLabel* nextShowLabel() const { return nextShow_; }

public slots:
    void browse();
    // Makes `folder` the import folder when it exists.
    void chooseFolder(const QString& folder);
    void importData();

protected:
    void done(int result) override;

private:
    void showFound(bool found);

    Tdmod& data_;
    Browse browse_;
    QString importFolder_;
    QLineEdit* folder_;
    QLabel* status_;
    QLabel* hint_;
    QLabel* processing_;
    QLabel* nextShow_;
    QList<QCheckBox*> checks_;
    QList<QLabel*> results_;
    QPushButton* browseButton_;
    QPushButton* import_;
    QPushButton* cancel_;
};

void openImportOldWindow(Tdmod& data, QWidget* parent);
