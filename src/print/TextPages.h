#pragma once

#include <QPointF>
#include <QTextBlock>

#include <optional>
#include <vector>

class QPainter;
class QRectF;
class QTextDocument;

// The pages of a text document laid out with a page size, drawn one at a
// time where the document's own layout would draw them, heading rows of
// tables repeated on every page they run onto included. The layout's own
// drawing goes over every page of such a table for each page it draws, so a
// listing of a few hundred pages spends most of its time there; this goes
// over the blocks once.
class TextPages
{
public:
    // The pages of a laid-out document, or nothing when it holds what only
    // its layout draws: frames other than tables, nested tables, borders,
    // backgrounds, rulers or list markers.
    static std::optional<TextPages> of(const QTextDocument& document);

    // Draws the lines inside `clip` (document coordinates, within page
    // `page`) with the painter's pen, as the layout draws them.
    void drawPage(QPainter& painter, int page, const QRectF& clip) const;

private:
    struct Block {
        QTextBlock block;
        QPointF offset; // where its layout's position is counted from
        double top = 0;
        double bottom = 0;
        int table = -1; // the table it is in
    };
    struct Table {
        double top = 0;
        int firstPage = -1; // none yet
        int lastPage = 0;
        std::vector<Block> heading; // the blocks of its heading rows
    };

    void drawBlock(QPainter& painter, const Block& block, double shift, const QRectF& clip) const;
    void drawHeading(QPainter& painter, int table, int page, const QRectF& clip) const;

    double pageHeight_ = 0;
    std::vector<Block> blocks_;
    // The lowest bottom of the blocks up to each, and the highest top of
    // those from each on: where the blocks a page may hold begin and end.
    std::vector<double> reach_;
    std::vector<double> rest_;
    std::vector<Table> tables_;
};
