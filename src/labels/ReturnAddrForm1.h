#pragma once

#include "labels/AddressLabels.h"

#include "storage/Preferences.h"

#include <QDialog>

#include <optional>

class Messages;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class Tdmod;

// "Return Address Labels": the secretary's own address on any number of
// labels of Avery 5267 (80 per page) or 5160 (30), from a start row and
// column. "Print" sends them to the current printer at once.
class TReturnAddrForm1 : public QDialog
{
    Q_OBJECT
public:
    TReturnAddrForm1(Tdmod& data, QWidget* parent = nullptr);

    QButtonGroup* sizeGroup() const { return size_; }
    QLineEdit* countField() const { return count_; }
    QLineEdit* rowField() const { return row_; }
    QLineEdit* columnField() const { return column_; }
    QPushButton* printButton() const { return print_; }
    ReturnLabels::Size size() const;

public slots:
    void chooseSize(int id);
    // Leaving the start row or column: above the sheet's rows or columns is
    // told, and the focus goes back. False then.
    bool leaveRow();
    bool leaveColumn();
    void print();
    void saveAsPdf();

protected:
    // Enter moves to the next field when the preference EnterAsTab is on
    // (a missing key counts as off here).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The labels, or nothing after the message when the start is off the sheet.
    std::optional<LabelRun> labels();

    Tdmod& data_;
    Messages& messages_;
    SecretaryInfo secretary_;
    QButtonGroup* size_;
    QLineEdit* count_;
    QLineEdit* row_;
    QLineEdit* column_;
    QPushButton* print_;
    bool enterAsTab_;
    class QLabel* maxRows_;
    class QLabel* maxColumns_;
};

void openReturnLabelsWindow(Tdmod& data, QWidget* parent);
