/*
 * Builds the row of buttons under a label sheet. The caller's print and PDF callbacks each run
 * through runGuarded with the given messages. Cancel rejects the dialog passed in, not the row
 * itself.
 */
#include "ui/LabelSheetButtonsWidget.h"

#include "storage/CommandGuard.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

LabelSheetButtonsWidget::LabelSheetButtonsWidget(QDialog* dialog, Messages& messages,
                                                 const QString& printCaption,
                                                 const QString& cancelCaption,
                                                 std::function<void()> print,
                                                 std::function<void()> saveAsPdf, QWidget* parent)
    : QWidget(parent)
{
    auto* printButton = new QPushButton(printCaption, this);
    auto* pdfButton = new QPushButton(QStringLiteral("Save as PDF"), this);
    auto* cancelButton = new QPushButton(cancelCaption, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(printButton);
    row->addWidget(pdfButton);
    row->addStretch();
    row->addWidget(cancelButton);
    // The lambdas hold `messages` by reference, so that Messages object must outlive this widget;
    // the print and PDF callbacks are stored inside the lambdas.
    connect(printButton, &QPushButton::clicked, this,
            [&messages, print] { runGuarded(messages, print); });
    connect(pdfButton, &QPushButton::clicked, this,
            [&messages, saveAsPdf] { runGuarded(messages, saveAsPdf); });
    connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
}
