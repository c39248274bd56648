/*
 * Shows the High Combined report in the report preview, using the scoring-window form for that
 * variant and TfrmHiCombForm25 for any other variant.
 */
#include "trialday/AwardFormCommands.h"

#include "storage/DataModule.h"
#include "trialday/HiCombForm.h"

void previewHighCombined(Tdmod& data, HighCombined::Variant variant, QWidget* parent)
{
    if (variant == HighCombined::Variant::ScoringWindow) {
        TfrmHiCombForm form(data, data.messages(), parent);
        form.printToPreview();
    } else {
        TfrmHiCombForm25 form(data, data.messages(), parent);
        form.printToPreview();
    }
}
