#pragma once

#include "communication/ExhibitorSlips.h"

#include <QDialog>

#include <string>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableView;
class TableModel;
class Tdmod;

// "Print Exhibitor Slips": all entries, one owner's or one dog's, chosen on
// a grid of the show's entries, with or without the pre-paid catalog line.
// While the slips print, "Close" reads "Abort Printing" and ends the run
// after the slip in progress. The entry table's order and record are put
// back when the window closes.
class TExhSlipsForm : public QDialog
{
    Q_OBJECT
public:
    explicit TExhSlipsForm(Tdmod& data, QWidget* parent = nullptr);

    QButtonGroup* whichGroup() const { return which_; }
    QButtonGroup* prePaidGroup() const { return prePaid_; }
    QWidget* lowerPanel() const { return lower_; }
    QTableView* grid() const { return grid_; }
    QPushButton* closeButton() const { return close_; }
    ExhibitorSlips::Selection selection() const;

public slots:
    void chooseWhich(int which);
    void find();
    void print();
    void saveAsPdf();

protected:
    void done(int result) override;

private:
    LabelRun slips() const;
    std::uint32_t chosenEntry() const;
    void finished(bool aborted);

    Tdmod& data_;
    std::string foundOrder_;
    std::uint32_t foundRecord_;
    QButtonGroup* which_;
    QButtonGroup* prePaid_;
    QWidget* lower_;
    QLabel* lowerCaption_;
    QLabel* hint_;
    QTableView* grid_;
    TableModel* model_;
    QPushButton* close_;
    QString lastFind_;
    bool printing_ = false;
    bool abortAsked_ = false;
};

// Reports, Print Exhibitor Confirmation Slips.
void openExhibitorSlipsWindow(Tdmod& data, QWidget* parent);
