#pragma once

#include "print/Printable.h"
#include "trialday/RibbonLabels.h"

#include <QDialog>

#include <memory>

class LabelStartWidget;
class Messages;
class QButtonGroup;
class QLabel;
class QStackedWidget;
class Tdmod;

// "Placement and Qualifying Ribbon Labels": how many labels a placement
// gets, then after "&Begin" the label count, the sheets needed and the label
// to start with, then "Print ". A print job cancelled part way stops there
// and is told as "Printing aborted", never as "All Done!".
class TObedRibbonForm : public QDialog
{
    Q_OBJECT
public:
    TObedRibbonForm(Tdmod& data, const RibbonLabels::LoadedClass& loaded,
                    QWidget* parent = nullptr);
    ~TObedRibbonForm() override;

    QButtonGroup* copiesGroup() const { return copies_; }
    QStringList countLines() const;
    LabelStartWidget* startWidget() const { return start_; }
    int labelCount() const;

public slots:
    void begin();
    void print();
    void saveAsPdf();

public:
    // What follows a print job: "All Done!" and the window closes, or for a
    // cancelled job "Printing aborted" and the window stays for another try.
    void printFinished(const PrintOutcome& outcome);

protected:
    void done(int result) override;

private:
    LabelRun labels() const;

    Tdmod& data_;
    Messages& messages_;
    RibbonLabels::LoadedClass loaded_;
    QStackedWidget* pages_;
    QButtonGroup* copies_;
    LabelStartWidget* start_ = nullptr;
    QList<QLabel*> countLabels_;
    std::shared_ptr<RecordList> list_;
};

// A scoring window's Report, "Print Ribbon Labels": refused without a
// loaded class, else the ribbon table is emptied and the window shown.
void openRibbonLabelsWindow(Tdmod& data, const RibbonLabels::LoadedClass& loaded, QWidget* parent);
