/*
 * Qt Test cases for the armband, return-address and check-in label windows, each run against a
 * fresh data root holding show 1 and its empty entry table. addEntry appends one entry per call.
 * The tests check the counts a window reports on begin and how the start row and column are
 * bounded by the chosen sheet size. They also check what ends up in the saved PDF, whose path is
 * queued as the scripted answer before saveAsPdf.
 */
#include "labels/ArmbandLabForm.h"
#include "labels/CheckInLabs2Form1.h"
#include "labels/ReturnAddrForm1.h"
#include "storage/TableSchemas.h"
#include "ui/LabelStartWidget.h"

#include "DataRootFixture.h"
#include "PdfText.h"

#include "dbf/Table.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The label windows of the show: armbands, return addresses, check-in
// envelopes.
class LabelFormsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;

    // Appends one entry and sets each listed flag to true. arm is stored as given, but the dog
    // name uses the trimmed value, so an arm of "  101" gives "Dog 101".
    void addEntry(const QString& first, const QString& last, const QString& arm,
                  const QStringList& flags)
    {
        dbf::Table& entries = *fixture->data().TzDbf1();
        entries.append();
        entries.setText("first", first.toStdString());
        entries.setText("last", last.toStdString());
        entries.setText("arm", arm.toStdString());
        // Building the dog name from the armband lets a PDF check find an entry by its number.
        entries.setText("dog", ("Dog " + arm.trimmed()).toStdString());
        for (const QString& flag : flags)
            entries.setLogical(flag.toStdString(), true);
        entries.post();
    }

    QString file(const QString& name) const { return fixture->root() + u'/' + name; }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        fixture->addShowDates(1, QDate(2026, 3, 6), 3);
        fixture->data().CreateShowEntryTable(1, "03/06/2026");
    }
    void cleanup() { fixture.reset(); }

    void armbandLabelsCountTheLabelsOfTheChosenTrialAndEmptyTheListWhenPrinted()
    {
        // Builds 61 entries, Lee01 to Lee61, with armbands 101 to 161. All are in t1orna except
        // the 61st, which is in t3orna.
        for (int i = 1; i <= 61; ++i)
            addEntry("Ann", QStringLiteral("Lee%1").arg(i, 2, 10, QChar(u'0')),
                     QString::number(100 + i).rightJustified(5), {i == 61 ? "t3orna" : "t1orna"});
        TArmbandLabForm form(fixture->data());
        QCOMPARE(form.countGroup()->buttons().size(), 5); // all, each trial, trials 1 to 3
        QCOMPARE(form.countGroup()->button(4)->text(), QStringLiteral("Trial # 3 entries only"));
        QVERIFY(form.callNameGroup()->button(1)->isChecked());
        QVERIFY(form.registrationGroup()->button(0)->isChecked());
        form.begin();
        // Three sheets with one label on the last means 30 labels a sheet: 61 is two full sheets
        // of 30 plus one.
        QCOMPARE(form.countLines(), (QStringList{"Your Database contains 61  Records",
                                                 "You will need 3 sheets of labels",
                                                 "The last sheet will use 1 label"}));
        QVERIFY(form.startWidget()->startButton(1)->isChecked());

        // A second form limited to trial 3 with the second size counts only armband 161. That size
        // offers start positions up to 10 and none at 11.
        TArmbandLabForm trialThree(fixture->data());
        trialThree.countGroup()->button(4)->setChecked(true);
        trialThree.sizeGroup()->button(1)->setChecked(true);
        trialThree.begin();
        QCOMPARE(trialThree.labelCount(), 1);
        QCOMPARE(trialThree.countLines().at(1), QStringLiteral("You will need 1 sheet of labels"));
        QVERIFY(trialThree.startWidget()->startButton(10));
        QVERIFY(!trialThree.startWidget()->startButton(11));

        // begin fills the armband work table with one record per label. After the trial-3 run it
        // holds 1.
        const QString work = fixture->data().root().tableFile(TableSchemas::ArmbandLabels());
        QCOMPARE(dbf::Table::open(work.toStdString(), dbf::Table::Access::ReadOnly)->recordCount(),
                 1u);
        fixture->messages.answerText(file("arm.pdf"));
        trialThree.saveAsPdf();
        QCOMPARE(fixture->messages.texts.last(), QStringLiteral("All Done!"));
        // Armband 161 is the only trial-3 entry, so its number must appear in the PDF.
        QVERIFY(pdfText(file("arm.pdf")).contains("161"));
        // Saving the PDF empties the work table again.
        QCOMPARE(dbf::Table::open(work.toStdString(), dbf::Table::Access::ReadOnly)->recordCount(),
                 0u);
    }

    void returnLabelsRefuseAStartOffTheSheet()
    {
        TReturnAddrForm1 form(fixture->data());
        form.show();
        // The default size is 80 a page. The checks below accept row 20 and column 4, and refuse
        // row 21 and column 5, since 20 rows of 4 make 80.
        QCOMPARE(form.countField()->text(), QStringLiteral("80"));
        form.rowField()->setText("21");
        QVERIFY(!form.leaveRow());
        // A refused row is also reported through the message capture.
        QCOMPARE(fixture->messages.texts.last(), QStringLiteral("Max Rows exceeded - Try again"));
        form.rowField()->setText("20");
        QVERIFY(form.leaveRow());
        form.columnField()->setText("4");
        QVERIFY(form.leaveColumn());
        form.columnField()->setText("5");
        QVERIFY(!form.leaveColumn());

        // Size 1 gives 30 a page, 3 across, so column 4 is refused. Row 10, column 3 is the last
        // position on the sheet.
        form.chooseSize(1);
        QCOMPARE(form.countField()->text(), QStringLiteral("30"));
        form.columnField()->setText("4");
        QVERIFY2(!form.leaveColumn(), "30 per page is 3 across");
        form.columnField()->setText("3");
        form.rowField()->setText("10");
        fixture->messages.answerText(file("return.pdf"));
        form.saveAsPdf();
        QVERIFY(QFileInfo::exists(file("return.pdf")));
    }

    void checkInOptionsStayApartAndCountTheOwners()
    {
        // Seven Ann Lee entries (101 to 107) and one Bo Ray entry make eight entries but two
        // owners.
        for (int i = 1; i <= 7; ++i)
            addEntry("Ann", "Lee", QString::number(100 + i).rightJustified(5), {"t1orna"});
        addEntry("Bo", "Ray", "  201", {"t1orna"});
        TCheckInLabs2Form1 form(fixture->data());
        QVERIFY(form.withArmbands()->isChecked());
        QVERIFY(!form.ownerOnly()->isChecked());
        QVERIFY(form.thirty()->isChecked());
        // The three options stay apart. Choosing eighty forces owner-only and clears the others,
        // and ticking withArmbands brings back thirty.
        form.eighty()->setChecked(true);
        QVERIFY2(form.ownerOnly()->isChecked(), "80 per page is for the owner's name only");
        QVERIFY(!form.withArmbands()->isChecked());
        QVERIFY(!form.thirty()->isChecked());
        form.withArmbands()->setChecked(true);
        QVERIFY(form.thirty()->isChecked());
        QVERIFY(!form.eighty()->isChecked());
        QVERIFY(!form.ownerOnly()->isChecked());
        QCOMPARE(form.format(), CheckInLabels::Format::WithArmbands);

        // Envelopes are counted per owner, so the eight entries give 2.
        QCOMPARE(form.envelopeCount(), 2);
        form.begin();
        // The count lines are compared exactly, including the missing space in "1sheet".
        QCOMPARE(form.countLines(), (QStringList{"Your Database contains 2  Records",
                                                 "You will need 1sheet of labels"}));
        fixture->messages.answerText(file("check.pdf"));
        form.saveAsPdf();
        const QString text = pdfText(file("check.pdf"));
        QVERIFY(text.contains("Lee, Ann"));
        QVERIFY(text.contains("105"));
        // Ann Lee has seven dogs, but at most five dog lines are printed. So 105 appears and 106
        // does not.
        QVERIFY2(!text.contains("106"), "five dog lines at most");
    }
};

QTEST_MAIN(LabelFormsTest)
#include "tst_labelforms.moc"
