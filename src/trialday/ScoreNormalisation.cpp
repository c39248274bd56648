#include "trialday/ScoreNormalisation.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ScoreNormalisation
{

namespace
{

const QString kNq = QStringLiteral("NQ");

// The codes typed for a dog that has no score of its own.
std::optional<QString> codeOf(const QString& typed)
{
    if (typed == u"A" || typed == u"AB" || typed == u"ABS")
        return QStringLiteral("ABS");
    if (typed == u"E" || typed == u"EX" || typed == u"EXC")
        return QStringLiteral("EXC");
    if (typed == u"D" || typed == u"DQ")
        return QStringLiteral("DQ");
    if (typed == u"N" || typed == u"NQ")
        return QStringLiteral("-NQ-");
    return std::nullopt;
}

// A score that no longer stands: nothing of the old one may place the dog.
void clearScore(ScoreFields& row)
{
    row.score.clear();
    row.srtScore = 0;
    row.nq.clear();
    row.place.clear();
}

void applyCode(ScoreFields& row, const QString& code)
{
    row.score = code;
    row.srtScore = 0;
    row.nq = code == u"-NQ-" ? kNq : QString();
    row.place.clear();
}

bool below(const ClassRules& rules, double score)
{
    return rules.canNq && score < rules.qualifyingScore;
}

// Whether the "NQ" in the record is the secretary's own: typed in this save,
// or kept from a save where it stood beside a passing number. An "NQ" the
// program set for a score below the qualifying score, or one a typed "N"
// gave, follows the score when it is corrected.
bool secretarysNq(const ScoreFields& row, const ScoreFields& stored, const ClassRules& rules,
                  const std::optional<double>& storedScore)
{
    if (row.nq.trimmed().toUpper() != kNq)
        return false;
    if (stored.nq.trimmed().toUpper() != kNq)
        return true;
    return storedScore && !below(rules, *storedScore);
}

} // namespace

QString aboveMaximumMessage(int maxScore)
{
    // The maximum as the first three characters of six wide with two
    // decimals: "200", or " 40".
    return QStringLiteral("Input error - Score must be ") +
           QString::number(maxScore, 'f', 2).rightJustified(6).left(3) +
           QStringLiteral(" or less - Try again");
}

QString rallyAboveMaximumMessage(int maxScore)
{
    return QStringLiteral("Input error - Score must be ") + QString::number(maxScore) +
           QStringLiteral(" or less - Try again");
}

QString notANumberMessage(const QString& typed)
{
    return QStringLiteral("Input error - ") + typed +
           QStringLiteral(" is not a score: type a number, or A, E, D or N - Try again");
}

QString badRunTimeMessage(const QString& typed)
{
    return QStringLiteral("Input error - Run Time ") + typed +
           QStringLiteral(" is not a time: use Minutes.Seconds.Hundreths, for example 3.45.5");
}

QString noRunTimeMessage(const QString& armband)
{
    return QStringLiteral("Armband ") + armband +
           QStringLiteral(" qualified but has no Run Time: it places behind every timed run "
                          "with the same score");
}

std::optional<double> runTimeSeconds(const QString& typed)
{
    const QString time = typed.trimmed();
    static const QRegularExpression shape(QStringLiteral("^\\d*(\\.\\d*){0,2}$"));
    if (time.isEmpty() || !shape.match(time).hasMatch() ||
        !time.contains(QRegularExpression("\\d")))
        return std::nullopt;
    const QStringList parts = time.split(u'.');
    const auto whole = [](const QString& digits) {
        return digits.isEmpty() ? 0.0 : digits.toDouble();
    };
    if (parts.size() == 1)
        return whole(parts[0]);
    if (parts.size() == 2)
        return QStringLiteral("%1.%2").arg(whole(parts[0])).arg(parts[1]).toDouble();
    const double seconds = whole(parts[0]) * 60 + whole(parts[1]);
    return QStringLiteral("%1.%2").arg(seconds).arg(parts[2]).toDouble();
}

// The number as typed, less what readNumber drops.
QString numberText(const QString& typed)
{
    QString text = typed;
    text.remove(u'$');
    text = text.trimmed();
    while (text.startsWith(u'+'))
        text.remove(0, 1);
    text.remove(u',');
    return text;
}

std::optional<double> readNumber(const QString& typed)
{
    const QString text = numberText(typed);
    static const QRegularExpression shape(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    return text.toDouble();
}

QStringList obedience(ScoreFields& row, const ScoreFields& stored, const ClassRules& rules)
{
    // The run-off marks are counted afresh on every save, so taking a "+"
    // away takes its advantage away too.
    row.srtTie = row.tie.trimmed().size();
    const QString typed = row.score.trimmed().toUpper();
    if (typed.isEmpty()) {
        clearScore(row);
        return {};
    }
    if (const auto code = codeOf(typed)) {
        applyCode(row, *code);
        return {};
    }
    const std::optional<double> value = readNumber(typed);
    // Below -99.99 would not fit the sort field, and no judge gives one.
    if (!value || *value < 0) {
        clearScore(row);
        return {notANumberMessage(typed)};
    }
    if (*value > rules.maxScore) {
        clearScore(row);
        return {aboveMaximumMessage(rules.maxScore)};
    }
    const bool ownNq = secretarysNq(row, stored, rules, readNumber(stored.score));
    row.score = numberText(typed);
    row.srtScore = *value;
    row.place.clear();
    if (below(rules, *value)) {
        row.nq = kNq;
    } else if (ownNq) {
        row.nq = kNq;
        row.srtScore = 0;
    } else {
        row.nq = QStringLiteral("Q");
    }
    return {};
}

QStringList rally(ScoreFields& row, const ScoreFields& stored, const ClassRules& rules,
                  const QString& armband)
{
    row.srtTie = row.tie.trimmed().size();
    const QString typed = row.pointsOff.trimmed().toUpper();
    if (typed.isEmpty()) {
        // The points off were erased, or the score itself: the dog has no
        // score. A code (whose points off are blank) stays as it is.
        if (row.score.trimmed().isEmpty() || !stored.pointsOff.trimmed().isEmpty())
            clearScore(row);
        return {};
    }
    if (const auto code = codeOf(typed)) {
        applyCode(row, *code);
        row.pointsOff.clear();
        return {};
    }
    const std::optional<double> value = readNumber(typed);
    if (!value) {
        clearScore(row);
        row.pointsOff.clear();
        return {notANumberMessage(typed)};
    }
    if (*value < 0) {
        clearScore(row);
        row.pointsOff.clear();
        return {rallyAboveMaximumMessage(rules.maxScore)};
    }
    const double score = rules.maxScore - *value;
    // The sort field holds six characters with two decimals.
    if (score < -99.99) {
        clearScore(row);
        row.pointsOff.clear();
        return {notANumberMessage(typed)};
    }
    QStringList messages;
    const std::optional<double> storedScore =
        stored.score.trimmed().isEmpty() ? std::nullopt : readNumber(stored.score);
    const bool ownNq = secretarysNq(row, stored, rules, storedScore);
    row.score = score == std::floor(score) ? QString::number(qint64(score))
                                           : QString::number(score, 'f', 1).rightJustified(5);
    row.srtScore = score;
    const std::optional<double> seconds = runTimeSeconds(row.runtime);
    if (!row.runtime.trimmed().isEmpty() && !seconds)
        messages << badRunTimeMessage(row.runtime.trimmed());
    // A run without a time ranks as the slowest, behind every timed run.
    row.srtTime = seconds ? std::clamp(2000 - *seconds, 0.01, 2000.0) : 0;
    if (below(rules, score) || ownNq)
        row.nq = kNq;
    else
        row.nq = QStringLiteral("Q");
    if (row.nq == u"Q" && !seconds)
        messages << noRunTimeMessage(armband.trimmed());
    return messages;
}

} // namespace ScoreNormalisation
