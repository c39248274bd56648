#include "trialday/ViewResultsForm1.h"

#include "storage/DataModule.h"
#include "trialday/ResultsView.h"

TViewResultsForm1::TViewResultsForm1(Tdmod& data, std::uint32_t entry, QWidget* parent)
    : TextListingWindow(data.messages(), ResultsView::listing(ResultsView::textFor(data, entry)),
                        parent),
      data_(data), entry_(entry)
{
}

void openViewResultsWindow(Tdmod& data, std::uint32_t entry, QWidget* parent)
{
    TViewResultsForm1 form(data, entry, parent);
    form.exec();
}
