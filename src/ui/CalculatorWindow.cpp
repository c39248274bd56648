/*
 * A dialog wrapped around a Calculator, with a read-only display, a 4 by 4 keypad, and a row
 * holding C, Copy and Close. Every button and every mapped key goes through press or clearAll, and
 * each call is followed by refresh. refresh redraws the display and turns Copy off while an error
 * shows. No button takes focus, so every key press reaches the dialog's keyPressEvent.
 */
#include "ui/CalculatorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

CalculatorWindow::CalculatorWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Calculator"));
    display_ = new QLineEdit;
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    // The display takes no focus, so typing never goes to it and always reaches the dialog.
    display_->setFocusPolicy(Qt::NoFocus);
    QFont font = display_->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    display_->setFont(font);

    auto* grid = new QGridLayout(this);
    // The display spans row 0 across all four columns. The keypad fills rows 1 to 4, and row 5
    // holds C, Copy (across columns 1 and 2) and Close.
    grid->addWidget(display_, 0, 0, 1, 4);
    // clang-format off
    const char* rows[4][4] = {
        {"7", "8", "9", "/"},
        {"4", "5", "6", "*"},
        {"1", "2", "3", "-"},
        {"0", ".", "=", "+"},
    };
    // clang-format on
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QString caption = QString::fromLatin1(rows[row][column]);
            // The first character of each caption is the key passed to press; for example, the "/"
            // button presses '/'.
            grid->addWidget(addKey(caption, &CalculatorWindow::press, caption.at(0)), row + 1,
                            column);
        }
    }
    // C takes the same QChar signature so that addKey can wire it up, and clearAll ignores the key
    // it is given.
    grid->addWidget(addKey(QStringLiteral("C"), &CalculatorWindow::clearAll, QChar()), 5, 0);
    copyButton_ = new QPushButton(QStringLiteral("&Copy"));
    copyButton_->setToolTip(QStringLiteral("Copy the result (Ctrl+C)"));
    closeButton_ = new QPushButton(QStringLiteral("Close"));
    for (QPushButton* button : {copyButton_, closeButton_}) {
        // Copy and Close are not default buttons and take no focus, so Enter always means "=" and
        // never presses either of them.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(copyButton_, &QPushButton::clicked, this, &CalculatorWindow::copyResult);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(copyButton_, 5, 1, 1, 2);
    grid->addWidget(closeButton_, 5, 3);
    refresh();
}

QPushButton* CalculatorWindow::addKey(const QString& caption,
                                      void (CalculatorWindow::*action)(QChar), QChar key)
{
    auto* button = new QPushButton(caption);
    // Enter is the "=" key, never a click of whatever button is the default.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(44, 36);
    // The button calls the given member function on this window with its key.
    connect(button, &QPushButton::clicked, this, [this, action, key] { (this->*action)(key); });
    // Only keypad keys and C are listed, so button finds only those by caption; asking for Copy or
    // Close returns null.
    keys_ << button;
    return button;
}

QPushButton* CalculatorWindow::button(const QString& caption) const
{
    for (QPushButton* key : keys_) {
        if (key->text() == caption)
            return key;
    }
    return nullptr;
}

void CalculatorWindow::press(QChar key)
{
    calculator_.press(key);
    refresh();
}

void CalculatorWindow::clearAll(QChar)
{
    calculator_.clear();
    refresh();
}

void CalculatorWindow::refresh()
{
    display_->setText(calculator_.display());
    // Copy is disabled while an error shows, so the error text is never offered as a result.
    copyButton_->setEnabled(!calculator_.failed());
}

void CalculatorWindow::copyResult()
{
    // The check is repeated here because Ctrl+C calls this function directly, without going
    // through the button's enabled state.
    if (!calculator_.failed())
        QApplication::clipboard()->setText(calculator_.result());
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C is checked first, before the key switch and the typed-text mapping.
    if (event->matches(QKeySequence::Copy)) {
        copyResult();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    // Enter, Return and the equals key all give "=". A typed "=" is not in the character list
    // below, so it arrives here.
    case Qt::Key_Equal:
        press(u'=');
        return;
    case Qt::Key_Escape: // clears; the window closes with Close or its title bar
        clearAll(QChar());
        return;
    case Qt::Key_Backspace:
        calculator_.backspace();
        refresh();
        return;
    default:
        break;
    }
    const QString text = event->text();
    // A single digit, point or operation, from either the main keys or the keypad, is pressed just
    // as its button would be.
    if (text.size() == 1 && QStringLiteral("0123456789.+-*/").contains(text.at(0))) {
        press(text.at(0));
        return;
    }
    if (text == QStringLiteral(",")) { // the decimal key of many keypads
        press(u'.');
        return;
    }
    // Keys the calculator does not use go on to the normal dialog handling.
    QDialog::keyPressEvent(event);
}

void openCalculatorWindow(QWidget* parent)
{
    CalculatorWindow window(parent);
    window.exec();
}
