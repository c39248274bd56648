/*
 * Runs the command-line program as a child process and checks its exit code, standard output and
 * standard error against help requests, malformed option values, unknown commands, the print job
 * list and print jobs over damaged tables. Every run goes through runBare, so the program always
 * starts without a runtime folder in its environment. Help exits 0 on standard output, and a
 * refusal exits 2 on standard error with one usage block. Tests that need a data root make a fresh
 * TempDir, so nothing carries over between cases.
 */
#include "CliRun.h"
#include "TempDir.h"

#include "storage/DataRoot.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The command line as a careful user meets it: help, the usage of the
// command at fault, whole numbers and calendar dates, and a standard error
// that carries only Ringvale's own messages.

namespace
{

// Turns Qt text into std::string so that gtest compares it with string literals and prints it
// readably in failure messages.
std::string s(const QString& text)
{
    return text.toStdString();
}

// The prefix of every usage line. Tests append one command's usage to it, and counting it in
// standard error tells one command's usage from several.
const QString kUsage = QStringLiteral("usage: ringvale-cli [--data-dir DIR] ");

// Without a runtime folder Qt would tell about it on every run.
CliRun runBare(const QStringList& arguments)
{
    // Starts from the test's own environment so that the path and the other settings still reach
    // the program; only one variable is taken out.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // The program's path comes from the RINGVALE_CLI macro; the third argument replaces the
    // child's whole environment.
    return runProgram(QStringLiteral(RINGVALE_CLI), arguments, environment);
}

} // namespace

