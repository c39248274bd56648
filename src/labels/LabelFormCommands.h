#pragma once

class QWidget;
class Tdmod;

// Reports, Labels, Entry Address Labels: the label sheet window over one
// label per owner of the open show.
void openEntryAddressLabelsWindow(Tdmod& data, QWidget* parent);
