#pragma once

#include <QList>
#include <QStringList>

#include <optional>

class Tdmod;

// Every scored result of the open show (a score typed, or a code), for the
// club's web site and the kennel club's results report: by trial, class in
// catalog order and armband.
namespace ResultsExport
{

// trial,class,armband,reg,dog,owner,score,time,qualifying,place
QStringList header();
// One row per scored result; `trial` keeps to one trial. Only reads.
QList<QStringList> rows(Tdmod& data, std::optional<int> trial = {});

} // namespace ResultsExport
