#pragma once

#include "reports/TrbReportForm.h"

class Tdmod;

// High Combined from the obedience scoring window: entries not marked
// mixed, always with results, no breed column.
class TfrmHiCombForm : public TrbReportForm
{
    Q_OBJECT
public:
    TfrmHiCombForm(Tdmod& data, Messages& messages, QWidget* parent = nullptr);
};

// High Combined from the main menu: every entry, with its breed, and the
// scores when the show has a results file (else the armbands alone).
class TfrmHiCombForm25 : public TrbReportForm
{
    Q_OBJECT
public:
    TfrmHiCombForm25(Tdmod& data, Messages& messages, QWidget* parent = nullptr);
};
