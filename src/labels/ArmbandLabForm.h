#pragma once

#include "labels/ArmbandLabels.h"

#include <QDialog>

#include <memory>

class LabelStartWidget;
class Messages;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class Tdmod;

// "Armband Labels": the options, then after "&Begin" the label count, the
// sheets needed and the label to start with, then "Print ". The labels are
// kept in the work file virtarm.dbf, which is emptied once they printed; an
// aborted print job is told and the list stays.
class TArmbandLabForm : public QDialog
{
    Q_OBJECT
public:
    TArmbandLabForm(Tdmod& data, QWidget* parent = nullptr);
    ~TArmbandLabForm() override;

    ArmbandLabels::Options options() const;
    QButtonGroup* sizeGroup() const { return size_; }
    QButtonGroup* countGroup() const { return count_; }
    QButtonGroup* orderGroup() const { return order_; }
    QButtonGroup* callNameGroup() const { return callName_; }
    QButtonGroup* registrationGroup() const { return registration_; }
    QButtonGroup* ownerGroup() const { return owner_; }
    QStringList countLines() const;
    LabelStartWidget* startWidget() const { return start_; }
    int labelCount() const;

public slots:
    void begin();
    void print();
    void saveAsPdf();

protected:
    void done(int result) override;

private:
    LabelRun labels() const;
    void printed();

    Tdmod& data_;
    Messages& messages_;
    QStackedWidget* pages_;
    QButtonGroup* size_;
    QButtonGroup* count_;
    QButtonGroup* order_;
    QButtonGroup* callName_;
    QButtonGroup* registration_;
    QButtonGroup* owner_;
    QWidget* sheetPage_ = nullptr;
    LabelStartWidget* start_ = nullptr;
    QList<QLabel*> countLabels_;
    std::shared_ptr<RecordList> list_;
};

// Reports, Labels, Armbands.
void openArmbandLabelsWindow(Tdmod& data, QWidget* parent);
