/*
 * Exercises the default settings dialog against a Preferences object rooted in a fresh temporary
 * directory, a SessionSettings value and scripted message replies. Each test builds a
 * TDefaultsForm and drives it by finding widgets by object name or by button text. It then checks
 * what the form shows, whether Apply is enabled, what reached the ini file and what was copied
 * back into the session. init runs before every slot, so no test sees another's file, session or
 * messages. The file is read back through IniFile and Preferences, and a missing file is taken as
 * proof that nothing was written.
 */
#include "storage/DefaultsForm.h"
#include "storage/IniFile.h"
#include "storage/Preferences.h"
#include "storage/SessionSettings.h"

#include "communication/MailPasswords.h"

#include "LocalSmtpServer.h"
#include "ScriptedMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{

// Matches a button by its exact visible text, trailing spaces included, so labels such as "Cancel
// " and "Okay " must be given character for character. When no button matches, qFatal stops the
// whole run instead of returning null.
QAbstractButton* button(const QWidget* form, const QString& text)
{
    for (QAbstractButton* candidate : form->findChildren<QAbstractButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    qFatal("no button \"%s\"", qPrintable(text));
}

// Looks the line edit up by object name, not by label; a missing name stops the run, so callers
// can dereference the result directly.
QLineEdit* edit(const QWidget* form, const char* name)
{
    auto* found = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no edit %s", name);
    return found;
}

// Returns an empty array when the file cannot be opened, so before-and-after comparisons still
// work when no file exists yet.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The slip comment the form shows when nothing is stored, and the text Reset Default puts back.
const QString kSlipDefault =
    QStringLiteral("Any Errors?  Please CONTACT the Show Secretary as soon as possible.");

} // namespace

class TestDefaultsForm : public QObject
{
    Q_OBJECT

private slots:
    // Replacing root_ destroys the previous QTemporaryDir and its files, so every test starts with
    // no ini file on disk.
    void init()
    {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        preferences_ = std::make_unique<Preferences>(root_->path());
        session_ = SessionSettings{};
        messages_ = ScriptedMessages();
    }

    // With no stored file, each text field reads "Unknown", armbands start at 101, the three
    // keyboard boxes are checked, and Apply starts disabled because nothing is pending.
    void freshRootShowsTheDefaults()
    {
        TDefaultsForm form(*preferences_, session_, messages_);
        QCOMPARE(form.windowTitle(), QStringLiteral("NUR Trial - Default Settings"));
        for (const char* name :
             {"clubName", "secretaryName", "email", "address", "city", "state", "zip"})
            QCOMPARE(edit(&form, name)->text(), QStringLiteral("Unknown"));
        QCOMPARE(edit(&form, "armbandStart")->text(), QStringLiteral("101"));
        QCOMPARE(edit(&form, "slipComment")->text(), kSlipDefault);
        for (const char* check : {"Enter same as Tab", "PageDown Key same as Save", "Auto Caps"})
            QVERIFY(button(&form, check)->isChecked());
        QVERIFY(button(&form, "Automatic - By Index After all Entries are inputted")->isChecked());
        QVERIFY(button(&form, "3 digits  (104)")->isChecked());
        QVERIFY(!button(&form, "Apply")->isEnabled());
    }

    void storedValuesSelectTheirChoices()
    {
        // The stored values "inputautomatic", "5" and "0" must select the matching radio buttons
        // and clear Auto Caps when loaded; loading them must not count as a pending change.
        QVERIFY(preferences_->writeMany(
            {PreferenceKeys::armbands.with("inputautomatic"), PreferenceKeys::digits.with("5"),
             PreferenceKeys::autoCaps.with("0"), PreferenceKeys::slipComment.with("See you!")}));
        TDefaultsForm form(*preferences_, session_, messages_);
        QVERIFY(button(&form, "Automatic - as Entries are inputted   ")->isChecked());
        QVERIFY(button(&form, "5 digits  (16004  = Jmp Ht + #)")->isChecked());
        QVERIFY(!button(&form, "Auto Caps")->isChecked());
        QCOMPARE(edit(&form, "slipComment")->text(), QStringLiteral("See you!"));
        QVERIFY(!button(&form, "Apply")->isEnabled());
    }

