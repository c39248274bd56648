/*
 * Checks the Tools calculator three ways: by key presses, by clicking its buttons, and by opening
 * it from the main form's menu. Each test builds its own window, and only the menu test needs a
 * data fixture and main form.
 */
#include "DataRootFixture.h"

#include "entry/MainForm.h"
#include "entry/MainFormCommands.h"
#include "storage/SessionSettings.h"
#include "ui/CalculatorWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Tools, Calculator: the keyboard drives it, its buttons too, and Copy puts
// the result on the clipboard.
class TestCalculatorWindow : public QObject
{
    Q_OBJECT

private slots:
    void theKeyboardDrivesIt()
    {
        CalculatorWindow window;
        window.show();
        // Key clicks reach the window only once it is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.display()->text(), "0");
        // The display shows only the operand being typed, so after 27.5*14 it reads 14. Return
        // then gives 27.5 × 14 = 385.
        QTest::keyClicks(&window, "27.5*14");
        QCOMPARE(window.display()->text(), "14");
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(window.display()->text(), "385");
        QVERIFY2(window.isVisible(), "Enter gives the result, it does not close the window");
        // New input chains on the last result: 385 / 4 = 96.25, this time ended with the keypad
        // Enter.
        QTest::keyClicks(&window, "/4");
        QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window.display()->text(), "96.25");

        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "96.25");

        // Typing 12 and then Backspace leaves 1; Escape resets the display to 0.
        QTest::keyClicks(&window, "12");
        QTest::keyClick(&window, Qt::Key_Backspace);
        QCOMPARE(window.display()->text(), "1");
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.display()->text(), "0");
        QVERIFY2(window.isVisible(), "Escape clears, it does not close the window");
    }

    void theButtonsDriveItAndCopyFollowsTheResult()
    {
        CalculatorWindow window;
        // Dividing 8 by 0 puts a message in the display and disables Copy. C then clears it before
        // the next sum.
        for (const char* caption : {"8", "/", "0", "="})
            window.button(QString::fromLatin1(caption))->click();
        QCOMPARE(window.display()->text(), "Cannot divide by zero");
        QVERIFY(!window.copyButton()->isEnabled());
        window.button("C")->click();
        for (const char* caption : {"1", ".", "5", "+", "2", "="})
            window.button(QString::fromLatin1(caption))->click();
        QCOMPARE(window.display()->text(), "3.5");
        QVERIFY(window.copyButton()->isEnabled());
        window.copyButton()->click();
        QCOMPARE(QApplication::clipboard()->text(), "3.5");
    }

    // The Tools menu item opens it, enabled with or without a show.
    void theToolsMenuOpensIt()
    {
        DataRootFixture fixture;
        SessionSettings session;
        TMainForm form(fixture.data().preferences(), session, fixture.messages);
        connectMenuCommands(form, fixture.data(), session);
        QAction* action = form.action(MenuAction::Calculator);
        // The fixture opens no show, so this shows the action is enabled without one.
        QVERIFY(action->isEnabled());
        QString title;
        // Runs inside the modal's loop started by trigger. It reads the title and closes the
        // window so that trigger returns.
        QTimer::singleShot(0, [&title] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            title = modal->windowTitle();
            modal->close();
        });
        action->trigger();
        QCOMPARE(title, "Calculator");
    }
};

QTEST_MAIN(TestCalculatorWindow)
#include "tst_calculatorwindow.moc"
