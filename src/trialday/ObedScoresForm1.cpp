/*
 * The obedience version of ScoringForm. The constructor sets the section and calls build. The
 * overrides supply the captions, instruction lines, score columns and menus the base form uses.
 * printClass previews the loaded class's results. Both View menu entries, and the class report,
 * save the record being typed first and do nothing if saving fails.
 */
#include "trialday/ObedScoresForm1.h"

#include "storage/CommandGuard.h"
#include "storage/DataModule.h"
#include "storage/Messages.h"
#include "trialday/AwardFormCommands.h"
#include "trialday/ClassResultsReport.h"
#include "ui/ReportPreviewWindow.h"

#include "dbf/Table.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

TObedScoresForm1::TObedScoresForm1(Tdmod& data, QWidget* parent)
    : ScoringForm(data, ClassCodes::Section::Obedience, parent)
{
    setObjectName(QStringLiteral("ObedScoresForm1"));
    // build runs here rather than in ScoringForm's constructor. By this point the overrides of
    // this class are in place, so virtual calls made during building reach them.
    build();
}

QStringList TObedScoresForm1::instructionTexts()
{
    // The spaces line the texts up in columns, so changing one line's width shifts the others.
    return {QStringLiteral("In the SCORE column -                                            Use "
                           "a  +  in TIE field for Run-off winners"),
            QStringLiteral("       Enter the Actual Score      195   or  195.5   or  N  for NQ    "
                           "      (Up to 4 plus signs may be used)"),
            QStringLiteral("          or an   A     for  Absent     (becomes   ABS)"),
            QStringLiteral("          or an   E     for  Excused    (becomes   EXC)              "
                           "  Placings are calculated using"),
            QStringLiteral("          or a    D     for DisQualified  (becomes DQ)               "
                           "  the Score and a Q in Q/NQ field")};
}

QString TObedScoresForm1::caption() const
{
    return QStringLiteral("Input/Update Obedience Scores");
}

QString TObedScoresForm1::linkNoteText() const
{
    return QStringLiteral(
        "For BRACE or TEAM enter score in FIRST record ONLY for the brace/team code");
}

QStringList TObedScoresForm1::instructionsAfterLoading() const
{
    return instructionTexts();
}

QString TObedScoresForm1::printCaption() const
{
    return QStringLiteral("Preview Class Results");
}

void TObedScoresForm1::addViewMenu(QMenuBar* bar)
{
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    // Both read every class's results through lookups that ignore the
    // class filter; a score being typed is saved first.
    connect(view->addAction(QStringLiteral("H.I.T. Determination")), &QAction::triggered, this,
            [this] {
                run([this] {
                    if (saveRecord())
                        openHighInTrialWindow(data_, this);
                });
            });
    connect(view->addAction(QStringLiteral("High Combined Report")), &QAction::triggered, this,
            [this] {
                run([this] {
                    if (saveRecord())
                        previewHighCombined(data_, HighCombined::Variant::ScoringWindow, this);
                });
            });
}

void TObedScoresForm1::addReportMenu(QMenu* report)
{
    classResults_ = report->addAction(QStringLiteral("Preview Class Results "));
    // enableWithClass ties the action to whether a class is loaded.
    enableWithClass(classResults_);
    connect(classResults_, &QAction::triggered, this, [this] { run([this] { printClass(); }); });
    addCatalogWithScores(report, QStringLiteral("Preview Catalog With Scores (All Trials)"));
    addRibbonLabels(report);
}

void TObedScoresForm1::printClass()
{
    if (!loaded_) {
        // With no class loaded only a message is shown.
        data_.messages().inform(ClassResultsReport::kNoClassLoaded);
        return;
    }
    if (!saveRecord())
        return;
    // The report covers only the results table's visible records.
    ReportPreviewWindow preview(
        data_.messages(),
        ClassResultsReport::print(data_, *loaded_, data_.Results()->visibleRecords()), this);
    preview.exec();
}

bool TObedScoresForm1::linkNoteShown(const LoadedClass& cls) const
{
    // The brace/team note is shown only for classes with a non-empty code field.
    return !cls.codeField.isEmpty();
}

std::string TObedScoresForm1::armbandOrderOf(const LoadedClass& cls) const
{
    // The armband order comes from the class's own tag.
    return cls.armbandTag;
}

QStringList TObedScoresForm1::scoreFields() const
{
    // These field names pair index for index with scoreTitles, so the two lists must change
    // together.
    return {"tie", "score", "nq", "place"};
}

QStringList TObedScoresForm1::scoreTitles() const
{
    return {"Tie", "Score", "Q/NQ", "Place"};
}

void openObedScoresWindow(Tdmod& data, QWidget* parent)
{
    TObedScoresForm1 form(data, parent);
    form.exec();
}