// Every way of asking for help (a flag, the help command, help with a command name, or a command
// followed by its own help flag) must exit 0 and print usage on standard output only.
TEST(CliCommandLine, HelpGoesToStandardOutput)
{
    // startsWith pins only the opening of the output. The help sortkeys case also pins the
    // description line that follows the usage.
    const struct {
        QStringList arguments;
        QString startsWith;
    } cases[] = {
        {{"--help"}, kUsage + "COMMAND ...\n"},
        {{"-h"}, kUsage + "COMMAND ...\n"},
        {{"help"}, kUsage + "COMMAND ...\n"},
        {{"help", "sortkeys"}, kUsage + "sortkeys --show N\nconfirm the sort keys"},
        {{"help", "show"}, kUsage + "show new --date YYYY-MM-DD --trials N "},
        {{"sortkeys", "--help"}, kUsage + "sortkeys --show N\n"},
        {{"print", "-h"}, kUsage + "print --list | print NAME [options] "},
    };
    for (const auto& c : cases) {
        const CliRun run = runBare(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << s(c.arguments.join(' '));
        EXPECT_TRUE(run.out.startsWith(c.startsWith)) << s(c.arguments.join(' ')) << "\n"
                                                      << s(run.out);
        EXPECT_EQ(s(run.err), "") << s(c.arguments.join(' '));
    }
    // The general help must list each command on its own line, indented by two spaces. Prefixing
    // the name with a newline and two spaces keeps a word found elsewhere in the text from
    // passing.
    const CliRun overview = runBare({"--help"});
    for (const char* command :
         {"init", "check", "shows", "dump", "print", "sortkeys", "show new", "help"})
        EXPECT_TRUE(overview.out.contains(QStringLiteral("\n  ") + command)) << command;
}

// A value the command cannot take is refused with exit code 2, the reason
// and the usage of that command only, before anything is made.
TEST(CliCommandLine, ValuesOutOfShapeAreRefusedWithTheirCommandsUsage)
{
    // The date option is left last so that each date case only appends the bad value.
    const QStringList showNew = {"show", "new", "--trials", "1", "--offer", "1:or", "--date"};
    // reason is a substring of the message, and several are cut short, for example "0 is not", so
    // only their start is pinned. usage is the start of that command's own usage after kUsage.
    const struct {
        QStringList arguments;
        QString reason;
        QString usage;
    } cases[] = {
        {{"sortkeys", "--show", "1abc"},
         "--show: 1abc is not a whole number from 1 to 99999",
         "sortkeys --show N\n"},
        {{"sortkeys", "--show", "1.9"}, "--show: 1.9 is not a whole number", "sortkeys --show N\n"},
        {{"sortkeys", "--show", "1 5"}, "--show: 1 5 is not a whole number", "sortkeys --show N\n"},
        {{"sortkeys", "--show", "100000"},
         "--show: 100000 is not a whole number from 1 to 99999",
         "sortkeys --show N\n"},
        {{"sortkeys", "--show", "0"}, "--show: 0 is not", "sortkeys --show N\n"},
        {{"sortkeys", "--show", "+1"}, "--show: +1 is not", "sortkeys --show N\n"},
        {{"dump", "TzDbf1", "--show", "1abc"}, "--show: 1abc is not a whole number", "dump TABLE"},
        {{"dump", "TzDbf1", "--show", "100000"}, "--show: 100000 is not", "dump TABLE"},
        {showNew + QStringList{"-2026-03-01"}, "--date: -2026-03-01 is not a calendar date",
         "show new --date"},
        {showNew + QStringList{"2026-02-30"}, "--date: 2026-02-30 is not a calendar date",
         "show new --date"},
        {showNew + QStringList{"2026-3-1"}, "--date: 2026-3-1 is not a calendar date",
         "show new --date"},
        {showNew + QStringList{"12026-03-01"}, "--date: 12026-03-01 is not", "show new --date"},
        {{"show", "new", "--date", "2026-03-01", "--trials", "1.9", "--offer", "1:or"},
         "--trials: 1.9 is not a whole number from 1 to 4",
         "show new --date"},
        {{"show", "new", "--date", "2026-03-01", "--trials", "2", "--offer", "1x:or"},
         "--offer trial: 1x is not a whole number from 1 to 2",
         "show new --date"},
        {{"show", "new", "--date", "2026-03-01", "--trials", "2", "--offer", "1:or", "--trial-date",
          "2:2026-03-32"},
         "--trial-date: 2026-03-32 is not a calendar date",
         "show new --date"},
        {{"show", "new", "--date", "2026-03-01", "--trials", "1", "--offer", "1:orna"},
         "--offer: orna is no offered class (or, opn,",
         "show new --date"},
        {{"print", "owners-labels", "--start-row", "11", "--pdf", "x.pdf"},
         "--start-row: 11 is not a whole number from 1 to 10",
         "print owners-labels [--mode"},
        {{"print", "judges-labels", "--start-col", "2.5", "--pdf", "x.pdf"},
         "--start-col: 2.5 is not a whole number from 1 to 3",
         "print judges-labels [--order"},
        {{"print", "judges-labels", "--judges", "1,2x", "--pdf", "x.pdf"},
         "--judges: 2x is not a whole number from 1 to 99999",
         "print judges-labels [--order"},
        {{"print", "owners-list", "--order", "shoe", "--pdf", "x.pdf"},
         "unknown order shoe",
         "print owners-list [--order"},
        {{"print", "owners-list"},
         "print owners-list: no output file given",
         "print owners-list [--order"},
        {{"help", "nosuch"}, "help: unknown command nosuch", "help [COMMAND]\n"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case; the root inside it is never created by the test, so its
        // existence later shows whether the program made it.
        TempDir dir;
        const QString root = QString::fromStdString((dir / "root").string());
        const CliRun run = runBare(QStringList{"--data-dir", root} + c.arguments);
        const std::string line = s(c.arguments.join(' '));
        EXPECT_EQ(run.exitCode, 2) << line << "\n" << s(run.err);
        // Every refusal starts with the program's name and a colon.
        EXPECT_TRUE(run.err.startsWith("ringvale-cli: ")) << line << "\n" << s(run.err);
        EXPECT_TRUE(run.err.contains(c.reason)) << line << "\n" << s(run.err);
        // The usage must begin on its own line after the reason.
        EXPECT_TRUE(run.err.contains("\n" + kUsage + c.usage)) << line << "\n" << s(run.err);
        // A second occurrence would mean the general usage, or another command's, was printed as
        // well.
        EXPECT_EQ(run.err.count(kUsage), 1) << line << ": one usage, not the whole list";
        EXPECT_EQ(s(run.out), "") << line;
        // A print job reads its own options once it has the data root.
        if (c.arguments.front() != "print") {
            // A root that still does not exist shows that the value was refused before any folder
            // was laid out.
            EXPECT_FALSE(QFileInfo::exists(root)) << line << ": nothing is made";
        }
    }
}

// Both running with no command and naming an unknown one exit 2 and print the general usage. The
// indented sortkeys line stands for the full command list.
TEST(CliCommandLine, AnUnknownCommandShowsEveryCommand)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{"frobnicate"}}) {
        const CliRun run = runBare(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(kUsage + "COMMAND ...\n")) << s(run.err);
        EXPECT_TRUE(run.err.contains("\n  sortkeys --show N\n")) << s(run.err);
    }
}

