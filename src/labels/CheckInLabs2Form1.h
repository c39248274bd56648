#pragma once

#include "labels/CheckInLabels.h"

#include <QDialog>

#include <memory>

class LabelStartWidget;
class Messages;
class QCheckBox;
class QLabel;
class QStackedWidget;
class Tdmod;

// "Check-In Envelope Labels": the format (with armbands on 30 per page, or
// the owner's name alone on 30 or 80 per page), then after "Begin" the
// count, the sheets and the label to start with, then "Print". The
// envelopes are read into the work file vcheck.dbf when the window opens.
class TCheckInLabs2Form1 : public QDialog
{
    Q_OBJECT
public:
    TCheckInLabs2Form1(Tdmod& data, QWidget* parent = nullptr);

    QCheckBox* withArmbands() const { return withArmbands_; }
    QCheckBox* ownerOnly() const { return ownerOnly_; }
    QCheckBox* thirty() const { return thirty_; }
    QCheckBox* eighty() const { return eighty_; }
    CheckInLabels::Format format() const;
    int envelopeCount() const;
    QStringList countLines() const;
    LabelStartWidget* startWidget() const { return start_; }

public slots:
    void begin();
    void print();
    void saveAsPdf();

private:
    void keepOptionsApart(QCheckBox* changed);

    Tdmod& data_;
    Messages& messages_;
    std::shared_ptr<RecordList> envelopes_;
    QStackedWidget* pages_;
    QCheckBox* withArmbands_;
    QCheckBox* ownerOnly_;
    QCheckBox* thirty_;
    QCheckBox* eighty_;
    LabelStartWidget* start_ = nullptr;
    QList<QLabel*> countLabels_;
    bool settling_ = false;
};

void openCheckInLabelsWindow(Tdmod& data, QWidget* parent);
