/*
 * Tests the "Send Email" button of the on-screen entry confirmation, against a local mail server.
 * init sets the club, secretary and secretary's address, adds owners 00001 with an address and
 * 00002 without one, and adds three entries whose owners are 00001, 00002 and 00009, as records 1
 * to 3. sendFrom makes an entry current, opens the confirmation window and nests two zero-delay
 * timers: the outer one acts in the confirmation's modal loop and the inner one in the compose
 * dialog's. Each test then checks the messages shown, the delivered mail and the entry's
 * "emailsent" flag.
 */
#include "DataRootFixture.h"
#include "LocalSmtpServer.h"

#include "communication/MailComposeDialog.h"
#include "communication/ViewSlipsForm.h"

#include "dbf/Table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

// "Send Email" of the on-screen confirmation: the checks with their
// messages, the compose window with the text as edited, and "Email Conf
// Sent" ticked only once the mail server accepted the message.
class ViewSlipsEmailTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;

    Tdmod& data() { return fixture->data(); }
    dbf::Table& entries() { return *data().TzDbf1(); }

    // Matches the exact text, ampersand included, and returns nullptr when no button has it.
    static QAbstractButton* button(QWidget* window, const QString& text)
    {
        for (QAbstractButton* candidate : window->findChildren<QAbstractButton*>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }

    // Opens the confirmation of entry `recno`, lets `edit` change its text,
    // presses "Send Email" and lets `compose` act on the compose window, if
    // one opens. False when a window that should have opened did not.
    bool sendFrom(std::uint32_t recno, const std::function<void(QTextEdit*)>& edit,
                  const std::function<void(QWidget*)>& compose)
    {
        // Makes record recno the current entry before the confirmation window opens.
        entries().go(recno);
        bool viewOpened = false;
        // Armed before openViewSlipsWindow, so it runs inside the confirmation's modal loop; if no
        // modal window is active it returns and viewOpened stays false.
        QTimer::singleShot(0, this, [&] {
            QWidget* view = QApplication::activeModalWidget();
            if (!view)
                return;
            viewOpened = true;
            edit(view->findChild<QTextEdit*>());
            // Armed before Send Email is clicked, so it fires inside the compose dialog's loop if
            // one opens; when a check stops the send, no MailComposeDialog is active and compose
            // is not called.
            QTimer::singleShot(0, this, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (qobject_cast<MailComposeDialog*>(modal))
                    compose(modal);
            });
            button(view, "Send Email")->click();
            view->close();
        });
        openViewSlipsWindow(data(), nullptr);
        return viewOpened;
    }

    // Reads the emailsent logical of record recno.
    bool emailSent(std::uint32_t recno) { return entries().record(recno).logical("emailsent"); }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        fixture->addShowDates(1, QDate(2027, 4, 10), 1);
        data().CreateShowEntryTable(1, "04/10/2027");
        // These three values feed the mail's subject, body and sender check; a row of the checks
        // test overwrites the email with "Unknown".
        QVERIFY(data().preferences().writeMany({PreferenceKeys::clubName.with("Riverbend Dog Club"),
                                                PreferenceKeys::secretaryName.with("Ann Lee"),
                                                PreferenceKeys::email.with("ann@example.com")}));
        data().OpenOwners();
        // Owner 00002 has an empty address, so entry 2 hits the "NO Owner Email Address" check.
        for (const auto& [id, email] :
             {std::pair{"00001", "pat@example.org"}, std::pair{"00002", ""}}) {
            data().Owners()->append();
            data().Owners()->setText("owner_id", id);
            data().Owners()->setText("email", email);
            data().Owners()->post();
        }
        // Owner 00009 is not among the owners, so entry 3 fails with "Owner ID not found".
        for (const char* owner : {"00001", "00002", "00009"}) {
            entries().append();
            entries().setText("first", "Pat");
            entries().setText("last", "Baker");
            entries().setText("owner_id", owner);
            entries().setText("dog", "Ash");
            entries().post();
        }
    }

    // Each row gives the entry's record number, whether the secretary's address stays set, and the
    // single message expected.
    void checksStopTheSendWithTheirMessages_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("secretaryEmail");
        QTest::addColumn<QString>("message");
        QTest::newRow("no secretary address")
            << 1 << false
            << "You need to fill-in your information under Task\\Defaults before you can send";
        QTest::newRow("owner without address")
            << 2 << true << "There is NO Owner Email Address for this record - aborting";
        QTest::newRow("owner ID not in the owners") << 3 << true << "Owner ID not found";
    }

    void checksStopTheSendWithTheirMessages()
    {
        QFETCH(int, entry);
        QFETCH(bool, secretaryEmail);
        QFETCH(QString, message);
        if (!secretaryEmail)
            QVERIFY(data().preferences().writeMany({PreferenceKeys::email.with("Unknown")}));
        bool composed = false;
        QVERIFY(sendFrom(
            entry, [](QTextEdit*) {},
            [&](QWidget* dialog) {
                composed = true;
                dialog->close();
            }));
        // Each check must stop the send before the compose window opens.
        QVERIFY(!composed);
        QCOMPARE(fixture->messages.texts, QStringList{message});
        QVERIFY(!emailSent(entry));
    }

    void acceptedMessageCarriesTheEditedTextAndTicksEmailSent()
    {
        // Default options; the server records each delivered message as a JSON object.
        LocalSmtpServer server({});
        QVERIFY2(server.started(), qPrintable(server.error()));
        MailSettings settings;
        settings.server = "127.0.0.1";
        settings.port = server.port();
        // A plain connection to the loopback server, with no TLS.
        settings.security = MailSecurity::None;
        QVERIFY(data().preferences().writeMany(settings.iniEntries()));

        bool composed = false;
        QVERIFY(sendFrom(
            1,
            [](QTextEdit* text) {
                text->moveCursor(QTextCursor::End);
                // The appended line ends in three spaces, yet the body is expected to end "See you
                // there!\n": trailing spaces are dropped and the text ends with a newline.
                text->insertPlainText("\nSee you there!   ");
            },
            [&](QWidget* dialog) {
                composed = true;
                button(dialog, "&Send")->click();
            }));
        QVERIFY(composed);
        // Any message shown would mean a failed send; the join puts them in the failure output.
        QVERIFY2(fixture->messages.texts.isEmpty(), qPrintable(fixture->messages.texts.join('\n')));
        // value(0) yields the first delivered message, or an empty object if none came, so the
        // compares then fail.
        const QJsonObject mail = server.delivered().value(0);
        QCOMPARE(mail["subject"].toString(),
                 QStringLiteral("NUR Entry Confirmation - Riverbend Dog Club"));
        QVERIFY(mail["body"].toString().startsWith("Entry Confirmation - Riverbend Dog Club\n"));
        QVERIFY(mail["body"].toString().endsWith("\nSee you there!\n"));
        QVERIFY(emailSent(1));
        // Sending does not move the entry table off record 1.
        QCOMPARE(entries().recno(), 1u);
    }

    void refusedMessageLeavesEmailSentUnticked()
    {
        LocalSmtpServer server({LocalSmtpServer::Options::Security::None, {}, {"pat@example.org"}});
        QVERIFY2(server.started(), qPrintable(server.error()));
        MailSettings settings;
        settings.server = "127.0.0.1";
        settings.port = server.port();
        settings.security = MailSecurity::None;
        QVERIFY(data().preferences().writeMany(settings.iniEntries()));

        QVERIFY(sendFrom(
            1, [](QTextEdit*) {},
            [&](QWidget* dialog) {
                // The failed send leaves the compose dialog open, so Cancel closes it.
                button(dialog, "&Send")->click();
                button(dialog, "Cancel")->click();
            }));
        // The one message shown carries the server's refusal reply.
        QCOMPARE(fixture->messages.texts.size(), 1);
        QVERIFY2(fixture->messages.texts.first().contains("550 5.1.1 <pat@example.org>"),
                 qPrintable(fixture->messages.texts.first()));
        QVERIFY(!emailSent(1));
    }
};

QTEST_MAIN(ViewSlipsEmailTest)
#include "tst_viewslipsemail.moc"
