/*
 * Builds the two High Combined report windows, each handing its variant's report builder to the
 * common report form and taking the report's title.
 */
#include "trialday/HiCombForm.h"

#include "trialday/HighCombined.h"

TfrmHiCombForm::TfrmHiCombForm(Tdmod& data, Messages& messages, QWidget* parent)
    : TrbReportForm(std::make_unique<HighCombined::HighCombinedReport>(
                        data, HighCombined::Variant::ScoringWindow, true),
                    messages, parent)
{
    setWindowTitle(HighCombined::kTitle);
}

// The main menu form checks for a results file first, so a show with no scores lists armbands
// alone.
TfrmHiCombForm25::TfrmHiCombForm25(Tdmod& data, Messages& messages, QWidget* parent)
    : TrbReportForm(std::make_unique<HighCombined::HighCombinedReport>(
                        data, HighCombined::Variant::MainMenu, HighCombined::showHasResults(data)),
                    messages, parent)
{
    setWindowTitle(HighCombined::kTitle);
}
