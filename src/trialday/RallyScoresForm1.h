#pragma once

#include "trialday/ScoringForm.h"

// "Input/Update Rally Scores": the points off and run times of one rally
// class at a time; the score is worked out from the points off, and the run
// time orders equal scores.
class TRallyScoresForm1 : public ScoringForm
{
    Q_OBJECT
public:
    explicit TRallyScoresForm1(Tdmod& data, QWidget* parent = nullptr);

    static QStringList instructionTexts();

protected:
    QString caption() const override;
    QString linkNoteText() const override;
    QStringList instructionsAfterLoading() const override;
    QString printCaption() const override;
    void addReportMenu(QMenu* report) override;
    void printClass() override;
    bool linkNoteShown(const LoadedClass& cls) const override;
    std::string armbandOrderOf(const LoadedClass& cls) const override;
    QStringList scoreFields() const override;
    QStringList scoreTitles() const override;
};

// Tasks, Input Actual Scores, "Rally Scores", modally.
void openRallyScoresWindow(Tdmod& data, QWidget* parent);
