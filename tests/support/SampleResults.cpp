/*
 * Fills the results table of the current show with made-up obedience results for tests. It walks
 * every non-deleted entry, and for each trial and obedience class whose flag is set on that entry
 * it builds one row. A running counter decides whether that row's score is absent, NQ or
 * qualifying. Qualifying scores are grouped per trial-and-class key and sorted, and the top four
 * get places. The rows are then written in collection order, queued, and appended in one batch.
 */
#include "SampleResults.h"

#include "storage/ClassCodes.h"
#include "storage/DataModule.h"
#include "storage/RecordValues.h"

#include "dbf/Table.h"

#include <algorithm>
#include <map>
#include <vector>

int addSampleResults(Tdmod& data)
{
    const dbf::Table& entries = *data.TzDbf1();
    data.OpenResults(data.currentShowNumber());
    dbf::Table& results = *data.Results();
    // Ties a qualifying score to its index in rows, so a place can be written back after sorting.
    struct Scored {
        double score;
        std::uint32_t queued;
    };
    std::map<QString, std::vector<Scored>> classes;
    std::vector<std::map<std::string, QString>> rows;
    std::vector<double> scores;
    // Counts every entry-class pair across all entries and trials. For example, n=3 gives
    // 170+(111%60)/2=195.5 Q, n=14 gives 150+14=164 NQ, and n=77 is ABS because the test for 11
    // runs first.
    int n = 0;
    for (std::uint32_t recno = 1; recno <= entries.recordCount(); ++recno) {
        const dbf::RecordView entry = entries.record(recno);
        if (entry.deleted())
            continue;
        for (int trial = 1; trial <= ClassCodes::maxTrials; ++trial) {
            for (const ClassCodes::ClassCode& cls :
                 ClassCodes::classesOf(ClassCodes::Section::Obedience)) {
                if (!entry.logical(ClassCodes::entryFlagName(cls.key, trial).toStdString()))
                    continue;
                ++n;
                QString score, nq;
                double value = 0;
                if (n % 11 == 0) {
                    // Absent rows keep value 0 and an empty nq, so they store srt_score 0 and
                    // never get a place.
                    score = "ABS";
                } else if (n % 7 == 0) {
                    value = 150 + n % 19;
                    score = QString::number(value);
                    nq = "NQ";
                } else {
                    value = 170 + (n * 37 % 60) / 2.0;
                    score = QString::number(value);
                    nq = "Q";
                }
                // A key such as "2" plus the class key keeps each trial's classes ranked
                // separately.
                const QString key = QString::number(trial) + cls.key.toString();
                if (nq == u"Q")
                    classes[key].push_back({value, std::uint32_t(rows.size())});
                rows.push_back({{"trial", QString::number(trial)},
                                {"db_key", cls.key.toString()},
                                {"reg", RecordValues::text(entry, "reg")},
                                {"breed", RecordValues::text(entry, "breed")},
                                {"armband", RecordValues::raw(entry, "arm")},
                                {"ownerid", RecordValues::text(entry, "owner_id")},
                                {"score", score},
                                {"nq", nq},
                                {"mixed", "N"}});
                scores.push_back(value);
            }
        }
    }
    for (auto& [key, dogs] : classes) {
        // The stable sort keeps equal scores in table order, so ties are placed by their order of
        // entry.
        std::ranges::stable_sort(
            dogs, [](const Scored& a, const Scored& b) { return a.score > b.score; });
        // Classes with fewer than four qualifiers give places only to those present.
        for (int place = 0; place < std::min<int>(4, int(dogs.size())); ++place)
            rows[dogs[place].queued]["place"] = QString::number(place + 1);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        results.blankBuffer();
        results.setNumber("shownum", data.currentShowNumber());
        for (const auto& [field, value] : rows[i])
            results.setText(field, value.toStdString());
        results.setNumber("srt_score", scores[i]);
        results.queueRecord();
    }
    // With no rows nothing was queued, so the append is skipped.
    if (!rows.empty())
        results.appendQueued();
    return int(rows.size());
}
