/*
 * A dialog that prints return-address labels carrying the secretary's address. It shows those
 * lines as a sample and offers the label sizes that ReturnLabels lists, a label count, and a start
 * row and column. Choosing a size puts a full sheet's worth in the count and shows that sheet's
 * row and column limits. Leaving the row or column field checks it against those limits. Print and
 * Save as PDF both run inside runGuarded and go through labels(), which checks the start position
 * again and reports a failure through Messages before anything is produced.
 */
#include "labels/ReturnAddrForm1.h"

#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "storage/TextRules.h"
#include "ui/PrinterDialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// secretary_ and enterAsTab_ are read once here, so preference changes made while the dialog is
// open do not reach it.
TReturnAddrForm1::TReturnAddrForm1(Tdmod& data, QWidget* parent)
    : QDialog(parent), data_(data), messages_(data.messages()),
      secretary_(data.preferences().secretary()), enterAsTab_(data.preferences().enterAsTab(false))
{
    setWindowTitle(QStringLiteral("Return Address Labels"));
    auto* layout = new QVBoxLayout(this);
    auto* sample = new QGroupBox(this);
    auto* sampleLines = new QVBoxLayout(sample);
    // Each line that ReturnLabels gives for the secretary becomes one label in the sample box.
    for (const QString& line : ReturnLabels::lines(secretary_))
        sampleLines->addWidget(new QLabel(line, sample));
    layout->addWidget(sample);
    auto* note = new QLabel(ReturnLabels::kNote, this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* sizes = new QGroupBox("Select Your Label Size   ", this);
    auto* sizeLayout = new QVBoxLayout(sizes);
    size_ = new QButtonGroup(sizes);
    // Each button's id is its caption index, and size() depends on this: id 1 means thirty per
    // page, and any other id means eighty.
    for (int i = 0; i < ReturnLabels::sizeCaptions().size(); ++i) {
        auto* button = new QRadioButton(ReturnLabels::sizeCaptions()[i], sizes);
        size_->addButton(button, i);
        sizeLayout->addWidget(button);
    }
    layout->addWidget(sizes);

    auto* fields = new QFormLayout;
    count_ = new QLineEdit(this);
    // The start fields open on the first row and the first column, the sheet's top-left label.
    row_ = new QLineEdit(QStringLiteral("1"), this);
    column_ = new QLineEdit(QStringLiteral("1"), this);
    maxRows_ = new QLabel(this);
    maxColumns_ = new QLabel(this);
    fields->addRow("How many Labels?", count_);
    fields->addRow("Specify the Row to Start", row_);
    fields->addRow(QString(), maxRows_);
    fields->addRow("Specify the Column to Start", column_);
    fields->addRow(QString(), maxColumns_);
    layout->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    print_ = new QPushButton("Print", this);
    auto* pdf = new QPushButton("Save as PDF", this);
    auto* close = new QPushButton("Close", this);
    buttons->addWidget(print_);
    buttons->addWidget(pdf);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(size_, &QButtonGroup::idClicked, this, &TReturnAddrForm1::chooseSize);
    connect(row_, &QLineEdit::editingFinished, this, &TReturnAddrForm1::leaveRow);
    // Focus jumps to Print only when the column passes. On failure, leaveColumn has already put
    // the focus back in the column field.
    connect(column_, &QLineEdit::editingFinished, this, [this] {
        if (leaveColumn())
            print_->setFocus();
    });
    connect(print_, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { print(); }); });
    connect(pdf, &QPushButton::clicked, this,
            [this] { runGuarded(messages_, [this] { saveAsPdf(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Only these three fields get the Enter filter, so Enter on a button keeps its usual meaning.
    for (QLineEdit* field : {count_, row_, column_})
        field->installEventFilter(this);
    // setChecked does not emit idClicked, so chooseSize is called directly. This fills the count
    // and the limit labels before the dialog is shown.
    size_->button(0)->setChecked(true);
    chooseSize(0);
}

bool TReturnAddrForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key, so the dialog does not also treat Enter as pressing a
    // default button.
    if (enterAsTab_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Leaving the field as Tab would: its check runs on the way.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

ReturnLabels::Size TReturnAddrForm1::size() const
{
    // Any id other than 1, including -1 when nothing is checked, gives the eighty-per-page size.
    return size_->checkedId() == 1 ? ReturnLabels::Size::ThirtyPerPage
                                   : ReturnLabels::Size::EightyPerPage;
}

void TReturnAddrForm1::chooseSize(int id)
{
    // The button is re-checked so that a call from code keeps the radio group in step with the
    // size used below.
    size_->button(id)->setChecked(true);
    const LabelStock& stock = ReturnLabels::stockOf(size());
    // Choosing a size overwrites whatever count was typed with the chosen stock's labels per
    // sheet.
    count_->setText(QString::number(stock.labelsPerSheet()));
    maxRows_->setText("Max Rows = " + QString::number(stock.down));
    maxColumns_->setText("Max Clumns = " + QString::number(stock.across));
}

bool TReturnAddrForm1::leaveRow()
{
    // Only a row above the stock's row count is refused. For example, with 10 rows down, 10 passes
    // and 11 shows kTooFar.
    if (TextRules::IdToInt(row_->text()) > ReturnLabels::stockOf(size()).down) {
        messages_.inform(ReturnLabels::kTooFar);
        row_->setFocus();
        return false;
    }
    return true;
}

bool TReturnAddrForm1::leaveColumn()
{
    if (TextRules::IdToInt(column_->text()) > ReturnLabels::stockOf(size()).across) {
        messages_.inform(ReturnLabels::kTooFar);
        column_->setFocus();
        return false;
    }
    return true;
}

std::optional<LabelRun> TReturnAddrForm1::labels()
{
    // ReturnLabels::start checks the row and column again here, so a bad start is caught even if
    // leaveRow or leaveColumn did not stop it.
    const Result<LabelPosition> start = ReturnLabels::start(
        size(), TextRules::IdToInt(row_->text()), TextRules::IdToInt(column_->text()));
    if (!start) {
        messages_.inform(start.message());
        return std::nullopt;
    }
    // The count is read when printing, so an edit to it made after choosing a size is used.
    return ReturnLabels::labels(secretary_, size(), TextRules::IdToInt(count_->text()), *start);
}

void TReturnAddrForm1::print()
{
    // When labels() returns nothing, its message has already been shown and nothing is printed.
    if (const auto run = labels())
        printOnChosenPrinter(*run, messages_, this);
}

void TReturnAddrForm1::saveAsPdf()
{
    if (const auto run = labels())
        askAndWrite(*run, PrintFormat::Pdf, messages_);
}

void openReturnLabelsWindow(Tdmod& data, QWidget* parent)
{
    // The form lives on the stack, and exec blocks until the dialog is closed.
    TReturnAddrForm1 form(data, parent);
    form.exec();
}
