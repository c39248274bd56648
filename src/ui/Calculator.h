#pragma once

#include <QString>

// The pocket calculator of Tools, Calculator: digits and a decimal point make
// a number, + - * / apply the operation pending so far and wait for the next
// number (left to right, as a desk calculator works, not by precedence), "="
// gives the result, clear starts again. The window feeds it keys and shows
// display().
class Calculator
{
public:
    // One of 0-9, '.', '+', '-', '*', '/', '='; anything else is ignored.
    void press(QChar key);
    // Takes back the last digit typed (the number shown when a result shows).
    void backspace();
    // Starts again: 0 shown, nothing pending.
    void clear();

    // What the display shows: the number being typed, or the latest result
    // with at most 12 significant digits, or why there is none ("Cannot
    // divide by zero", "Too large") until the next digit or clear.
    QString display() const;
    // The number as it would be copied: the display unless it shows an error.
    QString result() const;
    bool failed() const { return !failure_.isEmpty(); }

private:
    void applyPending();
    static QString numberText(double value);

    QString typed_;      // the number being typed; empty when a result shows
    double value_ = 0.0; // the result so far
    QChar pending_;      // the operation waiting for its second number
    QString failure_;    // why there is no result
};