    // Each row supplies one kind of change; the last row clicks the 3-digit radio that is already
    // chosen, and even that must enable Apply.
    void everyKindOfChangeEnablesApply_data()
    {
        QTest::addColumn<std::function<void(TDefaultsForm&)>>("change");
        QTest::newRow("edit") << std::function<void(TDefaultsForm&)>(
            [](TDefaultsForm& f) { QTest::keyClicks(edit(&f, "city"), "x"); });
        QTest::newRow("check box") << std::function<void(TDefaultsForm&)>(
            [](TDefaultsForm& f) { button(&f, "Auto Caps")->click(); });
        QTest::newRow("radio") << std::function<void(TDefaultsForm&)>(
            [](TDefaultsForm& f) { button(&f, "4 digits  (1004)")->click(); });
        QTest::newRow("chosen radio again") << std::function<void(TDefaultsForm&)>(
            [](TDefaultsForm& f) { button(&f, "3 digits  (104)")->click(); });
    }

    void everyKindOfChangeEnablesApply()
    {
        QFETCH(std::function<void(TDefaultsForm&)>, change);
        TDefaultsForm form(*preferences_, session_, messages_);
        change(form);
        QVERIFY(button(&form, "Apply")->isEnabled());
    }

    // Cancel is checked in two states: with no file, none may be created; with a file written by
    // setLastShow, its bytes must stay identical after an edit and Cancel.
    void cancelAfterEditingWritesNothing()
    {
        TDefaultsForm fresh(*preferences_, session_, messages_);
        QTest::keyClicks(edit(&fresh, "clubName"), " Club");
        button(&fresh, "Auto Caps")->click();
        button(&fresh, "Cancel ")->click();
        QCOMPARE(fresh.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(preferences_->filePath()));

        QVERIFY(preferences_->setLastShow("12"));
        const QByteArray before = fileBytes(preferences_->filePath());
        TDefaultsForm existing(*preferences_, session_, messages_);
        QTest::keyClicks(edit(&existing, "zip"), "44101");
        button(&existing, "Cancel ")->click();
        QCOMPARE(fileBytes(preferences_->filePath()), before);
    }

    void applyWritesEveryKeyAndRefreshesTheSession()
    {
        // The session starts with every keyboard flag off and manual 5-digit armbands, so the
        // checks at the end can only pass if Apply copies the form's values into it.
        session_.keyboard = {false, false, false, false};
        session_.armbands = {ArmbandCreation::Manual, 5};
        TDefaultsForm form(*preferences_, session_, messages_);
        edit(&form, "clubName")->selectAll();
        QTest::keyClicks(edit(&form, "clubName"), "Hills Obedience Club");
        // home(false) puts the cursor at the start before typing; the ten digits "5551234567" are
        // later read back as "555-123-4567".
        QLineEdit* phone = edit(&form, "phone");
        phone->home(false);
        QTest::keyClicks(phone, "5551234567");
        button(&form, "Manual - after all Entries are inputted")->click();
        button(&form, "4 digits  (1004)")->click();
        button(&form, "PageDown Key same as Save")->click();
        button(&form, "Apply")->click();

        // A successful Apply clears the pending state, which disables Apply again.
        QVERIFY(!button(&form, "Apply")->isEnabled());
        const IniFile ini(preferences_->filePath());
        // All fifteen keys must exist after Apply, including ones never edited, such as City and
        // Line1; Apply therefore writes every key, not only the changed ones.
        const QList<QPair<const char*, const char*>> expected = {
            {"ClubInfo", "ClubName"},       {"SecretaryInfo", "Name"},
            {"SecretaryInfo", "Address"},   {"SecretaryInfo", "City"},
            {"SecretaryInfo", "State"},     {"SecretaryInfo", "Zip"},
            {"SecretaryInfo", "Phone"},     {"SecretaryInfo", "Email"},
            {"Preferences", "Line1"},       {"Preferences", "EnterAsTab"},
            {"Preferences", "PgdnAsSave"},  {"Preferences", "AutoCaps"},
            {"Preferences", "Armbands"},    {"Preferences", "Digits"},
            {"Preferences", "ArmbandStart"}};
        for (const auto& [section, key] : expected)
            QVERIFY2(ini.read(section, key).has_value(), key);
        QCOMPARE(preferences_->clubName(), QStringLiteral("Hills Obedience Club"));
        QCOMPARE(preferences_->secretary().phone, QStringLiteral("555-123-4567"));
        // City was never edited, so it keeps the default "Unknown" that the form loaded.
        QCOMPARE(preferences_->secretary().city, QStringLiteral("Unknown"));
        QCOMPARE(preferences_->slipCommentLine(), kSlipDefault);
        QCOMPARE(ini.read("Preferences", "Armbands"), QStringLiteral("Manual"));
        QCOMPARE(ini.read("Preferences", "PgdnAsSave"), QStringLiteral("0"));
        QCOMPARE(ini.read("Preferences", "Digits"), QStringLiteral("4"));

        // Only PageDown was unchecked, so the other keyboard flags come back on from the form's
        // defaults; mainEnterAsTab follows Enter same as Tab as well.
        QVERIFY(session_.keyboard.mainEnterAsTab);
        QVERIFY(session_.keyboard.enterAsTab);
        QVERIFY(!session_.keyboard.pgdnAsSave);
        QVERIFY(session_.keyboard.autoCaps);
        QCOMPARE(session_.armbands.creation, ArmbandCreation::Manual);
        QCOMPARE(session_.armbands.digits, 4);
    }

