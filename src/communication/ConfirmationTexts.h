#pragma once

#include "storage/Preferences.h"

#include <QDate>
#include <QString>

class Tdmod;

// The text pieces that the printed slip and the on-screen confirmation
// share. The two forms differ in small ways exhibitors have come to know
// (the slip's trial headings start at the margin, its default contact line
// has two blanks before "as"), so each piece says which form it is for.
namespace ConfirmationTexts
{

enum class Form { Slip, Screen };

// The club and secretary details of the preferences, trailing blanks
// dropped; a key never set reads "Unknown".
struct Letterhead {
    QString clubName;
    SecretaryInfo secretary;
    QString commentLine; // the "Line1" preference: the slip's own contact line

    static Letterhead read(const Preferences& preferences);
};

QString dropTrailingBlanks(const QString& text);

// The entry's jump heights as a confirmation shows them: both heights for a
// show with obedience classes, else the rally height alone, else nothing.
QString jumpHeights(const QString& obedienceHeight, const QString& rallyHeight,
                    bool showHasObedience);

// "Trial #n  " (a leading blank on screen), the weekday's first three
// letters, a blank and the trial's date as shown everywhere (MM/DD/YYYY).
QString trialHeading(int trial, const QDate& date, Form form);

// The secretary's own comment line, or the default request to report errors.
QString contactLine(const QString& commentLine, Form form);
inline const QString kSlipContactLine =
    QStringLiteral("Any Errors?  Please CONTACT the Show Secretary  as soon as possible.");
inline const QString kScreenContactLine =
    QStringLiteral("Any Errors?  Please CONTACT the Show Secretary as soon as possible.");

// How to reach the secretary: the slip leads with e-mail and phone, the
// screen with the postal address.
QString secretaryLine(const SecretaryInfo& secretary, Form form);

} // namespace ConfirmationTexts
