/*
 * Drives the show-dates window with Qt Test, each test on a fresh data root. It checks which
 * buttons, tabs and class boxes are shown or enabled as a new show is keyed in, specified and
 * saved, and how edit mode saves changed classes and asks before closing. init builds a
 * DataRootFixture before every test and cleanup destroys it, so the files and recorded messages
 * never carry over. The helpers find buttons by visible text and children by object name, and
 * abort the run when one is missing. Answers to questions are queued on fixture messages before
 * the action that asks them.
 */
#include "DataRootFixture.h"
#include "entry/MainForm.h"
#include "storage/SessionSettings.h"

#include "setup/ShowDatesForm2.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace
{

// Compares the full label, mnemonic ampersand included, so "&Save" and "Save" never match each
// other; when two buttons share a text, the first in findChildren order wins.
QPushButton* button(const QWidget* form, const QString& text)
{
    for (QPushButton* candidate : form->findChildren<QPushButton*>()) {
        if (candidate->text() == text)
            return candidate;
    }
    // qFatal ends the whole test executable, not just this test, so a renamed button also stops
    // every later test; control never reaches the end of the function.
    qFatal("no button \"%s\"", qPrintable(text));
}

// Looks the child up by objectName, searching recursively, so the name must be unique within the
// form for the intended widget to be found.
template <typename T> T* child(const QWidget* form, const QString& name)
{
    auto* found = form->findChild<T*>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// Several tests use this text to find the Specify button; it must equal the button's label
// character for character, ampersand included.
const QString kSpecify = QStringLiteral("&Specify Classes for this Show");

} // namespace

class TestShowDatesForm : public QObject
{
    Q_OBJECT

private slots:
    // A new fixture per test keeps each test's data root and message recorder apart; cleanup
    // resets it before the next init runs.
    void init() { fixture_ = std::make_unique<DataRootFixture>(); }
    void cleanup() { fixture_.reset(); }

    // Keyed through, each key straight after the last: Alt+S clicks Specify
    // at once, so the Tabs after it reach the class boxes; after the save the
    // show is browsed, with the navigator and Edit, and nothing left to save.
    void aNewShowSavedFromTheKeyboardIsBrowsedAfterwards()
    {
        SessionSettings session;
        // Declared before form, so it is destroyed after the show-dates window; it is never shown
        // here.
        TMainForm main(fixture_->data().preferences(), session, fixture_->messages);
        // true opens the form for a new show, with Specify visible; the edit-mode tests pass false
        // and the form starts by browsing, with Edit enabled.
        TShowDatesForm2 form(fixture_->data(), true);
        form.show();
        // The keys are sent to the window handle and only reach the focus widget once the window
        // is active; without the wait they could be lost.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWindow* window = form.windowHandle();
        // The eight digits typed into the focused field give 06/15/2026. With no show in the
        // fixture the new show is number 1, which gives the expected name
        // Show-00001-06-15-2026.dbf.
        for (char c : QByteArray("06152026"))
            QTest::keyClick(window, c);
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier); // Specify Classes
        // The trial tabs, the trial's date, its event number, then the first
        // class box.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        // Space ticks the focused first class box, so the save has one class and passes the "no
        // classes" check that saveMessagesAndTheCreatedShow sees fail.
        QTest::keyClick(window, Qt::Key_Space);
        // Specify is hidden once pressed (newShowModeEnablesStepByStep checks this), so this
        // second Alt+S reaches Save.
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier); // Save
        // The file name carries the show number padded to five digits and the date as MM-DD-YYYY.
        QVERIFY(QFileInfo::exists(fixture_->root() + "/shows/Show-00001-06-15-2026.dbf"));
        QVERIFY(!button(&form, "&Save")->isEnabled());
        QVERIFY(!button(&form, "&Cancel")->isEnabled());
        QVERIFY(button(&form, "&Edit")->isEnabled());
        QVERIFY(child<QWidget>(&form, "navigator")->isEnabled());
    }

    void newShowModeEnablesStepByStep()
    {
        // With show 1 already present, the new show gets number 2, which the test expects
        // right-aligned in five characters as "    2".
        fixture_->addShowDates(1, QDate(2006, 9, 1), 1);
        TShowDatesForm2 form(fixture_->data(), true);
        form.show();
        QVERIFY(form.ready());
        QCOMPARE(form.windowTitle(), QStringLiteral("Show Dates And Classes Offered"));
        QCOMPARE(child<QLineEdit>(&form, "showNumber")->text(), QStringLiteral("    2"));

        // Before a date: only Cancel, Close and a disabled Specify.
        QVERIFY(button(&form, kSpecify)->isVisible());
        QVERIFY(!button(&form, kSpecify)->isEnabled());
        // The button text doubles as the failure message, naming the button that was wrongly
        // visible.
        for (const char* hidden : {"&Edit", "&Save", "&Find"})
            QVERIFY2(!button(&form, hidden)->isVisible(), hidden);
        QVERIFY(button(&form, "&Cancel")->isEnabled());
        QVERIFY(!child<QWidget>(&form, "navigator")->isVisible());
        QVERIFY(!child<QTabWidget>(&form, "trialTabs")->isVisible());

        // Only digits are typed; the date's slashes do not have to be keyed, as trialDate3 later
        // reads 10/15/2006.
        QTest::keyClicks(child<QLineEdit>(&form, "firstDate"), "10132006");
        QVERIFY(button(&form, kSpecify)->isEnabled());
        // Three trials; the tab loop below then expects tabs 0 to 2 visible and tab 3 hidden.
        child<QSpinBox>(&form, "trials")->setValue(3);

        // Specify shows the trials' tabs with their dates.
        QTest::mouseClick(button(&form, kSpecify), Qt::LeftButton);
        auto* tabs = child<QTabWidget>(&form, "trialTabs");
        QVERIFY(tabs->isVisible());
        QVERIFY(!button(&form, kSpecify)->isVisible());
        // For t = 0..3 the check is t < 3, so tab index 3 must report hidden while the first three
        // show.
        for (int t = 0; t < 4; ++t)
            QCOMPARE(tabs->isTabVisible(t), t < 3);
        QCOMPARE(tabs->tabText(2), QStringLiteral("Trial 3 / Day 3"));
        // Trial 3 falls two days after the first date of 10/13/2006: each trial is expected one
        // day after the one before.
        QCOMPARE(child<QLineEdit>(&form, "trialDate3")->text(), QStringLiteral("10/15/2006"));
        QVERIFY(child<QWidget>(&form, "navigator")->isVisible());
        QVERIFY(!child<QWidget>(&form, "navigator")->isEnabled());
        QVERIFY(button(&form, "&Save")->isEnabled());
        QVERIFY(button(&form, "&Edit")->isVisible());
        QVERIFY(!button(&form, "&Edit")->isEnabled());
        // The number after "classBox" matches the trial: in edit mode, clicking classBox2_14 sets
        // the t2rr flag.
        QCOMPARE(child<QCheckBox>(&form, "classBox2_19")->text(),
                 QStringLiteral("T Challenge Team"));
    }

    // Specify makes the window several times taller: it grows round its
    // centre and stays whole on the screen, its frame included.
    void specifyingClassesKeepsTheWindowOnTheScreen()
    {
        TShowDatesForm2 form(fixture_->data(), true);
        form.show();
        // Waiting for exposure fixes the window's screen and geometry before they are measured.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // availableGeometry leaves out taskbars and docks, so the check is against the usable
        // area.
        const QRect free = form.screen()->availableGeometry();
        const int before = form.height();
        // A show being made has no record number yet.
        QVERIFY(!child<QLabel>(&form, "recordStatus")->isVisible());
        QCOMPARE(child<QLabel>(&form, "indexStatus")->text(),
                 QStringLiteral("Current Index = Show Number"));

        QTest::keyClicks(child<QLineEdit>(&form, "firstDate"), "10132006");
        child<QSpinBox>(&form, "trials")->setValue(4);
        QTest::mouseClick(button(&form, kSpecify), Qt::LeftButton);
        // Four trials are specified; the window must come out more than twice its earlier height.
        QVERIFY(form.height() > 2 * before);
        // For a top-level widget pos() is the frame's corner while size() leaves the frame out, so
        // 16 by 40 pixels are added as the assumed allowance for borders and title bar.
        const QRect framed(form.pos(), form.size() + QSize(16, 40));
        // The failure message gives the window's size and position and the free area, to show how
        // it overflowed.
        QVERIFY2(free.contains(framed), qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                                       .arg(form.width())
                                                       .arg(form.height())
                                                       .arg(form.x())
                                                       .arg(form.y())
                                                       .arg(free.width())
                                                       .arg(free.height())));
        // The grown window must stay horizontally centred on the free area, within 10 pixels.
        QVERIFY(std::abs(framed.center().x() - free.center().x()) <= 10);
        // Every class box is there to be seen, not cut off at the bottom.
        QVERIFY(child<QCheckBox>(&form, "classBox1_13")->visibleRegion().boundingRect().height() >
                0);
    }

    void saveMessagesAndTheCreatedShow()
    {
        auto& messages = fixture_->messages;
        TShowDatesForm2 form(fixture_->data(), true);
        form.show();
        QTest::keyClicks(child<QLineEdit>(&form, "firstDate"), "10142006");
        QTest::mouseClick(button(&form, kSpecify), Qt::LeftButton);

        // No class box is ticked yet, so the save shows one message and creates no show.
        QTest::mouseClick(button(&form, "&Save"), Qt::LeftButton);
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("You haven't indicated any classes!  Please do so.")});
        QVERIFY(!form.showCreated());

        // Clearing the recorded texts makes the next comparison see only the second save's
        // messages.
        messages.texts.clear();
        // click() toggles the box and emits its signals just as a user's click would.
        child<QCheckBox>(&form, "classBox1_1")->click();
        QTest::mouseClick(button(&form, "&Save"), Qt::LeftButton);
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral(
                     "You will also have to specify;the Judging Assignments;under TASKS from "
                     "main menu;after you have added their name(s);to the Judge's Database")});
        // The second save succeeds: the file exists and the data reports a show open.
        QVERIFY(form.showCreated());
        QVERIFY(QFileInfo(fixture_->root() + "/shows/Show-00001-10-14-2006.dbf").isFile());
        QVERIFY(fixture_->data().showOpen());

        // The window now browses the shows.
        QVERIFY(child<QWidget>(&form, "navigator")->isEnabled());
        QVERIFY(button(&form, "&Edit")->isEnabled());
        QVERIFY(!button(&form, "&Save")->isEnabled());
        // The new show is the only record, so the status reads record 1 of 1.
        QCOMPARE(child<QLabel>(&form, "recordStatus")->text(),
                 QStringLiteral("Rec #     1 /     1"));
        QCOMPARE(child<QLabel>(&form, "indexStatus")->text(),
                 QStringLiteral("Current Index = Show Number"));
    }

    void editModeSavesChangedClassesWithItsNotice()
    {
        fixture_->addShowDates(1, QDate(2006, 10, 13), 2);
        auto& messages = fixture_->messages;
        // false opens in edit mode on the existing show, whose two trials give the classBox2_
        // boxes a tab.
        TShowDatesForm2 form(fixture_->data(), false);
        form.show();
        QVERIFY(form.ready());
        QVERIFY(!button(&form, kSpecify)->isVisible());
        QVERIFY(button(&form, "&Edit")->isEnabled());
        QVERIFY(!button(&form, "&Save")->isEnabled());
        // In edit mode the first date cannot be retyped.
        QVERIFY(child<QLineEdit>(&form, "firstDate")->isReadOnly());

        // Changing one class box is enough to enable Save.
        child<QCheckBox>(&form, "classBox2_14")->click();
        QVERIFY(button(&form, "&Save")->isEnabled());
        QTest::mouseClick(button(&form, "&Save"), Qt::LeftButton);
        // The modification notice comes as a request with a caption, not as a plain text message.
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].caption, QStringLiteral("Classes Have Been Modified"));
        // The save is checked in the stored record: the t2rr flag is now true.
        QVERIFY(fixture_->data().ShowDates()->logical("t2rr"));
        // Editing an existing show does not count as creating one.
        QVERIFY(!form.showCreated());
    }

    void closingAChangedShowAsksAndStaysWhenTheSaveIsRefused()
    {
        fixture_->addShowDates(1, QDate(2006, 10, 13), 1);
        auto& messages = fixture_->messages;
        TShowDatesForm2 form(fixture_->data(), false);
        form.show();
        // Typing into the event number marks the data changed, so Close asks whether to save.
        QTest::keyClicks(child<QLineEdit>(&form, "obedienceEvent1"), "77");
        // The answer is queued before the click; "Y" tries to save, the save fails on "no
        // classes", and the window stays open.
        messages.answer(u'Y');
        QTest::mouseClick(button(&form, "Cl&ose"), Qt::LeftButton);
        QCOMPARE(
            messages.texts,
            (QStringList{QStringLiteral("Data has been changed - Save it?"),
                         QStringLiteral("You haven't indicated any classes!  Please do so.")}));
        QVERIFY(form.isVisible());

        // "N" drops the change, so Close goes ahead.
        messages.answer(u'N');
        QTest::mouseClick(button(&form, "Cl&ose"), Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }

    void editModeWithoutShowsDoesNotOpen()
    {
        // Edit mode (false) with no shows in the data returns false and shows one message instead
        // of a window.
        QVERIFY(!openShowDatesWindow(fixture_->data(), nullptr, false));
        QCOMPARE(fixture_->messages.texts,
                 QStringList{
                     QStringLiteral("You have not started any Show yet - ;Go to FILE/New Trial")});
    }

private:
    std::unique_ptr<DataRootFixture> fixture_;
};

// QTEST_MAIN provides main(), creates the application object and runs each private slot between
// init and cleanup; the .moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestShowDatesForm)
#include "tst_showdatesform.moc"
