/*
 * Implements the root-level commands. init lays out the data root and reads every table so damage
 * is reported at once. check tests either the whole root or the table files it is given. shows
 * lists each show with its date, trial count, entry file and live entry count. dump writes one
 * table as CSV in a chosen order. Options are taken out of context.args before the root is opened;
 * bad arguments throw UsageError, and missing tables throw dbf::Error.
 */
#include "RootCommands.h"

#include "RootCheck.h"
#include "TableCheck.h"
#include "TableDump.h"

#include "storage/DataRoot.h"
#include "storage/TableSchemas.h"

#include "dbf/Error.h"
#include "dbf/Table.h"

#include <QFileInfo>

#include <algorithm>
#include <iostream>

namespace
{

void printLine(const QString& line)
{
    std::cout << line.toStdString() << '\n';
}

// Returns null when the name is no known table; dumpCommand then treats the argument as a file
// path instead.
const TableSchema* resolveTable(const std::string& name)
{
    return TableSchemas::find(QString::fromStdString(name));
}

// Tables in these two folders exist once per show, so finding their file needs a show number.
bool perShow(const TableSchema& schema)
{
    return schema.folder == TableFolder::ShowData || schema.folder == TableFolder::Shows;
}

} // namespace

int initCommand(CliContext& context)
{
    if (!context.args.empty())
        throw UsageError("init: unexpected argument " + context.args.front());
    // Without the lock nothing is laid out or read, and the exit code is 1.
    if (!context.lockRoot())
        return 1;
    // layOut adds the faults it meets to this list. The read loop below adds to the same list only
    // messages not already in it, so each fault is reported once.
    QStringList damaged;
    const DataRoot root(context.dataRoot);
    for (const QString& path : root.layOut(&damaged))
        printLine(path);
    // Every table is read once, the masters too, so that one that is damaged
    // is told of now rather than when the secretary next needs it.
    for (const QString& file : root.tableFiles()) {
        try {
            // The opened table is thrown away; only a failure to open matters here.
            dbf::Table::open(file.toStdString(), dbf::Table::Access::ReadOnly);
        } catch (const std::exception& e) {
            const QString fault = QString::fromStdString(e.what());
            if (!damaged.contains(fault))
                damaged << fault;
        }
    }
    for (const QString& fault : damaged)
        context.messages.error(fault + QStringLiteral(" (left as it is)"));
    return damaged.isEmpty() ? 0 : 1;
}

int checkCommand(CliContext& context)
{
    // With no arguments the whole root is checked. Otherwise each argument is a table file, every
    // one is checked even after a failure, and the code is 1 if any was not ok.
    if (context.args.empty())
        return context.openRootForReading() ? checkRoot(context.dataRoot) : 1;
    bool allOk = true;
    for (const auto& file : context.args) {
        const TableCheckResult result = checkTableFile(file);
        std::cout << file << ": " << result.text << '\n';
        allOk = allOk && result.ok;
    }
    return allOk ? 0 : 1;
}

int showsCommand(CliContext& context)
{
    if (!context.args.empty())
        throw UsageError("shows: unexpected argument " + context.args.front());
    if (!context.openRootForReading())
        return 1;
    const DataRoot root(context.dataRoot);
    const QString file = root.tableFile(TableSchemas::ShowDates());
    if (!QFileInfo::exists(file))
        throw dbf::Error(("no show dates table: " + file).toStdString());
    const auto dates = dbf::Table::open(file.toStdString(), dbf::Table::Access::ReadOnly);
    // An index on the show number padded to five characters, so the walk lists shows in number
    // order.
    dates->addTag({"shownum", "str(show_num,5)"});
    dates->setOrder("shownum");
    for (dates->first(); !dates->eof(); dates->next()) {
        if (dates->deleted())
            continue;
        const int number = static_cast<int>(dates->number("show_num"));
        const auto date = dates->date("show_date");
        const QString entryFile = root.showEntryFile(number);
        QString count = QStringLiteral("-");
        // An empty entry file name means the show has no entry table; its path and count then
        // print as "-".
        if (!entryFile.isEmpty()) {
            const auto entries =
                dbf::Table::open(entryFile.toStdString(), dbf::Table::Access::ReadOnly);
            int live = 0;
            // Record numbers run from 1 to recordCount; deleted records are passed over, so the
            // count is of live entries only.
            for (std::uint32_t r = 1; r <= entries->recordCount(); ++r) {
                entries->go(r);
                live += entries->deleted() ? 0 : 1;
            }
            count = QString::number(live);
        }
        // A blank date prints as "-", otherwise as year-month-day with zero padding, for example
        // 2027-04-10.
        const QString dateText =
            date ? QString::asprintf("%04d-%02u-%02u", int(date->year()), unsigned(date->month()),
                                     unsigned(date->day()))
                 : QStringLiteral("-");
        printLine(QStringList{
            QString::number(number), dateText, QString::fromStdString(dates->text("num_trials")),
            entryFile.isEmpty() ? QStringLiteral("-") : root.relative(entryFile), count}
                      .join(u'\t'));
    }
    return 0;
}

