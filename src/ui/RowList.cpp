/*
 * Fills a table view with rows made from one layout. showRows() gives the table a source that
 * makes or reuses a cell's row, tags it with its entry's index and has the caller fill it. Taps
 * and rowAt() read that tag to get from a cell to its entry.
 */
#include "ui/RowList.h"

#include "engine/Action.h"

namespace vesk {
namespace {

// The only child of a cell; its tag is the index of the entry that it shows.
View& rowOf(const TableCell& cell) {
    return static_cast<View&>(*cell.children().front());
}

// Only a control still at kMenuPriority takes the list's, so one that its layout sets to that very
// value is changed too.
void inheritPriority(Node& node, int priority) {
    if (node.hasTouchHandler() && node.touchPriority() == kMenuPriority) node.setTouchPriority(priority);
    for (Node* child : node.children()) inheritPriority(*child, priority);
}

}  // namespace

void showRows(TableView& table, std::string rowLayout, int count, std::function<void(View&, int)> fill,
              RowOptions options) {
    const bool vertical = table.axis() == Axis::Vertical;
    const bool reversed = vertical && !options.firstAtBottom;  // a table's cell 0 lies at the bottom
    const Size rowSize = Layout(rowLayout).size();
    // Measured before the new source replaces the old one, as the offsets depend on the list's
    // length.
    const float distance = table.offset() - table.startOffset();

    table.setSource({
        .count = [count] { return count; },
        .cellLength = [length = vertical ? rowSize.height : rowSize.width](int) { return length; },
        .fill =
            [=, &table, fill = std::move(fill)](TableCell& cell, bool isNew) {
                if (isNew) cell.add<View>(rowLayout).setAnchor(anchor::kCentre).setPosition(cell.size().centre());
                View& row = rowOf(cell);
                // With 5 entries, cell 0 at the bottom shows entry 4, and cell 4 shows entry 0.
                row.setTag(reversed ? count - 1 - cell.index() : cell.index());
                fill(row, row.tag());
                // After `fill`, so that controls which it adds are reached too.
                inheritPriority(row, table.touchPriority());
            },
        .tapped =
            [tapped = std::move(options.tapped)](TableCell& cell) {
                if (tapped) tapped(rowOf(cell).tag());
            },
    });
    if (options.keepPlace) table.setOffset(table.startOffset() + distance);
}

View* rowAt(const TableView& table, int index) {
    for (const TableCell* cell : table.visibleCells()) {
        if (rowOf(*cell).tag() == index) return &rowOf(*cell);
    }
    return nullptr;
}

void slideRowsIn(const TableView& list) {
    constexpr double kSecondsPerRow = 0.05;
    const auto cells = list.visibleCells();  // from the bottom
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Node& row = rowOf(*cells[i]);
        const Vec2 place = row.position();
        row.setPosition(place + Vec2{cells[i]->size().width, 0});
        // The higher a row, the sooner it arrives: of 4 cells the top one takes 0.05 s, the bottom
        // one 0.2 s.
        row.run(act::moveTo(kSecondsPerRow * (cells.size() - i), place));
    }
}

}  // namespace vesk
