/*
 * Tests the exhibitor slips window on a data root holding one show with three entries, two of them
 * for owner 00001 (Ash and Cedar) and one for owner 00002 (Birch). init also stores the club and
 * secretary names, orders the entry table by ARMBAND and moves to record 2. That gives a known
 * position the window must give back when it closes. Tests pick slips through the window's button
 * groups, choose a grid row, answer Find and the save prompt with scripted text, and read the
 * saved PDF back as text.
 */
#include "DataRootFixture.h"
#include "PdfText.h"

#include "communication/ExhSlipsForm.h"
#include "ui/TableModel.h"

#include "dbf/Table.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// "Print Exhibitor Slips": the choice of slips, the grid to pick the owner
// or dog from, Find, and the slips saved as a PDF.
class ExhSlipsFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;

    // Both helpers reach through the fixture, which init recreates and cleanup destroys, so they
    // are valid only inside a test.
    Tdmod& data() { return fixture->data(); }
    dbf::Table& entries() { return *data().TzDbf1(); }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        fixture->addShowDates(1, QDate(2027, 4, 10), 1);
        data().CreateShowEntryTable(1, "04/10/2027");
        QVERIFY(data().preferences().writeMany({PreferenceKeys::clubName.with("Riverbend Dog Club"),
                                                PreferenceKeys::secretaryName.with("Ann Lee")}));
        for (const auto& [last, owner, reg, dog] :
             {std::tuple{"Smith", "00001", "NUR1", "Ash"},
              std::tuple{"Baker", "00002", "NUR2", "Birch"},
              std::tuple{"Smith", "00001", "NUR3", "Cedar"}}) {
            entries().append();
            entries().setText("first", "Pat");
            entries().setText("last", last);
            entries().setText("owner_id", owner);
            entries().setText("reg", reg);
            entries().setText("dog", dog);
            entries().post();
        }
        // The ARMBAND order and record 2 are the state that theChoiceShowsTheGridInItsOrder
        // expects to find again after reject.
        entries().setOrder("ARMBAND");
        entries().go(2);
    }

    void cleanup() { fixture.reset(); }

    // Button 2 of the which group shows the grid ordered registration first, and button 1 shows it
    // last name first. Find reports a miss with the reply in capitals ("jones" becomes JONES). A
    // partial "smi" lands on entry 1, the first Smith. Rejecting the window restores the table's
    // order and record.
    void theChoiceShowsTheGridInItsOrder()
    {
        TExhSlipsForm window(data());
        window.show();
        QVERIFY(!window.lowerPanel()->isVisible());
        QVERIFY(window.prePaidGroup()->button(0)->isChecked());
        window.whichGroup()->button(2)->click();
        QVERIFY(window.lowerPanel()->isVisible());
        auto* model = qobject_cast<TableModel*>(window.grid()->model());
        QCOMPARE(model->columns(), QStringList({"reg", "dog", "last", "first"}));
        window.whichGroup()->button(1)->click();
        QCOMPARE(model->columns(), QStringList({"last", "first", "reg", "dog"}));

        fixture->messages.answerText(QStringLiteral("jones"));
        window.find();
        QVERIFY(fixture->messages.texts.contains("Could not find Last Name JONES"));
        fixture->messages.answerText(QStringLiteral("smi"));
        window.find();
        QCOMPARE(window.selection().entry, 1u);

        window.reject();
        QCOMPARE(QString::fromStdString(entries().order()), QStringLiteral("ARMBAND"));
        QCOMPARE(entries().recno(), 2u);
    }

    void oneOwnersSlipsAreSaved()
    {
        TExhSlipsForm window(data());
        window.show();
        window.whichGroup()->button(1)->click();
        auto* model = qobject_cast<TableModel*>(window.grid()->model());
        // rowOfRecord maps record 3 (Cedar) to its row in the last-name grid, since rows no longer
        // follow record numbers.
        window.grid()->setCurrentIndex(model->index(model->rowOfRecord(3), 0));
        window.prePaidGroup()->button(1)->click();
        const QString pdf = QString::fromStdString((fixture->dir / "slips.pdf").string());
        fixture->messages.answerText(pdf);
        window.saveAsPdf();
        QCOMPARE(fixture->messages.texts.last(), QStringLiteral("All Done!"));
        const QString text = pdfText(pdf);
        // Choosing Cedar's owner prints slips for both of that owner's dogs, Ash and Cedar, and
        // none for Baker's Birch; with pre-paid button 1 chosen, "Pre-Paid" is left out.
        QVERIFY(text.contains("Ash") && text.contains("Cedar"));
        QVERIFY(!text.contains("Birch"));
        QVERIFY(!text.contains("Pre-Paid"));
        QCOMPARE(window.closeButton()->text(), QStringLiteral("Close"));
    }
};

QTEST_MAIN(ExhSlipsFormTest)
#include "tst_exhslipsform.moc"