    // Only the state is edited; the phone must stay "Unknown", so a phone box nobody touched is
    // not turned into a formatted number.
    void untouchedPhoneKeepsItsStoredText()
    {
        TDefaultsForm form(*preferences_, session_, messages_);
        QTest::keyClicks(edit(&form, "state"), "OH");
        button(&form, "Apply")->click();
        QCOMPARE(preferences_->secretary().phone, QStringLiteral("Unknown"));
    }

    // Okay with nothing pending accepts the dialog without creating a file; after an edit it
    // writes the new armband start before closing.
    void okayWritesOnlyPendingChanges()
    {
        TDefaultsForm unchanged(*preferences_, session_, messages_);
        button(&unchanged, "Okay ")->click();
        QCOMPARE(unchanged.result(), int(QDialog::Accepted));
        QVERIFY(!QFile::exists(preferences_->filePath()));

        TDefaultsForm edited(*preferences_, session_, messages_);
        edit(&edited, "armbandStart")->selectAll();
        QTest::keyClicks(edit(&edited, "armbandStart"), "201");
        button(&edited, "Okay ")->click();
        QCOMPARE(edited.result(), int(QDialog::Accepted));
        QCOMPARE(preferences_->armbandStart(), QStringLiteral("201"));
    }

    // Reset Default replaces a stored comment with kSlipDefault and counts as a change.
    void resetDefaultRestoresTheCommentAndEnablesApply()
    {
        QVERIFY(preferences_->writeMany({PreferenceKeys::slipComment.with("Old comment")}));
        TDefaultsForm form(*preferences_, session_, messages_);
        button(&form, "Reset Default")->click();
        QCOMPARE(edit(&form, "slipComment")->text(), kSlipDefault);
        QVERIFY(button(&form, "Apply")->isEnabled());
    }

    // Apply is enabled even though the text already equals the default, so the click itself marks
    // a change.
    void resetDefaultEnablesApplyEvenWhenTheTextIsUnchanged()
    {
        TDefaultsForm form(*preferences_, session_, messages_);
        button(&form, "Reset Default")->click();
        QVERIFY(button(&form, "Apply")->isEnabled());
    }

    // Typing 120 characters leaves 105 in the slip comment box.
    void commentLineHoldsAtMost105Characters()
    {
        TDefaultsForm form(*preferences_, session_, messages_);
        QLineEdit* comment = edit(&form, "slipComment");
        comment->selectAll();
        QTest::keyClicks(comment, QString(120, u'x'));
        QCOMPARE(comment->text().size(), 105);
    }

    // Help shows exactly one message and nothing more.
    void helpSaysStillWorkingOn()
    {
        TDefaultsForm form(*preferences_, session_, messages_);
        button(&form, "Help ")->click();
        QCOMPARE(messages_.texts, QStringList{"Still working on"});
    }

