/*
 * Drives the calculator through key sequences and checks what its display shows, then checks its
 * failure states and what `result()` offers for copying, and finally checks the day marks the
 * trial calendar builds from show data. Each parameterized case feeds its keys one at a time to a
 * fresh `Calculator`. The calendar test calls `marks` twice on the same fixture, so that adding
 * show dates and an entry table between the calls changes what it returns.
 */
#include "setup/TrialCalendar.h"
#include "ui/Calculator.h"

#include "DataRootFixture.h"

#include <gtest/gtest.h>

// The Tools menu's calculator and the days its calendar marks.

namespace
{

// One parameterized case. `name` becomes the test's name through the generator at the
// instantiation, and `display` is the exact text expected at the end.
struct KeyCase {
    const char* name;
    const char* keys; // 'C' clears, '<' is Backspace
    const char* display;
};

class CalculatorKeys : public ::testing::TestWithParam<KeyCase>
{
};

} // namespace

TEST_P(CalculatorKeys, ShowsWhatADeskCalculatorShows)
{
    Calculator calculator;
    // Iterating a `std::string` copy leaves out the terminating null. Every character except the
    // two control letters goes to `press`, so operators and '=' take the same path as digits.
    for (const char key : std::string(GetParam().keys)) {
        if (key == 'C')
            calculator.clear();
        else if (key == '<')
            calculator.backspace();
        else
            calculator.press(QChar::fromLatin1(key));
    }
    // Only the final display is compared, so a case can stop mid-sum: after "2+3*" the pending 2+3
    // is worked out to 5, and "2+3*4=" then gives 5*4 = 20, not 14.
    EXPECT_EQ(calculator.display().toStdString(), GetParam().display);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calculator, CalculatorKeys, ::testing::Values(
    KeyCase{"Start", "", "0"},
    KeyCase{"Typing", "0012.50", "12.50"},
    KeyCase{"OnePointOnly", "1.2.3", "1.23"},
    KeyCase{"LeadingPoint", ".5", "0.5"},
    KeyCase{"Sum", "12+30=", "42"},
    KeyCase{"LeftToRight", "2+3*4=", "20"},
    KeyCase{"RunningResultShows", "2+3*", "5"},
    KeyCase{"SecondOperationReplacesFirst", "5+*2=", "10"},
    KeyCase{"Fractions", "1/3=", "0.333333333333"},
    KeyCase{"Negative", "3-5=", "-2"},
    KeyCase{"EntryFees", "27.5*14=", "385"},
    KeyCase{"EqualsAgainKeepsResult", "6*7==", "42"},
    KeyCase{"NewNumberAfterResult", "6*7=8", "8"},
    KeyCase{"ResultGoesOn", "6*7=+8=", "50"},
    KeyCase{"DivideByZero", "8/0=", "Cannot divide by zero"},
    KeyCase{"OperatorsIgnoredAfterFailure", "8/0=+1", "1"},
    KeyCase{"Clear", "8/0=C", "0"},
    KeyCase{"Backspace", "123<", "12"}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(CalculatorResult, AResultPastTheLargestNumberIsTooLarge)
{
    Calculator calculator;
    // Starts from fifteen nines, just under 10^15; each round multiplies by that number again.
    for (const QChar key : QStringLiteral("999999999999999"))
        calculator.press(key);
    for (int i = 0; i < 20; ++i) { // 10^15 to the 21st is past the largest double
        for (const QChar key : QStringLiteral("*999999999999999="))
            calculator.press(key);
    }
    EXPECT_EQ(calculator.display().toStdString(), "Too large");
    EXPECT_TRUE(calculator.failed());
}

TEST(CalculatorResult, AFailureHasNothingToCopy)
{
    Calculator calculator;
    // 9/4 gives 2.25, showing that `result()` returns the computed value as text while nothing has
    // failed.
    for (const QChar key : QStringLiteral("9/4="))
        calculator.press(key);
    EXPECT_EQ(calculator.result().toStdString(), "2.25");
    // Carries on from 2.25: dividing it by zero puts the calculator in its failed state, and then
    // `result()` is empty rather than the last good value.
    for (const QChar key : QStringLiteral("/0="))
        calculator.press(key);
    EXPECT_TRUE(calculator.failed());
    EXPECT_TRUE(calculator.result().isEmpty());
}

TEST(TrialCalendar, TodayAndTheOpenShowsTrialDates)
{
    DataRootFixture fixture;
    const QDate today(2027, 3, 1);
    auto marks = TrialCalendar::marks(fixture.data(), today);
    ASSERT_EQ(marks.size(), 1) << "no show: today only";
    EXPECT_EQ(marks.at(0).text.toStdString(), "Today");

    // Two trial days for show 7 from 10 April 2027, and its entry table. After this, `marks` holds
    // today followed by one mark per trial, so index 1 is trial 1 and index 2 is trial 2.
    fixture.addShowDates(7, QDate(2027, 4, 10), 2);
    fixture.data().CreateShowEntryTable(7, "04/10/2027");
    marks = TrialCalendar::marks(fixture.data(), today);
    ASSERT_EQ(marks.size(), 3);
    EXPECT_EQ(marks.at(1).date, QDate(2027, 4, 10));
    EXPECT_EQ(marks.at(1).text.toStdString(), "Show 7, Trial 1");
    EXPECT_TRUE(marks.at(1).trial);
    EXPECT_EQ(TrialCalendar::textFor(marks, marks.at(2).date).toStdString(), "Show 7, Trial 2");
    // A date that carries no mark gives empty text.
    EXPECT_TRUE(TrialCalendar::textFor(marks, QDate(2027, 4, 12)).isEmpty());
}
