#pragma once

#include "trialday/HighInTrial.h"

#include <QDialog>
#include <QMap>

class QAction;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class Tdmod;

// "Obedience High In Trial scores for REGULAR CLASSES in Current Show": a
// tab per trial with every obedience result of the trial, highest score
// first, regular classes in the normal colours and the others in light
// cyan, the status lines of the trial and the details of the dog under the
// cursor. It only reads the results: their table keeps its order and
// record.
class TObedHITForm1 : public QDialog
{
    Q_OBJECT
public:
    TObedHITForm1(Tdmod& data, QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    QTableWidget* grid() const { return grid_; }
    QLabel* statusLabel() const { return status_; }
    QLabel* runOffLabel() const { return runOff_; }
    QLabel* orderLabel() const { return order_; }
    // "No Results Found for this Trial", over the grid.
    bool coverShown() const;
    QAction* orderAction(HighInTrial::Order order) const { return orderActions_.value(order); }
    QAction* hideDeletesAction() const { return hideDeletes_; }
    QAction* previewAction() const { return preview_; }
    // The dog panel's value beside a caption ("Dog's Name", "Owner's Name", ...).
    QString panelText(const QString& caption) const;

public slots:
    void selectTrial(int index);
    void selectOrder(HighInTrial::Order order);
    void toggleDeletes();
    void previewReport();

protected:
    void done(int result) override;

private:
    void fillGrid();
    void paintRow(int row, bool current);
    void showDog(int row);

    Tdmod& data_;
    QLabel* status_;
    QLabel* order_;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    QTableWidget* grid_;
    QLabel* cover_;
    QLabel* runOff_;
    QMap<QString, QLabel*> panel_;
    QMap<HighInTrial::Order, QAction*> orderActions_;
    QAction* hideDeletes_;
    QAction* preview_;
    HighInTrial::Order currentOrder_ = HighInTrial::Order::HighScore;
    bool deletesHidden_ = false;
    QList<HighInTrial::Line> lines_;
};

// Tasks, "Determine Obedience High In Trial" and the obedience scoring
// window's View, "H.I.T. Determination".
void openHighInTrialWindow(Tdmod& data, QWidget* parent);
