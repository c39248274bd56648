#pragma once

#include "print/ReportBuilder.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class Tdmod;

namespace dbf
{
class Table;
} // namespace dbf

// High in Trial: every obedience result of a trial in one list, highest
// score first, with whether all scores are in and whether the top score is
// shared. The secretary picks the winner; the program only lays it out.
namespace HighInTrial
{

inline const QString kCaption =
    QStringLiteral("Obedience High In Trial scores for REGULAR CLASSES in Current Show");
inline const QString kNotAllScored = QStringLiteral("Scores NOT inputted for all records");
inline const QString kAllScored = QStringLiteral("All Scores are inputted");
inline const QString kRunOff =
    QStringLiteral("More than One dog with the High Score - May Need Run-Off");
inline const QString kNoRunOff = QStringLiteral("No Run-Off Needed");
inline const QString kNoResults = QStringLiteral("No Results Found for this Trial");
inline const QString kObtaining = QStringLiteral("Obtaining Scores");

// The orders of the Index menu.
enum class Order { HighScore, ClassKey, Breed };
struct OrderInfo {
    Order order;
    const char* tag;
    QString caption;   // the menu item
    QString indexText; // "Current Index = " + caption
};
const QList<OrderInfo>& orders();
const OrderInfo& orderInfo(Order order);

// "Trial 1 Saturday   03/05/2005" for a trial with obedience, else
// "Trial 1  **NO OBED** ".
QString tabCaption(int trial, bool hasObedience, const QDate& date);
// One caption per trial of the open show.
QStringList tabCaptions(Tdmod& data);

// The obedience results of a trial in an order, deleted ones included.
std::vector<std::uint32_t> trialResults(const dbf::Table& results, int trial,
                                        Order order = Order::HighScore);

// The two status lines of a trial, from its results from the highest score
// down: scores are all in unless a result (not deleted) before the end has
// a blank score; the top score is shared when a later result has exactly the
// score text of the first.
struct Status {
    bool hasResults = false;
    bool allScored = false;
    bool sharedTop = false;
    QString scores() const { return allScored ? kAllScored : kNotAllScored; }
    QString runOff() const { return sharedTop ? kRunOff : kNoRunOff; }
};
Status statusOf(const dbf::Table& results, int trial);

// One row of the list: the grid's columns and how it is coloured.
struct Line {
    std::uint32_t recno = 0;
    QString reg, breed, brace, team, classKey, armband, junior, tie, score, nq, place;
    bool regular = true; // second letter of the class key "R"
    bool deleted = false;
};
Line lineOf(const dbf::Table& results, std::uint32_t recno);

// The dog panel of a result: the grid's fields and the lookups.
struct DogPanel {
    QString armband, score, dogName, className, reg, breed, ownerName, handler, juniorId;
};
DogPanel panelOf(Tdmod& data, std::uint32_t recno);

// "Obedience High In Trial": per trial with obedience results, the status
// lines and the results highest first (deleted ones left out), non-regular
// classes marked.
class HighInTrialReport : public ReportBuilder
{
public:
    explicit HighInTrialReport(Tdmod& data) : data_(data) {}
    Report build() override;

private:
    Tdmod& data_;
};

} // namespace HighInTrial