    // A Preferences rooted at a folder that does not exist cannot be written. Okay then shows one
    // error naming gendefs.ini, leaves the dialog Rejected and keeps Apply enabled, so the edit is
    // still pending.
    void failedWriteIsReportedAndTheWindowStaysOpen()
    {
        Preferences unwritable(root_->filePath("no-such-folder"));
        TDefaultsForm form(unwritable, session_, messages_);
        QTest::keyClicks(edit(&form, "clubName"), "x");
        button(&form, "Okay ")->click();
        QCOMPARE(messages_.requests.size(), 1);
        QCOMPARE(messages_.requests.last().kind, MessageKind::Error);
        QVERIFY2(messages_.texts.last().contains("gendefs.ini"),
                 qPrintable(messages_.texts.last()));
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(button(&form, "Apply")->isEnabled());
    }

    // The port starts at 587 and switches to 465 when TLS is chosen; security is stored in lower
    // case. The password never reaches the ini file and the box is cleared after Apply, yet
    // MailPasswords::find still returns it for this run.
    void emailPageWritesItsOwnSectionButNeverThePassword()
    {
        TDefaultsForm form(*preferences_, session_, messages_);
        QTest::keyClicks(edit(&form, "mailServer"), "mail.hills.example");
        auto* security = form.findChild<QComboBox*>("mailSecurity");
        auto* port = form.findChild<QSpinBox*>("mailPort");
        QCOMPARE(port->value(), 587);
        security->setCurrentIndex(security->findText("TLS"));
        QCOMPARE(port->value(), 465);
        QTest::keyClicks(edit(&form, "mailUser"), "club");
        QTest::keyClicks(edit(&form, "mailPassword"), "pw-never-in-the-ini");
        QTest::keyClicks(edit(&form, "mailSender"), "entries@hills.example");
        button(&form, "Apply")->click();

        const IniFile ini(preferences_->filePath());
        QCOMPARE(ini.read("Email", "Server"), QStringLiteral("mail.hills.example"));
        QCOMPARE(ini.read("Email", "Port"), QStringLiteral("465"));
        QCOMPARE(ini.read("Email", "Security"), QStringLiteral("tls"));
        QCOMPARE(ini.read("Email", "UserName"), QStringLiteral("club"));
        QCOMPARE(ini.read("Email", "SenderAddress"), QStringLiteral("entries@hills.example"));
        QVERIFY(!fileBytes(preferences_->filePath()).contains("pw-never-in-the-ini"));
        QVERIFY(edit(&form, "mailPassword")->text().isEmpty());
        // Kept for this run at least, whether or not a secret store answered.
        QCOMPARE(MailPasswords::find(MailSettings::read(*preferences_)),
                 QStringLiteral("pw-never-in-the-ini"));
    }

    // A local SMTP server with no encryption accepts only club with s3cret. The right password
    // yields the success text; a wrong one yields an error carrying the server's 535 reply.
    // Neither test delivers mail.
    void testConnectionReportsTheServersAnswer()
    {
        LocalSmtpServer server({LocalSmtpServer::Options::Security::None, "club:s3cret"});
        QVERIFY2(server.started(), qPrintable(server.error()));
        TDefaultsForm form(*preferences_, session_, messages_);
        auto* security = form.findChild<QComboBox*>("mailSecurity");
        security->setCurrentIndex(security->findText("None"));
        form.findChild<QSpinBox*>("mailPort")->setValue(server.port());
        QTest::keyClicks(edit(&form, "mailServer"), "127.0.0.1");
        QTest::keyClicks(edit(&form, "mailUser"), "club");
        QTest::keyClicks(edit(&form, "mailPassword"), "s3cret");
        button(&form, "Test Connection")->click();
        QCOMPARE(messages_.texts,
                 QStringList{"The mail server 127.0.0.1 answered and took the login of club."});

        edit(&form, "mailPassword")->setText("guess");
        button(&form, "Test Connection")->click();
        QCOMPARE(messages_.requests.last().kind, MessageKind::Error);
        QVERIFY2(messages_.texts.last().contains("535"), qPrintable(messages_.texts.last()));
        QVERIFY(server.delivered().isEmpty());
    }

private:
    // Declared before preferences_, so it is destroyed after it and the directory outlives the
    // object that writes into it.
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<Preferences> preferences_;
    SessionSettings session_;
    ScriptedMessages messages_;
};

QTEST_MAIN(TestDefaultsForm)
#include "tst_defaultsform.moc"
