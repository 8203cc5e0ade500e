// The announcement board: titled texts in a scrolling column, closed by a tap anywhere.
#include "ui/NoticeBoard.h"
#include "base/Log.h"
#include "engine/ScrollView.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr int kBoardPriority = kMenuPriority - 999, kBoardZ = 100;
constexpr float kSheetPadding = 32, kEntryPadding = 48;  // what the paper and the whole entry add to the text's height

// A board of few entries is lowered from below, so that no paper stands empty under the last one.
void fitToEntries(Popup& board, ScrollView& list, float length) {
    const float spare = list.size().height - length;
    if (spare <= 0) return;
    Node& frame = board.node("frame");
    const Size lowered{frame.size().width, frame.size().height - spare};
    frame.setSize(lowered);
    board.node("frameGround").setSize(lowered).setPosition(lowered.width / 2, lowered.height / 2);
    for (const char* top : {"titleNode", "caption"}) {
        Node& node = board.node(top);
        node.setPosition(node.position().x, node.position().y - spare);
    }
    Node& holder = board.node("listParent");
    holder.setSize({holder.size().width, length});
    list.setSize({list.size().width, length});
}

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
    fitToEntries(board, list, length);
    column.setPosition(0, length);
    list.setContentLength(length);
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
