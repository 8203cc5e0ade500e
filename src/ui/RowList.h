// Shows entries in a table view, each in a reused row layout, with the first entry at the top or the left.
//
//     showRows(tableView("list"), "hero/ui_p9_01_1", heroes, [this](View& row, const RoleInfo& hero) {
//         row.setText("name", hero.getName());
//         row.onTap("rankUp", [this, id = hero.getId()] { rankUp(id); });
//     });
//
// A row is as long as its layout's root. Rows are reused, so `fill` must set everything that differs between entries.
#pragma once

#include <type_traits>

#include "engine/ScrollView.h"
#include "ui/Screen.h"

namespace vesk {

struct RowOptions {
    bool keepPlace = false;                 // stay at the same distance from the top, instead of opening at it
    bool firstAtBottom = false;             // the few lists that read upwards
    std::function<void(int index)> tapped;  // a tap anywhere on a row, also on one of its buttons
};

// The rows' controls take the list's own touch priority unless their layout gives them another.
void showRows(TableView& table, std::string rowLayout, int count, std::function<void(View& row, int index)> fill,
              RowOptions options = {});

// The list keeps its own copy of the entries, so a merge cannot change them under it.
template <class Entry>
void showRows(TableView& table, std::string rowLayout, std::vector<Entry> entries,
              std::type_identity_t<std::function<void(View& row, const Entry& entry)>> fill, RowOptions options = {}) {
    const auto kept = std::make_shared<const std::vector<Entry>>(std::move(entries));
    showRows(
        table, std::move(rowLayout), static_cast<int>(kept->size()),
        [kept, fill = std::move(fill)](View& row, int index) { fill(row, (*kept)[index]); }, std::move(options));
}

// The row that shows an entry; null while it is out of view.
View* rowAt(const TableView& table, int index);

// The rows in view come in from the right, one after another.
void slideRowsIn(const TableView& list);

}  // namespace vesk
