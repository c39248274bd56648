/*
 * The rally version of ScoringForm. The constructor sets the section and calls build, and the
 * overrides supply the captions, instructions, score columns and report menu. printClass prints
 * the loaded class as a judge's book. Afterwards it puts the results table back in DBKEY order and
 * refreshes the grid.
 */
#include "trialday/RallyScoresForm1.h"

#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "trialday/ClassResultsReport.h"
#include "trialday/JudgesBook.h"
#include "ui/ReportPreviewWindow.h"

#include "dbf/Table.h"

#include <QMenu>

TRallyScoresForm1::TRallyScoresForm1(Tdmod& data, QWidget* parent)
    : ScoringForm(data, ClassCodes::Section::Rally, parent)
{
    setObjectName(QStringLiteral("RallyScoresForm1"));
    // build is called after ScoringForm is constructed, so the overrides below are the ones it
    // reaches.
    build();
}

QStringList TRallyScoresForm1::instructionTexts()
{
    return {QStringLiteral("Enter the RUN TIME using a Period to separate the  "
                           "Minutes.Seconds.Hundreths   Example:  3.45.5"),
            QStringLiteral("In the POINTS OFF column -   "),
            QStringLiteral("       Enter the Actual Points Off       0   or    5.5    OR    N  for "
                           " NQ     (the Score will be calculated for you)"),
            QStringLiteral("          or an   A     for  Absent     (becomes   ABS)             "),
            QStringLiteral("          or an   E     for  Excused    (becomes   EXC)              "
                           "  Use a  +  in TIE field for Run-off winners (Up to 4 plus signs may "
                           "be used)"),
            QStringLiteral("          or a    D     for DisQualified  (becomes DQ)               "
                           "  Placings are calculated using the Score, Time and a Q in Q/NQ "
                           "field")};
}

QString TRallyScoresForm1::caption() const
{
    return QStringLiteral("Input/Update Rally Scores");
}

QString TRallyScoresForm1::linkNoteText() const
{
    // This note is shown for every rally class, since linkNoteShown always returns true.
    return QStringLiteral("For PAIRS or TEAM CLASSES enter the score in FIRST record ONLY for "
                          "the pair/team code.  NO Auto-Subtract will be done for points off!");
}

QStringList TRallyScoresForm1::instructionsAfterLoading() const
{
    return instructionTexts();
}

QString TRallyScoresForm1::printCaption() const
{
    return QStringLiteral("Print Results (Judge's Book)");
}

void TRallyScoresForm1::addReportMenu(QMenu* report)
{
    QAction* book = report->addAction(QStringLiteral("Print Class Results (Judge's Book) "));
    enableWithClass(book);
    // enableWithClass ties the judge's book action to whether a class is loaded.
    connect(book, &QAction::triggered, this, [this] { run([this] { printClass(); }); });
    addRibbonLabels(report);
    addCatalogWithScores(report, QStringLiteral("Preview Catalog With Scores  (All Trials)"));
}

void TRallyScoresForm1::printClass()
{
    if (!loaded_) {
        data_.messages().inform(ClassResultsReport::kNoClassLoaded);
        return;
    }
    if (!saveRecord())
        return;
    // The steps run in order: prepare, set the trial, ask for results, fill the class by its
    // trimmed key, pad to the count fill returned, then print. If the fill fails, its message is
    // shown and nothing is printed.
    JudgesBook book(data_);
    book.PrepareJudgesBook();
    book.setTrial(loaded_->trial);
    book.setResultsWanted(true);
    int count = 0;
    const QString key = loaded_->key.trimmed();
    if (const Done filled = book.FillJudgesBookClass(key, count); !filled) {
        data_.messages().inform(filled.message());
        return;
    }
    book.PadJudgesBookClass(count, key, loaded_->trial);
    ReportPreviewWindow preview(data_.messages(), book.PrintJudgesBook(), this);
    preview.exec();
    // After the preview the results table is set back to DBKEY, the same order armbandOrderOf
    // gives, moved to its first record, and the grid is refreshed.
    dbf::Table& results = *data_.Results();
    results.setOrder("DBKEY");
    results.first();
    refreshGrid();
}

bool TRallyScoresForm1::linkNoteShown(const LoadedClass&) const
{
    return true;
}

std::string TRallyScoresForm1::armbandOrderOf(const LoadedClass&) const
{
    // Every rally class is ordered by DBKEY, whatever its own tag.
    return "DBKEY";
}

QStringList TRallyScoresForm1::scoreFields() const
{
    // Six field names pair index for index with scoreTitles.
    return {"tie", "runtime", "points_off", "score", "nq", "place"};
}

QStringList TRallyScoresForm1::scoreTitles() const
{
    return {"Tie", "Run Time", "Points Off", "Score", "Q/NQ", "Place"};
}

void openRallyScoresWindow(Tdmod& data, QWidget* parent)
{
    TRallyScoresForm1 form(data, parent);
    form.exec();
}
