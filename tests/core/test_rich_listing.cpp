/*
 * Tests how RichListing lays text on pages. Each listing is written to a PDF in a temporary
 * folder, and pdfWords reads back where every word was placed. Positions are compared in points
 * against millimetre margins on a 215.9 by 279.4 mm page. The expected layout has a 25 mm left
 * margin, a 30 mm top margin, a 25 mm bottom margin, and a footer ending 15 mm from the right
 * edge.
 */
#include "print/RichListing.h"

#include "PdfText.h"
#include "TempDir.h"

#include <QTextDocument>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{

// Converts millimetres to PDF points at 72 points per inch and 25.4 mm per inch, so 25 mm becomes
// about 70.9 points.
double points(double mm)
{
    return mm * 72 / 25.4;
}

class RichListingTest : public ::testing::Test
{
protected:
    PdfWords printed(const RichListing& listing)
    {
        const QString path = QString::fromStdString((dir / "listing.pdf").string());
        // A failed write is reported, but the file is still read, and the caller's own assertions
        // then fail on what is missing.
        const Done saved = listing.write(PrintFormat::Pdf, path);
        EXPECT_TRUE(saved) << saved.message().toStdString();
        return pdfWords(path);
    }

    TempDir dir;
};

TEST_F(RichListingTest, DataGoesInAsPlainText)
{
    RichListing listing;
    // The note holds braces, a backslash, HTML tags, an entity and RTF syntax. All of it must come
    // out literally, so add must not interpret markup of any kind.
    const QString note = R"(Note {x} C:\dogs <b>bold?</b> &amp; {\rtf1})";
    listing.addLine("Heading");
    listing.add(note);
    listing.add(" and more");
    listing.addLine();
    listing.addLine("");
    // The five calls leave three blocks: "Heading", the joined note line, and a final empty block.
    EXPECT_EQ(listing.document().toPlainText(), "Heading\n" + note + " and more\n");
    EXPECT_EQ(listing.document().blockCount(), 3);

    const PdfWords pdf = printed(listing);
    for (const QString word : {"{x}", R"(C:\dogs)", "<b>bold?</b>", "&amp;", R"({\rtf1})"})
        EXPECT_NE(pdf.find(word, 1), nullptr) << word.toStdString();
}

TEST_F(RichListingTest, PagesKeepTheMarginsAndCarryARightAlignedFooter)
{
    RichListing listing;
    listing.setPointSize(8);
    listing.setTabStops({150});
    // Ninety lines at 8 points fill exactly two pages, with the last line on page 2.
    for (int i = 1; i <= 90; ++i)
        listing.addLine("Line" + QString::number(i) + "\tTabbed" + QString::number(i));
    const PdfWords pdf = printed(listing);
    ASSERT_EQ(pdf.pages, 2);
    EXPECT_NEAR(pdf.pageSize.width(), 612, 0.5);

    const PdfWord* first = pdf.find("Line1", 1);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->xMin, points(25), 1.5);
    EXPECT_NEAR(first->yMin, points(30), 3);
    const PdfWord* tabbed = pdf.find("Tabbed1", 1);
    ASSERT_NE(tabbed, nullptr);
    // The tab stop of 150 points is measured from the left margin, not from the page edge.
    EXPECT_NEAR(tabbed->xMin, points(25) + 150, 1.5);

    // The last line of page 1 ends above the bottom margin; the next starts page 2.
    double lowest = 0;
    // y grows downwards from the top of the page, so the largest yMax on page 1 is its lowest
    // line.
    for (const PdfWord& w : pdf.words)
        if (w.page == 1 && w.text.startsWith("Line"))
            lowest = std::max(lowest, w.yMax);
    EXPECT_LE(lowest, points(279.4 - 25));
    EXPECT_NE(pdf.find("Line90", 2), nullptr);

    for (int page = 1; page <= 2; ++page) {
        const PdfWord* word = pdf.find("Page", page);
        const PdfWord* number = pdf.find(QString::number(page), page);
        ASSERT_NE(word, nullptr) << page;
        ASSERT_NE(number, nullptr) << page;
        // The page number's right edge sits 15 mm from the right edge of the page. The footer's
        // words lie between the bottom margin and the page bottom.
        EXPECT_NEAR(number->xMax, points(215.9 - 15), 2) << page;
        EXPECT_GT(word->yMin, points(279.4 - 25)) << page;
        EXPECT_LT(word->yMax, points(279.4)) << page;
    }
}

TEST_F(RichListingTest, LandscapeTurnsThePage)
{
    RichListing listing({}, QPageLayout::Landscape);
    listing.addLine("Wide");
    const PdfWords pdf = printed(listing);
    // In landscape the width becomes 792 points, and the footer follows the 279.4 mm width.
    EXPECT_NEAR(pdf.pageSize.width(), 792, 0.5);
    // "Wide" is the only text, so the only word "1" on page 1 is the footer's page number.
    const PdfWord* footer = pdf.find("1", 1);
    ASSERT_NE(footer, nullptr);
    EXPECT_NEAR(footer->xMax, points(279.4 - 15), 2);
}

TEST_F(RichListingTest, ATableRunsOverPagesUnderItsHeadingOnEach)
{
    RichListing listing;
    listing.addLine("Title");
    listing.setPointSize(8);
    QList<QStringList> rows;
    for (int i = 1; i <= 300; ++i)
        rows << QStringList{"Name" + QString::number(i), "Town" + QString::number(i)};
    listing.addTable({"Who", "Where"}, rows);
    listing.addLine("Closing");
    const PdfWords pdf = printed(listing);
    // Three hundred rows at 8 points need at least three pages.
    ASSERT_GE(pdf.pages, 3);

    // Every row once, in order, each below its page's heading; the heading
    // at the top of the text on every page after the first.
    std::vector<int> seen;
    for (int page = 1; page <= pdf.pages; ++page) {
        const PdfWord* heading = pdf.find("Who", page);
        ASSERT_NE(heading, nullptr) << page;
        if (page > 1)
            EXPECT_NEAR(heading->yMin, points(30), 3) << page;
        for (const PdfWord& word : pdf.words) {
            if (word.page != page || !word.text.startsWith("Name"))
                continue;
            // mid(4) strips "Name" and leaves the row number, which is used for the order check
            // and to find the matching Town word.
            seen.push_back(word.text.mid(4).toInt());
            EXPECT_GT(word.yMin, heading->yMax) << word.text.toStdString();
            EXPECT_LE(word.yMax, points(279.4 - 25)) << word.text.toStdString();
            const PdfWord* town = pdf.find("Town" + word.text.mid(4), page);
            ASSERT_NE(town, nullptr) << word.text.toStdString();
            // The Town cell must sit on the same line as its Name cell, within half a point.
            EXPECT_NEAR(town->yMin, word.yMin, 0.5) << word.text.toStdString();
        }
    }
    ASSERT_EQ(seen.size(), 300u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Text added after the table continues after its last row and so lands on the final page.
    EXPECT_NE(pdf.find("Closing", pdf.pages), nullptr);
}

} // namespace