TEST(CliCommandLine, PrintListGivesEachJobItsOptionsAndADescription)
{
    // The job list needs no data root, so no folder is given.
    const CliRun run = runBare({"print", "--list"});
    ASSERT_EQ(run.exitCode, 0) << s(run.err);
    EXPECT_EQ(s(run.err), "");
    // Skipping empty parts drops the piece after the final newline, so the lines pair up as one
    // job line and one description line.
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // An odd count would mean a job without its description, or the reverse.
    ASSERT_EQ(lines.size() % 2, 0) << s(run.out);
    QStringList names;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        // Captures the job name (lowercase letters and hyphens) and requires one of the file
        // output options followed by FILE on the same line.
        const QRegularExpression jobLine(QStringLiteral("^([a-z-]+) .*(--pdf|--txt|--rtf) FILE"));
        const auto match = jobLine.match(lines[i]);
        EXPECT_TRUE(match.hasMatch()) << s(lines[i]);
        // A line that fails the match adds an empty name, so the list comparison below fails as
        // well.
        names << match.captured(1);
        EXPECT_TRUE(lines[i + 1].startsWith("    ")) << s(lines[i + 1]);
        // The description must be indented by four spaces and hold more than 20 characters, which
        // rules out an empty or placeholder line.
        EXPECT_GT(lines[i + 1].trimmed().size(), 20) << s(lines[i + 1]);
    }
    // One job a line, in the job table's order.
    // clang-format off
    EXPECT_EQ(names, (QStringList{
        "owners-list",
        "owners-labels",
        "judges-list",
        "judges-labels",
        "classes",
        "catgroups-codes",
        "catgroups-full",
        "catalog-booklet",
        "catalog-fullpage",
        "catalog-preview",
        "exhibitor-index",
        "breeds-entered",
        "gate-sheets",
        "rally-score-boxes",
        "judges-book",
        "schedule-lists",
        "class-results",
        "high-in-trial",
        "high-combined",
        "ribbons",
        "class-counts",
        "fee-counts",
        "verify-input",
        "notes",
        "prepaid",
        "workers",
        "emails-sent",
        "email-addresses",
        "email-string",
        "armband-labels",
        "address-labels",
        "return-labels",
        "checkin-labels",
        "slips",
        "mail-list",
        "mail-emails-string",
        "mail-labels",
    }));
    // clang-format on
    EXPECT_TRUE(run.out.startsWith(
        "owners-list [--order name|zip|emailsrt|ownerid|input] (--rtf FILE | --pdf FILE)\n    "))
        << s(run.out);
}

// Every command's standard error is its own: Qt's notices about its
// environment are not passed on.
TEST(CliCommandLine, StandardErrorCarriesOnlyRingvalesMessages)
{
    TempDir dir;
    const QString root = QString::fromStdString((dir / "root").string());
    const QString pdf = QString::fromStdString((dir / "classes.pdf").string());
    // One root serves all five commands in turn, so init must come first; the later commands use
    // the root it made.
    for (const QStringList& arguments :
         {QStringList{"init"}, QStringList{"check"}, QStringList{"shows"},
          QStringList{"dump", "Breeds"}, QStringList{"print", "classes", "--pdf", pdf}}) {
        // Running bare is what would make Qt report its environment; an empty standard error shows
        // that nothing was passed on.
        const CliRun run = runBare(QStringList{"--data-dir", root} + arguments);
        EXPECT_EQ(run.exitCode, 0) << s(arguments.join(' ')) << "\n" << s(run.err);
        EXPECT_EQ(s(run.err), "") << s(arguments.join(' '));
    }
}

// A print job opens the tables it prints from and no other: with the dog
// master and the breeds unreadable, the owners and judges still list.
TEST(CliCommandLine, APrintJobOpensOnlyTheTablesItNeeds)
{
    TempDir dir;
    const QString root = QString::fromStdString((dir / "root").string());
    // Lays out the data root so that the userdata tables exist before three of them are
    // overwritten.
    DataRoot(root).layOut();
    for (const char* master : {"dogmaster2.dbf", "nurbreeds25.dbf", "maildb25.dbf"}) {
        QFile file(root + "/userdata/" + master);
        // Truncated and filled with 600 bytes of one letter, these files can no longer be read as
        // tables, so any job that opened them would fail.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(600, 'x'));
    }
    const QString out = QString::fromStdString((dir / "out").string());
    // Three jobs, each in a different output format: RTF, plain text and PDF.
    for (const QStringList& job : {QStringList{"owners-list", "--rtf", out + ".rtf"},
                                   QStringList{"judges-list", "--txt", out + ".txt"},
                                   QStringList{"classes", "--pdf", out + ".pdf"}}) {
        // An exit code of 0 and an empty standard error for each job show that none of them
        // touched the damaged tables.
        const CliRun run = runBare(QStringList{"--data-dir", root, "print"} + job);
        EXPECT_EQ(run.exitCode, 0) << s(job.join(' ')) << "\n" << s(run.err);
        EXPECT_EQ(s(run.err), "") << s(job.join(' '));
    }
}
