/*
 * Collects the blocks of a laid-out document once, with where each is drawn, so that a page is
 * painted by drawing only the blocks that reach into its clip, plus the heading rows of any table
 * that runs onto it. of() first takes the root frame's tables, then walks every visible block in
 * document order. For each block it records the offset, the vertical extent and, for a table's
 * blocks, the table and whether the block is a heading row. It gives nothing back as soon as it
 * meets something only the layout can draw. drawPage() uses the running bounds reach_ and rest_ to
 * find the blocks that can touch the clip, and drawHeading() repeats a table's heading blocks at
 * the top of each later page. Each Block keeps its QTextBlock and draws with that block's current
 * layout, so the document must not be laid out again between of() and drawPage().
 */
#include "print/TextPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// A frame whose own box draws nothing: no border, padding, top or bottom margin or background, so
// its content alone is what shows.
bool plainFrame(const QTextFrameFormat& format)
{
    return format.border() == 0 && format.padding() == 0 && format.topMargin() == 0 &&
           format.bottomMargin() == 0 && format.background().style() == Qt::NoBrush;
}

// A table drawn by its cells' text alone: no rules, no spacing, no
// backgrounds, nothing spanning cells of its heading rows.
bool plainTable(const QTextTable& table, int headingRows)
{
    // Rules, cell spacing, collapsed borders and frames inside the table are drawn by the layout,
    // so any one of them sends the whole document back to it.
    const QTextTableFormat format = table.format();
    if (!plainFrame(format) || format.cellSpacing() != 0 || format.borderCollapse() ||
        !table.childFrames().isEmpty())
        return false;
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            // Every cell is checked for a background, but span, top padding and vertical alignment
            // are checked only in the heading rows, because only those are drawn again on later
            // pages at a place worked out from the table's top alone.
            const QTextTableCell cell = table.cellAt(row, column);
            const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            if (cellFormat.background().style() != Qt::NoBrush)
                return false;
            if (row < headingRows &&
                (cell.rowSpan() != 1 || cell.columnSpan() != 1 ||
                 cellFormat.hasProperty(QTextFormat::TableCellTopPadding) ||
                 cellFormat.verticalAlignment() != QTextCharFormat::AlignNormal))
                return false;
        }
    }
    return true;
}

// A block background, a list marker or a horizontal ruler is drawn outside the block's text
// layout, so such a block cannot be drawn here.
bool plainBlock(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return format.background().style() == Qt::NoBrush && !block.textList() &&
           !format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

} // namespace

