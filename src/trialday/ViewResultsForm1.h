#pragma once

#include "ui/TextListingWindow.h"

#include <cstdint>

class QPushButton;
class Tdmod;

// "View Results for Current Dog": the results text of one entry, editable,
// with Save As, Print and the Edit menu of every listing window, and "Send
// Email", which offers the text as it stands to the owner through the mail
// path's compose dialog.
class TViewResultsForm1 : public TextListingWindow
{
    Q_OBJECT
public:
    TViewResultsForm1(Tdmod& data, std::uint32_t entry, QWidget* parent = nullptr);

    QPushButton* sendEmailButton() const { return sendEmail_; }

public slots:
    // "Send Email": the checks, then the compose dialog. True when the mail
    // server accepted the message.
    bool sendEmail();

private:
    Tdmod& data_;
    std::uint32_t entry_;
    QPushButton* sendEmail_;
};

// View, "View Results for Current Dog", on the entry `entry` of the open
// show (the record under the desk's cursor).
void openViewResultsWindow(Tdmod& data, std::uint32_t entry, QWidget* parent);
