/*
 * Turns marked-up text into coloured runs and moves them as one line across the host node, one
 * point to the left per tick. The constructor parses the tips from the table once, and setNetDate
 * queues broadcasts made from templates in the same table. Each call of update does one thing: put
 * up a line, move it, or take it down. The line and its position are kept here and not in the
 * host, so a new host gets the same line where it was.
 */
#include "ui/NoticeManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "frame/Client.h"

namespace vesk {
namespace {

constexpr int kLineTag = 99;
constexpr float kFontSize = 25 * 0.5f;  // type of 25 in a line scaled to a half, in design points

// Returns nothing for ordinary text. A channel that does not parse counts as 255 and numbers are
// held to 0..255, so "color=300-0-0" gives 255, 0, 0. The resize to three keeps the indices valid
// however many values were written.
std::optional<Color> parseColorMark(std::string_view piece) {
    constexpr std::string_view kMark = "color=";
    if (!piece.starts_with(kMark)) return std::nullopt;
    auto values = split_string(piece.substr(kMark.size()), "-");
    values.resize(3);
    const auto channel = [&values](int i) {
        return static_cast<std::uint8_t>(std::clamp<std::int64_t>(parseInteger(values[i]).value_or(255), 0, 255));
    };
    return Color{channel(0), channel(1), channel(2)};
}

std::string prizeName(Tid tid) {
    // Both ends are excluded: 10001 to 19999 are looked up as heroes, 40001 to 49999 as equipment.
    // Other ids, and the 0 that stands in for a missing one, get the fallback text.
    const bool isHero = tid > 10000 && tid<20000, isEquipment = tid> 40000 && tid < 50000;
    const ConfigRow* row = isHero || isEquipment ? tables().findTemplate(tid) : nullptr;
    return row ? row->text("name") : "未知错误";
}

std::unique_ptr<Node> getWordNode(const NoticeManager::Line& line) {
    auto words = std::make_unique<Node>();
    float width = 0;
    for (const TextRun& run : line) {
        Node& label = words->add<Label>(run.content, kFontSize).setColor(run.color).setAnchor(anchor::kBottomLeft);
        width += label.setPosition(width, 0).size().width;
    }
    // update reads this width to tell when the last run has left on the left side.
    words->setSize({width, 0});
    return words;
}

}  // namespace

NoticeManager::NoticeManager() {
    std::string localTips;
    for (const ConfigRow& row : tables()["notice_config"].rows()) {
        if (row.text("isLocal") == "1") (localTips += row.text("msg")) += ';';
    }
    log::info("本地的 公告：{}", localTips);
    tips_ = setWords(localTips);
}

std::vector<NoticeManager::Line> NoticeManager::setWords(std::string_view markup) {
    std::vector<Line> lines;
    for (const std::string& text : split_string(markup, ";")) {
        Line& line = lines.emplace_back();
        Color pending = kWhite;
        for (const std::string& piece : split_string(text, "#")) {
            const auto mark = parseColorMark(piece);
            if (!mark) line.push_back({piece, pending});
            // A colour holds for the next piece only: in "去#color=255-0-0#商城#招募" the first piece
            // is white, the second red and the third white again.
            pending = mark.value_or(kWhite);
        }
    }
    return lines;
}

void NoticeManager::setNetDate(const std::vector<Broadcast>& records) {
    for (const Broadcast& record : records) {
        const ConfigRow* row = tables()["notice_config"].find(record.from);
        auto lines = setWords(row ? row->text("msg") : "");
        if (lines.empty()) continue;
        // The player's name goes in last and on one line: it is the one text that another player chose.
        const std::string prize = prizeName(record.id.value_or(0)), player = replaceAll(record.name, "\n", " ");
        for (TextRun& run : lines.front()) {
            run.content = replaceAll(replaceAll(run.content, "roleName", prize), "playerName", player);
        }
        broadcasts_.push_back(std::move(lines.front()));
    }
}

void NoticeManager::update() {
    Node* host = global().NoticeNode.get();
    if (!host) return;

    // Looked up by tag on every tick, as the host may have changed since the last one.
    Node* words = host->childByTag(kLineTag);
    if (!words) {
        if (!current_) current_ = nextLine();
        if (current_) host->addChild(getWordNode(*current_)).setTag(kLineTag).setPosition(x_, 0);
    } else if (x_ > -words->size().width) {
        words->setPosition(--x_, 0);
    } else {
        words->removeFromParent();
        current_.reset();
        x_ = kStartX;
        ++tipIndex_;
    }
}

std::optional<NoticeManager::Line> NoticeManager::nextLine() {
    if (!broadcasts_.empty()) {
        Line line = std::move(broadcasts_.front());
        broadcasts_.pop_front();
        return line;
    }
    if (tips_.empty()) return std::nullopt;
    // The index is only wrapped here, after the check for an empty list, so it may stand past the
    // end between calls.
    if (tipIndex_ >= tips_.size()) tipIndex_ = 0;
    return tips_[tipIndex_];
}

NoticeManager& noticeManager() {
    return client().state<NoticeManager>();
}

}  // namespace vesk