std::optional<TextPages> TextPages::of(const QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    TextPages pages;
    // The layout counts in 64ths of a pixel: the heading rows it repeats
    // are placed on pages of the height so rounded.
    pages.pageHeight_ = std::round(document.pageSize().height() * 64) / 64;
    const QTextFrame* root = document.rootFrame();
    // A document laid out with no page height has no pages to split, and a root frame with a
    // border or padding is drawn by the layout; either gives nothing.
    if (pages.pageHeight_ <= 0 || !plainFrame(root->frameFormat()))
        return std::nullopt;
    // Used below to scale the table cell padding from 96 per inch to the device's vertical
    // resolution; 96 is taken when the layout has no device.
    const double dpi = layout->paintDevice() ? layout->paintDevice()->logicalDpiY() : 96;

    std::vector<QTextTable*> tables;
    std::vector<int> headingEnds; // where the rows after each table's heading begin
    // Only tables may sit directly in the root frame. The heading is at most every row but the
    // last, so a 3-row table asking for 5 heading rows gets 2. headingEnds holds the first
    // position of the row after the heading, or the table's own first position when there is no
    // heading.
    for (QTextFrame* frame : root->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        const int headingRows =
            table ? std::min(table->format().headerRowCount(), table->rows() - 1) : 0;
        if (!table || !plainTable(*table, headingRows))
            return std::nullopt;
        tables.push_back(table);
        headingEnds.push_back(headingRows > 0 ? table->cellAt(headingRows, 0).firstPosition()
                                              : table->firstPosition());
        pages.tables_.push_back({});
    }

    // Tables come in document order, so this index only grows as the blocks are walked, and a
    // block belongs to a table when its position lies from that table's first to its last
    // position.
    std::size_t table = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Hidden blocks are left out, so they neither draw nor count in reach_ and rest_.
        if (!block.isVisible())
            continue;
        if (!plainBlock(block))
            return std::nullopt;
        const int position = block.position();
        while (table < tables.size() && position > tables[table]->lastPosition())
            ++table;
        const bool inTable = table < tables.size() && position >= tables[table]->firstPosition();
        const QTextLayout* text = block.layout();
        const QRectF placed = layout->blockBoundingRect(block);
        // The offset is the block's placed corner less its layout's own position, so drawing the
        // layout at the offset puts it where the document layout does. The top and bottom are the
        // text's bounds at that place.
        Block drawn{block, placed.topLeft() - text->position()};
        const QRectF bounds = text->boundingRect().translated(drawn.offset + text->position());
        drawn.top = bounds.top();
        drawn.bottom = bounds.bottom();
        if (inTable) {
            drawn.table = int(table);
            Table& owner = pages.tables_[table];
            if (owner.firstPage < 0) {
                // The table starts where its first cell's padding does; its
                // heading rows go that far down every page it runs onto.
                const double padding = tables[table]->format().cellPadding() * dpi / 96;
                owner.top = drawn.offset.y() - padding;
                // A table whose top is at 1500 and runs 800 high, on pages 1000 high, has
                // firstPage 1 and lastPage 2.
                owner.firstPage = int(owner.top / pages.pageHeight_);
                owner.lastPage =
                    int((owner.top + layout->frameBoundingRect(tables[table]).height()) /
                        pages.pageHeight_);
            }
            // Only blocks before headingEnds are heading blocks. With no heading rows, headingEnds
            // is the table's first position, so nothing is added.
            if (position < headingEnds[table])
                owner.heading.push_back(drawn);
        }
        // reach_ is a running maximum of the bottoms and so never falls, which lets drawPage
        // search it. Bottoms 10, 40 and 30 give reach 10, 40, 40.
        pages.reach_.push_back(pages.reach_.empty() ? drawn.bottom
                                                    : std::max(pages.reach_.back(), drawn.bottom));
        pages.blocks_.push_back(std::move(drawn));
    }
    // Blocks mostly come down the pages in their order, but not quite: an
    // empty paragraph after a table sits over its last row.
    pages.rest_.resize(pages.blocks_.size());
    double highest = std::numeric_limits<double>::infinity();
    // rest_ is the lowest top from each block to the end, built from the back. Tops 0, 50 and 20
    // give rest 0, 20, 20, so it never falls either.
    for (std::size_t k = pages.blocks_.size(); k-- > 0;)
        pages.rest_[k] = highest = std::min(highest, pages.blocks_[k].top);
    return pages;
}

void TextPages::drawBlock(QPainter& painter, const Block& block, double shift,
                          const QRectF& clip) const
{
    // Blocks wholly above or below the clip are skipped. The shift moves a heading block from its
    // own page to the page being drawn.
    if (block.bottom + shift < clip.top() || block.top + shift > clip.bottom())
        return;
    block.block.layout()->draw(&painter, block.offset + QPointF(0, shift), {}, clip);
}

void TextPages::drawHeading(QPainter& painter, int table, int page, const QRectF& clip) const
{
    const Table& drawn = tables_[std::size_t(table)];
    // The heading is repeated only on the pages after the table's first page, up to its last; on
    // the first page the heading rows are drawn as ordinary blocks.
    if (page <= drawn.firstPage || page > drawn.lastPage)
        return;
    // For a table top at 1500 with pages 1000 high, page 2 gives a shift of 500, so a heading
    // block at 1500 lands at 2000, the top of that page.
    const double shift = page * pageHeight_ - drawn.top;
    for (const Block& block : drawn.heading)
        drawBlock(painter, block, shift, clip);
}

void TextPages::drawPage(QPainter& painter, int page, const QRectF& clip) const
{
    // Every block before the first whose running bottom reaches the clip's top ends above the
    // clip. The scan stops once rest_ shows that no later block starts above the clip's bottom.
    const auto first = std::lower_bound(reach_.begin(), reach_.end(), clip.top());
    // Each table's heading is drawn once per page, just before the first of its blocks on that
    // page, so its rows are painted after the heading.
    std::vector<bool> headed(tables_.size(), false);
    for (auto k = std::size_t(first - reach_.begin());
         k < blocks_.size() && rest_[k] <= clip.bottom(); ++k) {
        const Block& block = blocks_[k];
        if (block.table >= 0 && !headed[std::size_t(block.table)]) {
            headed[std::size_t(block.table)] = true;
            drawHeading(painter, block.table, page, clip);
        }
        drawBlock(painter, block, 0, clip);
    }
    // A table that runs over this page with none of its own blocks in range still gets its
    // heading; drawHeading skips the pages outside the table.
    for (std::size_t table = 0; table < tables_.size(); ++table)
        if (!headed[table])
            drawHeading(painter, int(table), page, clip);
}
