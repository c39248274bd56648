#pragma once

#include <QString>
#include <QStringView>

namespace ResultKeys
{

// The start of a key of the results' REGKEY tag (trial, class key, number):
// the trial digit, the class key in its six characters and the registration
// number as stored, padded to its twelve, so that a number never finds the
// result of a longer one that begins with it ("AB123" and "AB1234"). The
// tag does not upper-case, so neither does the key.
inline QString byRegistration(int trial, QStringView classKey, QStringView reg)
{
    while (reg.endsWith(u' '))
        reg.chop(1);
    return QString::number(trial) + classKey.trimmed().toString().leftJustified(6, u' ', true) +
           reg.toString().leftJustified(12, u' ', true);
}

} // namespace ResultKeys
