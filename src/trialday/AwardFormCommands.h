#pragma once

#include "trialday/HighCombined.h"
#include "trialday/RibbonLabels.h"

#include <cstdint>

class QWidget;
class Tdmod;

// The openers of the top awards, ribbons and the results view, for the main
// menu and the scoring windows' View and Report menus. Each runs inside the
// caller's command guard.

// "Determine Obedience High In Trial" / "H.I.T. Determination".
void openHighInTrialWindow(Tdmod& data, QWidget* parent);
// "Obedience High Combined Report" (MainMenu) / "High Combined Report"
// (ScoringWindow), in the report preview.
void previewHighCombined(Tdmod& data, HighCombined::Variant variant, QWidget* parent);
// "Print Ribbon Labels" for the class the scoring window has loaded.
void openRibbonLabelsWindow(Tdmod& data, const RibbonLabels::LoadedClass& loaded, QWidget* parent);
// "View Results for Current Dog" on the entry at record `entry`.
void openViewResultsWindow(Tdmod& data, std::uint32_t entry, QWidget* parent);
