/*
 * The command table of ringvale-cli and the help text built from it. cliCommands holds one entry
 * per command, with its name, usage, summary and handler, in the order the help lists them.
 * findCommand looks a name up in that table, while overview and helpCommand format it for the
 * console. The table is a function-local static, built on the first call and never changed
 * afterwards. The pointers findCommand returns therefore stay valid for the whole run.
 */
#include "CliCommands.h"

#include "ArmbandCommands.h"
#include "BackupCommands.h"
#include "CatalogCommand.h"
#include "ConfirmCommand.h"
#include "CountsCommand.h"
#include "DemoCommand.h"
#include "EntryImportCommand.h"
#include "JudgeCommands.h"
#include "MailCommand.h"
#include "PreviousImportCommand.h"
#include "PrintJobs.h"
#include "ResultsCommand.h"
#include "RootCommands.h"
#include "ScoresCommand.h"
#include "ShowCommands.h"
#include "SortKeysCommand.h"

#include <iostream>

const std::vector<CliCommand>& cliCommands()
{
    // In each entry the first string is the name findCommand matches, the second is the usage that
    // usageLine puts after the program name, the third is the summary printed under it, and the
    // last is the handler. A command needs an entry here to be found by findCommand and to be
    // listed by overview. The summaries promise exit codes and printed lines, such as "N files
    // written to FILE" or exit 1 on a refused row, so a handler's output and its entry must be
    // changed together.
    static const std::vector<CliCommand> commands = {
        {"init", "init",
         "lay out the data root and complete what a start or a new show cut short left behind",
         initCommand},
        {"check", "check [FILE...]",
         "check table files, or every folder and table of the data root; exit 1 on a fault",
         checkCommand},
        {"shows", "shows", "list the shows: number, first date, trials, entry file, entries",
         showsCommand},
        {"dump",
         "dump TABLE|FILE [--show N] [--tag NAME | --order EXPR [--descending]] [--deleted]",
         "write a table as CSV, deleted records left out unless --deleted", dumpCommand},
        {"print", "print --list | print NAME [options] (--pdf FILE | --rtf FILE | --txt FILE)",
         "write a listing, report or label run to a file; print --list shows each with its options",
         printCommand},
        {"sortkeys", "sortkeys --show N",
         "confirm the sort keys of show N's entries; prints \"N entries, M changed\"",
         sortKeysCommand},
        {"counts", "counts --show N [--fees]",
         "the class counts of show N as CSV (section,class,t1..t4), or with --fees the counts for "
         "the club's fees (section,row,t1..t4); a trial the show does not hold is empty",
         countsCommand},
        {"show",
         "show new --date YYYY-MM-DD --trials N [--trial-date T:YYYY-MM-DD,...] "
         "[--offer T:FLAG,...] [--obed-event T:NUMBER,...] [--rally-event T:NUMBER,...]",
         "create a show as the show dates window's first save does; prints its number and file",
         showCommand},
        {"demo", "demo [--entries N] [--dogs N] [--seed S]",
         "add a sample show of invented exhibitors (200 entries, 1,000 dogs and seed 1 unless "
         "given); prints \"show N: E entries, D dogs, O owners\"",
         demoCommand},
        {"entries", "entries import --show N FILE.csv [--map MAPFILE] [--dry-run]",
         "save the rows of an online entry file as entries of show N, all of them or none; "
         "prints line,status,reason as CSV, and exits 1 when a row was refused",
         entriesCommand},
        {"import-previous", "import-previous FOLDER",
         "take over the previous version's dog master, owners, judges and mailing list from "
         "FOLDER, skipping records whose key a table holds (a table that holds records is left "
         "out); prints the records added per table",
         importPreviousCommand},
        {"armbands",
         "armbands assign --show N --order ORDER [--jump-heights yes|no] [--digits D] "
         "[--start TEXT] | armbands clear --show N",
         "number the entries of show N as Auto Assign does (ORDER: last-name, nur, armband, "
         "catalog, obed-asc, obed-desc, rally-asc, rally-desc, input), or clear their numbers",
         armbandsCommand},
        {"judges",
         "judges assign --show N --trial T --judge NUMBER --classes KEY,... | judges replace "
         "--show N --trial T --judge OLD --by NEW | judges remove --show N --trial T --judge "
         "NUMBER | judges list --show N",
         "the judge assignments of show N: give a judge exactly these classes, hand a judge's "
         "classes to another, take a judge out of a trial, or list them as CSV",
         judgesCommand},
        {"catalog", "catalog build --show N [--order TAG]",
         "build show N's catalog table as the catalog windows do, walking the entries in the "
         "order of TAG (NAME unless given); prints \"N catalog rows\"",
         catalogCommand},
        {"scores",
         "scores load --show N --trial T --class KEY | scores import --show N FILE.csv | scores "
         "place --show N --trial T --class KEY",
         "load a class of a trial for scoring (prints \"N dogs loaded\"), save the scores of a "
         "CSV file as the score windows save them, or calculate a class's placings (prints "
         "place,armband,score)",
         scoresCommand},
        {"results", "results export --show N [--trial T] FILE.csv",
         "write every scored result of show N as CSV: trial, class, armband, registration, dog, "
         "owner, score, time, qualifying and place",
         resultsCommand},
        {"backup", "backup FILE.zip",
         "write the whole data root (tables, gendefs.ini, help and show folders; no lock or "
         "temporary files, no table backups) to one ZIP file, under the root's lock; prints \"N "
         "files written to FILE\"",
         backupCommand},
        {"restore", "restore FILE.zip --into DIR",
         "write the files of a backup into the data folder DIR (made when missing, refused while "
         "a Ringvale uses it), all of them or none; then prints \"replaces NAME\" for each file "
         "it wrote over and \"N files restored into DIR\"",
         restoreCommand},
        {"confirm",
         "confirm --show N --reg REG [--send [--smtp HOST:PORT] [--security none|starttls|tls] "
         "[--user NAME] [--from ADDRESS]]",
         "print the e-mail confirmation of the dog's entry in show N, headers first; with --send "
         "deliver it through the mail server (password from the secret store or "
         "RINGVALE_SMTP_PASSWORD), tick its \"Email Conf Sent\" and print \"sent to ADDRESS\"",
         confirmCommand},
        {"mail", "mail process-show --show N [--again]",
         "take show N's exhibitors into the mailing list as Process A Show does; prints \"N "
         "people added, M updated\"; a show already processed is refused without --again",
         mailCommand},
        {"help", "help [COMMAND]", "show every command, or one command's usage", helpCommand},
    };
    return commands;
}

