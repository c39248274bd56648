#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class Messages;
class QDialog;

// The row under a sheet of labels: "Print", "Save as PDF" and the button that
// closes the window. Print and Save as PDF run guarded, so a failure is shown
// and the window stays open for another try.
class LabelSheetButtonsWidget : public QWidget
{
public:
    LabelSheetButtonsWidget(QDialog* dialog, Messages& messages, const QString& printCaption,
                            const QString& cancelCaption, std::function<void()> print,
                            std::function<void()> saveAsPdf, QWidget* parent);
};
