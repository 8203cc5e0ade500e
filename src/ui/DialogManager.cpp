/*
 * Plays a talk between two characters, one table row per tap, over the screen that asked for it.
 * `showDialog()` skips a talk already flagged as seen; otherwise it gathers the lines, replaces
 * the talk that is playing and shows the first line. From then on each tap calls
 * `handNextDialog()`, which shows the next line or, after the last, removes the talk and runs the
 * caller's `done`. A talk that is seen or has no lines goes straight to `done`, so the caller's
 * next step still follows.
 */
#include "ui/DialogManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"
#include "engine/Action.h"
#include "ui/Icons.h"
#include "ui/Screen.h"

namespace vesk {
namespace {

constexpr int kTalkPriority = -300, kTalkZ = 10000;
constexpr int kPictureTag = 1;
// Talks up to this id never get a seen flag, so they play each time they are asked for.
constexpr std::int64_t kLastRepeatingTalk = 25;
constexpr Color kSpeaking{255, 255, 255}, kListening{94, 94, 94};
constexpr float kListenerScale = 0.92f;
constexpr double kTurnSeconds = 0.12;

using Lines = std::vector<const ConfigRow*>;

std::string seenFlag(std::int64_t talkId) {
    return fmt::format("dialogId{}", talkId);
}

Lines linesOf(std::int64_t talkId) {
    Lines lines;
    for (const ConfigRow& row : tables()["dialogs_config"].rows()) {
        if (row.integer("talkid") == talkId) lines.push_back(&row);
    }
    // Lines play by id, whatever their order in the table, and equal ids keep the table's order.
    std::ranges::stable_sort(lines, {}, [](const ConfigRow* row) { return row->integer("id"); });
    return lines;
}

// One hero cannot stand on both sides, so `taken` is passed over.
std::optional<Tid> characterNamed(const std::string& name, std::optional<Tid> taken = std::nullopt) {
    if (name == "主角") return global().playerInfo.playerTid;
    for (const ConfigRow& hero : tables()["roles_config"].rows()) {
        // An empty `taken` differs from every id, so no hero is passed over then.
        if (hero.text("name") == name && hero.integer("id") != taken) return hero.integer("id");
    }
    return std::nullopt;
}

class Talk : public Layout {
public:
    Talk(std::int64_t id, Lines lines, Callback done)
        : Layout("tutorial/ui_talk_01"), id_(id), lines_(std::move(lines)), done_(std::move(done)) {
        setZ(kTalkZ);
        setTouchHandler({.priority = kTalkPriority, .ended = [this](const Touch&) {
                             playSound("zhujiemian.mp3");
                             handNextDialog();
                         }});
    }

    void handNextDialog() {
        // Done with the first line and not in the constructor, because it needs the parent.
        if (shown_ == 0) placeOver(*parent());
        // With three lines, the first three calls show one each and the fourth ends the talk.
        if (shown_ < lines_.size()) return showLine(*lines_[shown_++]);
        if (id_ > kLastRepeatingTalk) setStringForKey(seenFlag(id_), "1");
        removeFromParent();
        if (done_) done_();
    }

private:
    // From the foot of the window up, the first height that covers no text and the least of the pictures. The top
    // bar of the screen stays clear.
    void placeOver(const Node& screen) {
        constexpr float kStep = 2, kTopBar = 30;
        const auto* backdrop = dynamic_cast<const TalkBackdrop*>(&screen);
        // On any other kind of parent the band stays where the layout has it.
        if (!backdrop) return;
        const TalkBackdrop::InView inView = backdrop->inView();
        Node& band = node("band");
        const Rect covered = band.worldBox();
        const auto coverAt = [&](float rise) {
            Rect box = covered;
            box.y += rise;
            const auto hidden = std::ranges::count_if(inView.texts, [&](const Rect& text) {
                const Rect common = text.intersection(box);
                return common.width > 0 && common.height > 0;
            });
            float pictures = 0;
            for (const Rect& picture : inView.pictures) {
                const Rect common = picture.intersection(box);
                if (common.width > 0 && common.height > 0) pictures += common.width * common.height;
            }
            // Pairs compare by their first part first, so covering fewer texts wins over any area
            // of pictures: no text and 900 of picture beats one text and no picture.
            return std::pair{hidden, pictures};
        };
        float best = 0;
        auto least = coverAt(0);
        for (float rise = kStep; covered.y + covered.height + rise <= windowSize().height - kTopBar; rise += kStep) {
            // The strict comparison keeps the lowest of several equally good heights.
            if (const auto cover = coverAt(rise); cover < least) least = cover, best = rise;
        }
        band.setPosition(band.position().x, band.position().y + best);
        // The shade belongs to a band that has stayed at the foot; a raised one goes without it.
        show("shade", best == 0);
    }