// Linear search in table order. Names are compared whole and case-sensitively, so "Help" or "hel"
// both give nullptr. Should two entries share a name, the first one wins.
const CliCommand* findCommand(const std::string& name)
{
    for (const CliCommand& command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// For the usage "backup FILE.zip" the result is "usage: ringvale-cli [--data-dir DIR] backup
// FILE.zip" followed by a newline.
std::string usageLine(const std::string& usage)
{
    return "usage: ringvale-cli [--data-dir DIR] " + usage + "\n";
}

// The full help. It opens with the generic usage line and a blank line. Each command follows as
// its usage indented by two spaces, with its summary on the next line indented by six. A closing
// note says where the data root is when no --data-dir is given.
std::string overview()
{
    std::string text = usageLine("COMMAND ...") + "\n";
    // Built by walking the same table findCommand searches, so the listing and the lookup cannot
    // disagree on which commands exist.
    for (const CliCommand& command : cliCommands())
        text += "  " + command.usage + "\n      " + command.summary + "\n";
    return text + "\nWithout --data-dir the data root is the program's folder when it holds "
                  "userdata/, else ~/.local/share/ringvale.\n";
}

// Takes at most one argument. With none it prints the overview; with a known command name it
// prints that command's usage line and summary. Both cases exit 0.
int helpCommand(CliContext& context)
{
    // Checked first, so "help backup restore" fails on "restore" even though "backup" is known.
    if (context.args.size() > 1)
        throw UsageError("help: unexpected argument " + context.args[1]);
    if (context.args.empty()) {
        std::cout << overview();
        return 0;
    }
    // Looked up in the same table as every other command, so "help help" prints the help command's
    // own entry.
    const CliCommand* command = findCommand(context.args.front());
    if (!command)
        throw UsageError("help: unknown command " + context.args.front());
    std::cout << usageLine(command->usage) << command->summary << '\n';
    return 0;
}
