/*
 * Shows one class section's judge schedule as a listing dialog. The constructor adds a Yes/No
 * choice about putting the trial number in the title. build hands the section and that choice to
 * ScheduleLists, which makes the listing.
 */
#include "trialday/ObJudgeSchedForm1.h"

#include "trialday/ChoiceBoxWidget.h"
#include "trialday/ScheduleLists.h"

TObJudgeSchedForm1::TObJudgeSchedForm1(Tdmod& data, ClassCodes::Section section, QWidget* parent)
    : TrialDayListingForm(data, ScheduleLists::title(section), QStringLiteral("Cancel"), parent),
      section_(section),
      radioGroup1_(new ChoiceBoxWidget(QStringLiteral("Include the Trial # in Title ?"),
                                       {QStringLiteral("Yes"), QStringLiteral("No")}, 0, this))
{
    addOption(radioGroup1_);
    setPatienceText(QStringLiteral("Patience - Getting Data for the report"));
}

RichListing TObJudgeSchedForm1::build()
{
    // Choice 0 is "Yes", so the flag is true when the trial number is wanted in the title.
    return ScheduleLists::build(data_, section_, radioGroup1_->chosen() == 0);
}

void openJudgeSchedWindow(Tdmod& data, ClassCodes::Section section, QWidget* parent)
{
    TObJudgeSchedForm1 form(data, section, parent);
    form.exec();
}
