/*
 * Keeps the state of a left-to-right calculator in four fields: the digits being typed, the
 * running value, the pending operation and a failure text. Each operation key, and "=", folds the
 * typed number into the value using the operation that was pending before it. For example, 5 + 3 *
 * 2 = gives 16, not 11.
 */
#include "ui/Calculator.h"

#include <cmath>

namespace
{

bool isOperation(QChar key)
{
    return key == u'+' || key == u'-' || key == u'*' || key == u'/';
}

} // namespace

QString Calculator::numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    return QString::number(value, 'g', 12);
}

void Calculator::press(QChar key)
{
    // A digit or point typed after an error starts a fresh calculation.
    if (key.isDigit() || key == u'.') {
        if (failed())
            clear();
        // A second point is ignored, and a lone leading zero gives way to the next digit. A point
        // typed first becomes "0.". Input stops at 15 characters.
        if (key == u'.' && typed_.contains(u'.'))
            return;
        if (typed_ == QStringLiteral("0") && key != u'.')
            typed_.clear();
        if (typed_.isEmpty() && key == u'.')
            typed_ = QStringLiteral("0");
        if (typed_.size() < 15)
            typed_ += key;
        return;
    }
    if (failed())
        return;
    if (isOperation(key)) {
        // A second operation in a row replaces the first: 5 + * 2 is 5 * 2.
        applyPending();
        pending_ = key;
    } else if (key == u'=') {
        applyPending();
        pending_ = QChar();
    }
}

void Calculator::applyPending()
{
    // Without a second number the value stands, which is why a second operation in a row only
    // changes the pending one.
    if (typed_.isEmpty())
        return; // no second number: the result stands
    const double number = typed_.toDouble();
    typed_.clear();
    switch (pending_.unicode()) {
    case u'+':
        value_ += number;
        break;
    case u'-':
        value_ -= number;
        break;
    case u'*':
        value_ *= number;
        break;
    case u'/':
        // Division by zero sets the failure and leaves the value as it was.
        if (number == 0.0) {
            failure_ = QStringLiteral("Cannot divide by zero");
            return;
        }
        value_ /= number;
        break;
    default:
        // With nothing pending, as for the first number, the typed number becomes the value.
        value_ = number;
    }
    // An overflow to infinity is reported as a failure instead of being shown.
    if (!std::isfinite(value_))
        failure_ = QStringLiteral("Too large");
}

void Calculator::backspace()
{
    if (failed() || typed_.isEmpty())
        return;
    // Only digits still being typed can be taken back; a result that is showing stays as it is.
    typed_.chop(1);
}

void Calculator::clear()
{
    typed_.clear();
    value_ = 0.0;
    pending_ = QChar();
    failure_.clear();
}

QString Calculator::display() const
{
    if (failed())
        return failure_;
    if (!typed_.isEmpty())
        return typed_;
    return numberText(value_);
}

QString Calculator::result() const
{
    return failed() ? QString() : display();
}
