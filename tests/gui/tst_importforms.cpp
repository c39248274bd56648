/*
 * Qt Test cases for two import windows, each run against a fresh data root that init builds. The
 * entry case writes a small CSV into that root and queues its path as the scripted answer before
 * chooseFile. It then checks the preview text, the refused-rows list and the records added. The
 * previous-version case builds a dBASE owners table in a subfolder and hands the form a lookup
 * that always returns that folder, so Browse needs no dialog.
 */
#include "import/ImportEntriesForm.h"
#include "import/ImportOldForm1.h"

#include "DataRootFixture.h"

#include "dbf/Table.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The windows that bring records in: entries from an online entry service's
// spreadsheet, and the previous version's master files.
class ImportFormsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataRootFixture> fixture;

    // Creates or truncates the named file directly in the fixture's root, writes the bytes and
    // returns the full path for the form to be pointed at.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = fixture->root() + u'/' + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<DataRootFixture>();
        // Each test gets show 1 with its show-dates row. The row is then edited in place so the
        // t1or logical is set before the entry table is created.
        fixture->addShowDates(1, QDate(2026, 3, 6), 2);
        dbf::Table& dates = *fixture->data().ShowDates();
        // The edit, set, post order writes the flag back through the table's current record, which
        // addShowDates left on show 1.
        dates.edit();
        dates.setLogical("t1or", true);
        dates.post();
        fixture->data().CreateShowEntryTable(1, "03/06/2026");
    }
    // Dropping the fixture before the next init keeps each test's tables apart.
    void cleanup() { fixture.reset(); }

    void thePreviewShowsWhatWillBeAddedAndTheRefusedRows()
    {
        const QString csv = write("entries.csv", "reg,dog,first,last,ob_jmpht,t1\n"
                                                 "DN1,Rex,Ann,Lee,,ORNA\n"
                                                 "DN2,Fly,Ann,Lee,,OROB\n"
                                                 "DN3,Zip,Bo,Ray,20,OROB\n");
        TImportEntriesForm form(fixture->data());
        // Nothing can be imported until a file has been chosen.
        QVERIFY(!form.importButton()->isEnabled());
        fixture->messages.answerText(csv);
        QVERIFY(form.chooseFile());
        const QString preview = form.preview()->toPlainText();
        QVERIFY2(preview.contains("3 rows: 2 to be added, 1 refused"), qPrintable(preview));
        QVERIFY(preview.contains("New dogs: 2   Returning dogs: 0"));
        QVERIFY(preview.contains("    Lee, Ann"));
        QVERIFY(preview.contains("Open B"));
        QCOMPARE(form.refusedList()->count(), 1);
        QCOMPARE(form.refusedList()->item(0)->text(),
                 QStringLiteral("Line 3: no obedience jump height (ob_jmpht) for OROB"));
        QVERIFY(form.importButton()->isEnabled());
        // After import, the closing message, the entry table's record count and added() all agree
        // on the same 2 rows.
        form.import();
        QCOMPARE(fixture->messages.texts.last(), QStringLiteral("2 entries were added."));
        QCOMPARE(fixture->data().TzDbf1()->recordCount(), 2u);
        QCOMPARE(form.added(), 2);
    }

    void thePreviousVersionIsImportedFromTheChosenFolder()
    {
        const QString old = fixture->root() + "/old";
        QDir().mkpath(old);
        // Only owners2.dbf is created, with two owner ids. judges2.dbf is absent, so that part of
        // the import must report it missing.
        dbf::Table::create((old + "/owners2.dbf").toStdString(),
                           {{"owner_id", dbf::FieldType::Character, 5, 0},
                            {"last", dbf::FieldType::Character, 25, 0}});
        {
            // The inner scope destroys the table object before the form reads the folder.
            auto owners = dbf::Table::open((old + "/owners2.dbf").toStdString());
            for (const char* id : {"00001", "00002"}) {
                owners->append();
                owners->setText("owner_id", id);
                owners->post();
            }
        }
        fixture->data().OpenShowDates();
        // The lambda ignores its argument and always answers the old folder, so clicking Browse
        // selects it.
        TImportOldForm1 form(fixture->data(), nullptr, [&old](const QString&) { return old; });
        QVERIFY(form.statusLabel()->text().startsWith("Version 2.5 NOT found where expected"));
        QVERIFY(!form.importButton()->isEnabled());
        QPushButton* browse = nullptr;
        // Browse has no accessor, so it is found among the form's buttons by its text.
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (button->text() == u"Browse")
                browse = button;
        QVERIFY(browse);
        browse->click();
        QVERIFY(form.importButton()->isEnabled());
        QCOMPARE(form.statusLabel()->text(),
                 QStringLiteral("Version 2.5 has been found on this machine in this folder."));
        // Unticking table 0 leaves it out, so only result label 1 becomes visible after the
        // import.
        form.tableBox(0)->setChecked(false);
        form.importData();
        QCOMPARE(form.resultLabel(1)->text(), QStringLiteral("Recs Added = 2"));
        QVERIFY(form.resultLabel(1)->isVisibleTo(&form));
        QVERIFY(!form.resultLabel(0)->isVisibleTo(&form));
        QVERIFY(fixture->messages.texts.contains(
            "Unable to find the [judges2.dbf] in the specified folder.  No Records Added."));
        QVERIFY2(!form.nextShowLabel()->isVisibleTo(&form), "the show dates hold a show");
        // After a run, Cancel reads Close and the import button is disabled.
        QCOMPARE(form.cancelButton()->text(), QStringLiteral("Close"));
        QVERIFY(!form.importButton()->isEnabled());
    }
};

QTEST_MAIN(ImportFormsTest)
#include "tst_importforms.moc"
