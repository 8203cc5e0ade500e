// The announcement board: titled texts in a scrolling column, closed by a tap anywhere.
#include "ui/NoticeBoard.h"
#include "base/Log.h"
#include "engine/ScrollView.h"
#include "ui/ListFit.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr int kBoardPriority = kMenuPriority - 999, kBoardZ = 100;
constexpr float kSheetPadding = 32, kEntryPadding = 48;  // what the paper and the whole entry add to the text's height
constexpr float kWindowMargin = 90;                      // kept free over and under the board, its title included

void showBoard(Node& parent, std::string_view caption, const std::vector<NoticeEntry>& entries) {
    auto& board = parent.add<Popup>("home/ui_tc_start", kBoardPriority);
    board.setZ(kBoardZ);
    board.closeOnTapBeside();
    board.sprite("caption").setPicture(caption);

    ScrollView& list = board.scrollView("entries");
    Node& column = list.content().add();
    float length = 0;
    for (const NoticeEntry& entry : entries) {
        auto& sheet = column.add<Layout>("home/ui_tc_start_01");
        sheet.setText("titleText", "【" + entry.title + "】");
        const float textHeight = sheet.label("content").setText(entry.content).size().height;
        Node& paper = sheet.node("bgspr");
        paper.setSize({paper.size().width, textHeight + kSheetPadding});
        sheet.setPosition(0, -length);
        length += textHeight + kEntryPadding;
    }
    // The board is as high as its entries, as far as the window allows; beyond that it scrolls, and shows it.
    fitFrameToList(
        board, list, length,
        {.largest = board.size().height - kWindowMargin, .pinnedToTop = {"caption"}, .growing = {"listParent"}});
    column.setPosition(0, length);
    list.setContentLength(length);
    keepLinesWhole(list);
}

}  // namespace

void showNotice(Node& parent) {
    std::vector<NoticeEntry> entries;
    for (const Json& entry : global().Notice.items())
        entries.push_back({entry["title"].text(), entry["content"].text()});
    if (entries.empty()) return log::info("没有公告不显示");
    showBoard(parent, "Text_Bulletin_01", entries);
}

void showNotice(Node& parent, const std::vector<NoticeEntry>& entries) {
    showBoard(parent, "Text_Bulletin_02", entries);
}

}  // namespace vesk