    void showLine(const ConfigRow& line) {
        const auto left = characterNamed(line.text("left"));
        // The left side is looked up first, so the right one can avoid the same hero.
        const auto right = characterNamed(line.text("right"), left);
        if (!right) reportUnknown("右", line.text("right"));
        if (!left) reportUnknown("左", line.text("left"));

        const bool leftSpeaks = line.text("speaker") == line.text("left");
        showSide("left", left, line.text("left"), leftSpeaks);
        showSide("right", right, line.text("right"), !leftSpeaks);
        setText("contentText", replaceAll(line.text("content"), "小英雄", global().playerInfo.name));
    }

    void reportUnknown(std::string_view side, const std::string& name) {
        showAlter(*parent(), fmt::format("对话{}边角色{}在roles_config里面没有找到", side, name));
    }

    // A plate is as wide as its name and its two ends, and never narrower than it is drawn.
    void fitPlate(const std::string& side) {
        constexpr float kLeastWidth = 132, kEnds = 34;  // the plate's own units; points
        Sprite& plate = sprite(side + "RolePlate");
        // The text is measured in points, so the sum is divided by the plate's scale to get its
        // own units: a text of 100 at scale 0.5 gives 134 / 0.5 = 268.
        const float width = (label(side + "RoleTipsText").size().width + kEnds) / plate.scale().x;
        plate.setSize({std::max(kLeastWidth, width), plate.size().height});
    }

    // An unknown character has a name tag and no figure.
    void showSide(const std::string& side, std::optional<Tid> character, const std::string& name, bool speaks) {
        show(side + "RoleTips", speaks);
        setText(side + "RoleTipsText", character ? global().rolesManager().getNameByTid(*character) : name);
        fitPlate(side);

        Node& holder = node(side + "RoleParent");
        const int tag = static_cast<int>(character.value_or(kNoTag));
        // The holder's tag remembers who stands there, so a figure is rebuilt only when the
        // character changes.
        if (holder.tag() != tag) {
            holder.setTag(tag).removeAllChildren();
            if (character) showBody(holder, *character).setTag(kPictureTag);
        }
        Node* body = holder.childByTag(kPictureTag);
        if (!body) return;
        if (Node* picture = body->childByTag(kPictureTag)) picture->setColor(speaks ? kSpeaking : kListening);
        // A quick tap can come before the last scaling has ended, and two at once would pull the
        // figure both ways.
        body->stopAllActions();
        body->run(act::scaleTo(kTurnSeconds, speaks ? 1 : kListenerScale));
    }

    const std::int64_t id_;
    const Lines lines_;
    const Callback done_;
    std::size_t shown_ = 0;
};

struct DialogManager {
    Handle<Talk> playing;
};

}  // namespace

void showDialog(PopupOwner owner, std::int64_t talkId, Callback done) {
    done = owner.bind(std::move(done));
    if (getStringForKey(seenFlag(talkId)) != "1") {
        if (Lines lines = linesOf(talkId); !lines.empty()) {
            Handle<Talk>& playing = client().state<DialogManager>().playing;
            playing.remove();
            playing = owner.parent.add<Talk>(talkId, std::move(lines), std::move(done));
            // The talk now holds `done` and runs it at its end, so the call below must not be
            // reached.
            return playing->handNextDialog();
        }
        showAlter(owner.parent, fmt::format("dialog.xml里面没有 {} 的对话", talkId));
    }
    if (done) done();
}

}  // namespace vesk
