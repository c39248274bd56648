#pragma once

#include "trialday/ScoringForm.h"

class QPushButton;

// "Input/Update Obedience Scores": the judges' scores of one obedience class
// at a time, typed down the grid, and its placings.
class TObedScoresForm1 : public ScoringForm
{
    Q_OBJECT
public:
    explicit TObedScoresForm1(Tdmod& data, QWidget* parent = nullptr);

    static QStringList instructionTexts();

protected:
    QString caption() const override;
    QString linkNoteText() const override;
    QStringList instructionsAfterLoading() const override;
    QString printCaption() const override;
    void addReportMenu(QMenu* report) override;
    void addViewMenu(QMenuBar* bar) override;
    void printClass() override;
    bool linkNoteShown(const LoadedClass& cls) const override;
    std::string armbandOrderOf(const LoadedClass& cls) const override;
    QStringList scoreFields() const override;
    QStringList scoreTitles() const override;

private:
    QAction* classResults_ = nullptr;
};

// Tasks, Input Actual Scores, "Obedience Scores", modally.
void openObedScoresWindow(Tdmod& data, QWidget* parent);