int dumpCommand(CliContext& context)
{
    auto& args = context.args;
    const auto show = takeOption(args, "--show");
    const auto tag = takeOption(args, "--tag");
    const auto order = takeOption(args, "--order");
    const bool descending = takeFlag(args, "--descending");
    const bool withDeleted = takeFlag(args, "--deleted");
    // Every option has been removed by now, so exactly one argument, the table, must remain;
    // args[1] is the first extra one.
    if (args.size() != 1)
        throw UsageError(args.empty() ? "dump: no table given"
                                      : "dump: unexpected argument " + args[1]);
    // --tag picks a tag defined in the schema, while --order builds one from an expression. Only
    // one order can be set, and --descending applies only to the built one.
    if (tag && order)
        throw UsageError("dump: --tag and --order exclude each other");
    if (descending && !order)
        throw UsageError("dump: --descending needs --order");

    if (!context.openRootForReading())
        return 1;
    const DataRoot root(context.dataRoot);
    const TableSchema* schema = resolveTable(args.front());
    QString file = QString::fromStdString(args.front());
    if (schema) {
        int number = 0;
        if (perShow(*schema)) {
            if (!show)
                throw UsageError("dump: " + args.front() + " needs --show N");
            // Tables that are not per show keep number 0, which also leaves "for show N" out of
            // the error message.
            number = wholeNumber("--show", *show, 1, DataRoot::kHighestShowNumber);
        }
        // The show entry table is found through showEntryFile rather than tableFile. An empty
        // result is reported by the check below.
        file = schema == &TableSchemas::TzDbf1() ? root.showEntryFile(number)
                                                 : root.tableFile(*schema, number);
        if (file.isEmpty() || !QFileInfo::exists(file))
            throw dbf::Error("no table " + schema->component.toStdString() +
                             (number ? " for show " + std::to_string(number) : std::string()) +
                             (file.isEmpty() ? std::string() : ": " + file.toStdString()));
    } else if (!QFileInfo::exists(file)) {
        // A name that is no known table is taken as a path and must exist.
        throw dbf::Error("no table " + file.toStdString());
    }
    const auto table = dbf::Table::open(file.toStdString(), dbf::Table::Access::ReadOnly);
    if (tag) {
        // A tag is looked up in the schema's definitions, so a plain file has none to offer.
        if (!schema)
            throw UsageError("dump: --tag needs a table name, not a file");
        // Only the tag asked for is built: a dump walks one order.
        const auto named =
            std::find_if(schema->tags.begin(), schema->tags.end(),
                         [&](const dbf::TagDef& t) { return dbf::sameName(t.name, *tag); });
        if (named == schema->tags.end())
            throw dbf::Error(file.toStdString() + ": no tag named " + *tag);
        table->addTag(*named);
        table->setOrder(named->name);
    } else if (order) {
        // The --order expression becomes a temporary tag named dumporder, built descending when
        // asked.
        table->addTag({"dumporder", *order, descending});
        table->setOrder("dumporder");
    }
    dumpTableCsv(*table, withDeleted, std::cout);
    return 0;
}
