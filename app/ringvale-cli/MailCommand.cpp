/*
 * Runs MailingListProcessing::processShowFile on one show's entry table and prints how many people
 * were added and updated. The root is taken for writing before the work starts. --again answers
 * the "already processed" question with Y in advance, through the messages, so the processing goes
 * ahead instead of ending as AlreadyProcessed. Without --again the command exits 1 and quotes
 * LastShow.
 */
#include "MailCommand.h"

#include "communication/MailingListProcessing.h"
#include "storage/DataModule.h"

#include "dbf/Error.h"

#include <iostream>

int mailCommand(CliContext& context)
{
    if (context.args.empty() || context.args.front() != "process-show")
        throw UsageError("mail: process-show is the only mail command");
    context.args.erase(context.args.begin());
    const auto show = takeOption(context.args, "--show");
    if (!show)
        throw UsageError("mail process-show: --show N is required");
    const bool again = takeFlag(context.args, "--again");
    if (!context.args.empty())
        throw UsageError("mail process-show: unexpected argument " + context.args.front());
    const int number = wholeNumber("--show", *show, 1, DataRoot::kHighestShowNumber);

    if (!context.takeRootForWriting())
        return 1;
    Tdmod data(context.dataRoot, context.messages, Tdmod::StartUp::OnDemand);
    const QString file = data.root().showEntryFile(number);
    if (file.isEmpty())
        throw dbf::Error("mail process-show: show " + std::to_string(number) +
                         " has no entry table");
    // The answer is registered before processShowFile runs, so it is already in place when the
    // question is asked.
    if (again)
        context.messages.setAnswer(QStringLiteral("That show has already been processed"), u'Y');
    using namespace MailingListProcessing;
    const Result<Outcome> outcome = processShowFile(data, file);
    if (!outcome) {
        std::cerr << "mail process-show: " << outcome.message().toStdString() << '\n';
        return 1;
    }
    // Reached only without --again, since with it the question is answered Y and the processing
    // goes on.
    if (outcome->ending == Ending::AlreadyProcessed) {
        std::cerr << "mail process-show: show " << number
                  << " has already been processed into the mailing list (LastShow is "
                  << data.preferences().lastShow().toStdString()
                  << "); give --again to process it again\n";
        return 1;
    }
    std::cout << outcome->added << " people added, " << outcome->updated << " updated\n";
    return 0;
}
