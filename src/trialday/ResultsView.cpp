/*
 * Builds the per-dog results text from an entry record, the dog, owner and show-date records and
 * the results table, then turns it into a printable listing or an e-mail to the owner. textFor
 * gathers a heading and lines, and listing only formats them. mailFor works from the text as
 * shown, which may have been edited, and reads the addresses afresh.
 */
#include "trialday/ResultsView.h"

#include "communication/MailSettings.h"
#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"
#include "storage/ResultKeys.h"

#include "dbf/Table.h"

#include <QLocale>

namespace ResultsView
{

namespace
{

using RecordValues::text;

// A trial lists at most this many entered classes; later ones are left out.
constexpr int kMostClassesPerTrial = 5;

std::optional<dbf::RecordView> findIn(const dbf::Table& table, const char* tag, const QString& key)
{
    // A blank key is never searched, so a blank owner id or registration finds nothing.
    if (key.trimmed().isEmpty())
        return std::nullopt;
    const auto recno = table.findRecord(tag, key.toStdString());
    if (!recno)
        return std::nullopt;
    return table.record(*recno);
}

std::optional<dbf::RecordView> ownerOf(Tdmod& data, const QString& ownerId)
{
    data.OpenOwners();
    return findIn(*data.Owners(), "OWNERID", ownerId);
}

ClassResult resultOf(const dbf::Table& results, int trial, QStringView classKey, const QString& reg)
{
    // The REGKEY key is built from trial, class and registration, so a dog entered but never
    // loaded for scoring comes back with found false.
    const QString key = ResultKeys::byRegistration(trial, classKey, reg);
    ClassResult result;
    if (const auto found = findIn(results, "REGKEY", key)) {
        result.found = true;
        result.score = text(*found, "score");
        result.nq = text(*found, "nq");
        result.place = text(*found, "place");
        result.runtime = text(*found, "runtime");
    }
    return result;
}

QString trimmedAll(const QString& s)
{
    return s.trimmed();
}

} // namespace

QString classLine(bool rally, const QString& className, const ClassResult& result)
{
    // A score containing ABS gets no nq; otherwise a non-blank nq is added, so score 195 with nq Q
    // gives "195 (Q)".
    QString score = QStringLiteral("Not Scored");
    if (result.found) {
        score = result.score;
        if (!result.score.contains(u"ABS") && !result.nq.trimmed().isEmpty())
            score += " (" + result.nq + ")";
    }
    // A blank place leaves the placing empty, though the line still ends with its separating
    // blanks.
    const QString placing =
        result.place.trimmed().isEmpty() ? QString() : "Placed: " + result.place;
    if (rally)
        return "(R) " + className + "  Runtime: " + result.runtime + "  " + score + "  " + placing;
    return "(Ob) " + className + "  " + score + "  " + placing;
}

Text textFor(Tdmod& data, std::uint32_t recno)
{
    Preferences& prefs = data.preferences();
    const QString club = trimmedAll(prefs.clubName());
    const SecretaryInfo sec = prefs.secretary();
    QString closing = trimmedAll(prefs.slipCommentLine());
    // An unset slip comment falls back to the default closing.
    if (closing == Preferences::kUnknown)
        closing = kDefaultClosing;

    const dbf::Table& entries = *data.TzDbf1();
    const dbf::RecordView entry = entries.record(recno);
    const QString reg = text(entry, "reg");
    data.OpenDogs();
    // The whole number: "AB123" must not take the dog of "AB1234".
    const auto dog = findIn(*data.Dogs(), "regnum", reg.trimmed().toUpper().leftJustified(12));
    // Every dog field reads as empty when the dog record is not found, so the text is still built.
    const auto dogText = [&](const char* field) { return dog ? text(*dog, field) : QString(); };
    const QString owner2 = dogText("owner2").trimmed();

    Text t;
    t.heading = "Entry Confirmation - " + club;
    QStringList& l = t.lines;
    l << QString();

    QString addressText;
    if (const auto owner = ownerOf(data, text(entry, "owner_id")))
        addressText = text(*owner, "address") + "   " + text(*owner, "city") + ", " +
                      text(*owner, "state") + "   " + text(*owner, "zip");
    const QString name = text(entry, "first") + u' ' + text(entry, "last");
    // A second owner moves the address to a line of its own and adds an Other Owners line further
    // down.
    if (!owner2.isEmpty()) {
        l << "Owner:  " + name + " & " + owner2;
        l << "     " + addressText;
    } else {
        l << "Owner:  " + name + "    " + addressText;
    }
    l << QString();

    l << "Dog Info:    " + data.DogTitledName(recno) + "     " + "  Reg #:  " + reg;
    const QString birth = dog ? RecordValues::dateText(dog->date("bdate")) : QString();
    l << "     Sex:  " + dogText("sex") + "     Birthdate:  " + birth + "     " +
             text(entry, "breed");
    const QString sire = dogText("sire"), dam = dogText("dam");
    if (!sire.trimmed().isEmpty() || !dam.trimmed().isEmpty())
        l << "     Sire: " + sire + "   Dam: " + dam;
    QString breeder = "Breeder:  " + dogText("breeder");
    if (const QString handler = text(entry, "handler"); !handler.trimmed().isEmpty())
        breeder += "\t\tHandler: " + handler;
    l << breeder;
    if (!owner2.isEmpty())
        l << "Other Owners: " + owner2;
    l << QString();

    const QString obedHeight = text(entry, "ob_jmpht");
    const QString rallyHeight = text(entry, "rallyjmpht");
    QString heights;
    // A rally height alone is shown when the obedience height is blank and the rally one is not;
    // otherwise heights appear only for a show with obedience, the rally height added when
    // present.
    if (obedHeight.trimmed().isEmpty() && !rallyHeight.trimmed().isEmpty())
        heights = "Rally Jump Ht: " + rallyHeight;
    else if (data.ShowHasObedience())
        heights = rallyHeight.trimmed().isEmpty()
                      ? "High Jump Ht: " + obedHeight
                      : "High Jump: " + obedHeight + "  Rally Jump Ht: " + rallyHeight;
    l << "Armband #:  " + text(entry, "arm") + " " + QString(15, u' ') + heights;
    l << QString() << QStringLiteral("        Classes Entered:");

    data.OpenResults(data.currentShowNumber());
    const dbf::Table& results = *data.Results();
    const auto show = data.showDatesRecord();
    // Without a show dates record no trial is listed, and the trial count never passes
    // ClassCodes::maxTrials.
    const int trials = show ? std::min(int(show->number("num_trials")), ClassCodes::maxTrials) : 0;
    for (int trial = 1; trial <= trials; ++trial) {
        const QDate date = RecordValues::date(*show, "t" + std::to_string(trial) + "_date");
        l << " Trial #" + QString::number(trial) + "  " +
                 QLocale(QLocale::English).dayName(date.dayOfWeek()).left(3) + u' ' +
                 RecordValues::dateText(RecordValues::toDate(date));
        int listed = 0;
        for (const auto section : {ClassCodes::Section::Obedience, ClassCodes::Section::Rally}) {
            for (const ClassCodes::ClassCode& cls : ClassCodes::classesOf(section)) {
                const QString flag = ClassCodes::entryFlagName(cls.key, trial);
                // Obedience classes come before rally ones, and once five are listed any further
                // entered class of the trial is skipped.
                if (!entry.logical(flag.toStdString()) || listed == kMostClassesPerTrial)
                    continue;
                ++listed;
                l << classLine(section == ClassCodes::Section::Rally,
                               data.ClassNameForField(flag).trimmed(),
                               resultOf(results, trial, cls.key, reg));
            }
        }
        if (trial < trials)
            l << QString();
    }

    int notes = 0;
    bool prePaid = false;
    // Notes and the pre-paid mark come from every live entry record with the same registration
    // text, not only this one; at most four printable notes are shown.
    for (std::uint32_t r : entries.recordsInOrder({}, [&](const dbf::RecordView& other) {
             return !other.deleted() && text(other, "reg") == reg;
         })) {
        const dbf::RecordView other = entries.record(r);
        const QString note = text(other, "notes");
        if (!note.trimmed().isEmpty() && other.logical("printit") && notes < 4) {
            ++notes;
            l << QString() << "*** " + note + " ***";
        }
        prePaid = prePaid || other.logical("prepaidcat");
    }
    if (prePaid)
        l << QString() << QStringLiteral("++++ Pre-Paid Catalog = Yes ++++");

    l << QString() << closing;
    l << sec.name.trimmed() + "    " + sec.address.trimmed() + "  " + sec.city.trimmed() + ", " +
             sec.state.trimmed() + "  " + sec.zip.trimmed() + "    " + sec.phone.trimmed() +
             "    " + sec.email.trimmed();
    return t;
}

RichListing listing(const Text& text)
{
    RichListing r(kCaption);
    r.setFont(QStringLiteral("Arial"), 10);
    r.setBold(true);
    r.addLine(text.heading);
    r.setBold(false);
    r.setPointSize(8);
    r.setTabStops({150, 200, 250, 300, 400, 450});
    for (const QString& line : text.lines)
        r.addLine(line);
    return r;
}

Result<MailMessage> mailFor(Tdmod& data, std::uint32_t recno, const QString& shownText)
{
    const Preferences& preferences = data.preferences();
    const SecretaryInfo sec = preferences.secretary();
    const QString secretaryEmail = sec.email.trimmed();
    // The checks run in order (secretary e-mail, owner record, owner e-mail, then the message's
    // own check) and the first failure is returned.
    if (secretaryEmail.isEmpty() || secretaryEmail == Preferences::kUnknown)
        return Result<MailMessage>::failure(kNoSecretaryEmail);
    const dbf::RecordView entry = data.TzDbf1()->record(recno);
    const QString ownerId = text(entry, "owner_id");
    const auto owner = ownerOf(data, ownerId);
    if (!owner)
        return Result<MailMessage>::failure(kNoOwner);
    const QString to = text(*owner, "email").trimmed();
    if (to.isEmpty())
        return Result<MailMessage>::failure(kNoOwnerEmail);

    const QString ownerName = (text(entry, "first") + u' ' + text(entry, "last")).trimmed();
    MailMessage message;
    message.from = {sec.name.trimmed(), MailSettings::read(preferences).fromAddress(secretaryEmail),
                    QStringLiteral("the secretary (Tools, Preferences)")};
    message.to = {ownerName, to, QStringLiteral("owner %1 %2").arg(ownerId, ownerName)};
    message.subject = "NUR Entry Confirmation - " + data.ReadClubName().trimmed();
    // The body is the shown text split into lines, each trimmed, so edits made on screen are what
    // is sent.
    for (const QString& line : MailMessage::linesOf(shownText))
        message.bodyLines << line.trimmed();
    if (Done checked = message.check(); !checked)
        return Result<MailMessage>::failure(checked.message());
    return message;
}

} // namespace ResultsView
