/*
 * Converts between the stored preferences and the DefaultsValues a preferences window edits.
 * readDefaultsValues fills one from Preferences and puts the default slip comment in place of one
 * never stored. writeDefaultsValues turns one back into a single list of ini entries, mail
 * settings included, and hands it to writeMany so that every key is written in one pass.
 */
#include "storage/DefaultsValues.h"

namespace K = PreferenceKeys;

DefaultsValues readDefaultsValues(const Preferences& preferences)
{
    DefaultsValues values;
    values.clubName = preferences.clubName();
    values.secretary = preferences.secretary();
    values.enterAsTab = preferences.enterAsTab();
    values.pgdnAsSave = preferences.pgdnAsSave();
    values.autoCaps = preferences.autoCaps();
    values.armbandCreation = preferences.armbandCreation();
    values.armbandDigits = preferences.armbandDigits();
    values.armbandStart = preferences.armbandStart();
    const QString comment = preferences.slipCommentLine();
    // A stored comment that is not kUnknown is kept as stored, even if longer than the slip
    // allows; it is cut to length only on write.
    values.slipComment =
        comment == Preferences::kUnknown ? DefaultsValues::kDefaultSlipComment : comment;
    values.mail = MailSettings::read(preferences);
    return values;
}

bool writeDefaultsValues(Preferences& preferences, const DefaultsValues& values)
{
    const SecretaryInfo& s = values.secretary;
    // The slip prints one comment line, so only the first line is kept.
    const QString comment = values.slipComment.section(u'\n', 0, 0)
                                .remove(u'\r')
                                .left(DefaultsValues::kSlipCommentMaxLength);
    // Every entry value is text: booleans and the armband mode go through Preferences' text
    // helpers, digits through QString::number; a comment "A\r\nB" was stored as "A".
    QList<IniEntry> entries{
        K::clubName.with(values.clubName),
        K::secretaryName.with(s.name),
        K::address.with(s.address),
        K::city.with(s.city),
        K::state.with(s.state),
        K::zip.with(s.zip),
        K::phone.with(s.phone),
        K::email.with(s.email),
        K::slipComment.with(comment),
        K::enterAsTab.with(Preferences::boolText(values.enterAsTab)),
        K::pgdnAsSave.with(Preferences::boolText(values.pgdnAsSave)),
        K::autoCaps.with(Preferences::boolText(values.autoCaps)),
        K::armbands.with(Preferences::armbandCreationText(values.armbandCreation)),
        K::digits.with(QString::number(values.armbandDigits)),
        K::armbandStart.with(values.armbandStart),
    };
    entries += values.mail.iniEntries();
    return preferences.writeMany(entries);
}
