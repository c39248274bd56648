#pragma once

#include "ui/Calculator.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Tools, Calculator: a desk calculator driven from the keyboard (digits, the
// point, + - * /, Enter for the result, Escape to clear, Backspace) or its
// buttons; "Copy" (or Ctrl+C) puts the result on the clipboard.
class CalculatorWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    const Calculator& calculator() const { return calculator_; }
    QLineEdit* display() const { return display_; }
    QPushButton* button(const QString& caption) const;
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* closeButton() const { return closeButton_; }

    void copyResult();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* addKey(const QString& caption, void (CalculatorWindow::*action)(QChar), QChar key);
    void press(QChar key);
    void clearAll(QChar);
    void refresh();

    Calculator calculator_;
    QLineEdit* display_;
    QPushButton* copyButton_;
    QPushButton* closeButton_;
    QList<QPushButton*> keys_;
};

void openCalculatorWindow(QWidget* parent);
