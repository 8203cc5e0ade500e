// The hero detail popup: a hero's figures over a list of its skills, bonds, talents and story.
#include "engine/ScrollView.h"
#include "screens/hero/Hero.h"
#include "screens/hero/HeroViews.h"
#include "ui/DetailPopup.h"
#include "ui/Effects.h"
#include "ui/ListFit.h"
#include "ui/ObjectRow.h"
#include "ui/Tutorial.h"

namespace vesk {
namespace {

using namespace hero;

constexpr float kButtonPitch = 92;
constexpr tutorial::Step kPointAtLevelUp{4, 13};
constexpr Color kSkillName{253, 188, 255}, kLit{134, 254, 255}, kUnlitBond{255, 254, 154}, kUnlit{226, 226, 226};

// Writes the sections into a scroll view, from the top down.
class Dossier {
public:
    // The sections hang below the page's origin at ever lower positions while `length_` adds up
    // their heights. Only when all are written is the full length known, so the page is raised
    // last: at a length of 300, a line written at -25 ends at 275.
    Dossier(ScrollView& view, const RoleInfo& hero) : page_(view.content().add()) {
        writeSkills(hero);
        writeBonds(hero);
        writeTalents(hero);
        writeStory(hero);
        view.setContentLength(length_);
        page_.setPosition(0, length_);
    }

private:
    static constexpr float kHeadingHeight = 25, kLineGap = 4;

    void writeSkills(const RoleInfo& hero) {
        // The section needs both attacks; with either one missing, even its heading is left out.
        if (!hero.getNormalAttack() || !hero.getSpecialAttack()) return;
        writeHeading("技 能");
        writeSkill(*hero.getNormalAttack(), "tc_biaoshi_icon_02", " 普通攻击");
        writeSkill(*hero.getSpecialAttack(), "tc_biaoshi_icon_01", " 怒气攻击");
    }

    void writeSkill(const ConfigRow& skill, std::string_view mark, const std::string& unnamed) {
        constexpr Vec2 kBesideMark{23, 0};
        constexpr Size kNameRoom{52, 0};
        // A null name and an empty one are treated alike, and both fall back to the general
        // caption.
        const bool named = !skill.isNull("name") && !skill.text("name").empty();
        Layout& line = writeLine(named ? skill.text("name") : unnamed, kSkillName, skill.text("desc"), kWhite);
        line.sprite("mark").setPicture(mark);
        // The name is moved aside to make room for the mark and limited in width, so that it stays
        // clear of the description.
        line.label("lineName").setLimit(kNameRoom).setPosition(kBesideMark);
    }

    void writeBonds(const RoleInfo& hero) {
        // The context is worked out once and then used to test each bond.
        const BondContext context = hero.getBondContext();
        const auto bonds = hero.getTemplateJiBans();
        if (!bonds.empty()) writeHeading("羁 绊");
        for (const ConfigRow* bond : bonds) {
            const bool lit = RoleInfo::isJiBanOn(context, *bond);
            writeLine("【" + bond->text("name") + "】", lit ? kLit : kUnlitBond, hero.createJiBanDesc(*bond),
                      lit ? kLit : kUnlit);
        }
    }

    void writeTalents(const RoleInfo& hero) {
        writeHeading("天 赋");
        for (const TianFu& talent : hero.getTianFus()) {
            const Color color = talent.unlocked ? kLit : kUnlit;
            Layout& line = writeLine("【" + talent.name + "】", color, talent.desc, color);
            if (talent.unlocked) continue;

            line.setText("lockText", fmt::format("进阶等级[{}]级时开启", talent.unlockRank));
            // A locked talent gets an extra line above its text. The text moves down by that
            // line's height plus 1, and `length_` grows by the same amount; otherwise the next
            // line would overlap this one.
            const float drop = line.node("lock").setVisible(true).size().height + 1;
            Node& text = line.node("lineText");
            text.setPosition(text.position() - Vec2{0, drop});
            length_ += drop;
        }
    }

    void writeStory(const RoleInfo& hero) {
        constexpr float kMargin = 7, kWidth = 256, kFontSize = 9.5f;
        writeHeading("简 介");
        Label& story = page_.add<Label>("        " + hero.getDesc(), kFontSize).setWrapWidth(kWidth);
        // Anchored at its top left, the label hangs down from the current end, however many lines
        // the text wraps to.
        story.setAnchor(anchor::kTopLeft).setPosition(kMargin, -length_);
        length_ += story.size().height + kLineGap;
    }

    void writeHeading(std::string title) {
        append("hero/info_heading").setText("heading", std::move(title));
        length_ += kHeadingHeight;
    }

    Layout& writeLine(std::string name, Color nameColor, std::string text, Color textColor) {
        Layout& line = append("hero/info_line");
        line.label("lineName").setText(std::move(name)).setColor(nameColor);
        // The height can be read only after the text is set. Only the text counts: a name taller
        // than its text would reach into the next line.
        length_ += line.label("lineText").setText(std::move(text)).setColor(textColor).size().height + kLineGap;
        return line;
    }

    // Places a layout at the current end but does not move that end. Each caller must add the
    // height itself, since a heading's is fixed and a line's depends on its text.
    Layout& append(std::string_view layout) {
        Layout& added = page_.add<Layout>(layout);
        added.setPosition(0, -length_);
        return added;
    }

    Node& page_;
    float length_ = 0;
};

class HeroInfo : public Popup {
public:
    HeroInfo(Node& host, const RoleInfo& hero, HeroInfoMode mode, std::function<void(HeroOption)> callBack)
        : Popup("hero/ui_tc_biaoshi", kDetailBackdropPriority, kDetailBackdropAlpha), callBack_(std::move(callBack)) {
        // The world's origin in the host's space is where the popup goes, so it sits in the same
        // spot on the screen wherever its host stands.
        setZ(kDetailPopupZ).setPosition(host.toLocal({}));
        showHeader(hero);
        // The writer is a temporary; the nodes it added stay in the scroll view. The line fitting
        // that follows needs them to be there.
        Dossier(scrollView("listParent"), hero);
        keepLinesWhole(scrollView("listParent"), LineFit::KeepSize);
        // A template seen without an owned hero has nothing to replace or grow, so it gets no
        // buttons in any mode.
        if (hero.getId() != kNoId) offerButtons(hero, mode);
        closeOnTapBeside();

        createLayer(*this);
        play("in", [this] {
            clearLayer(*this);
            // Waits for the opening animation to end, when the button is at its final place.
            // `levelUp_` is still null if no such button was offered.
            tutorial::spotlightAt(kPointAtLevelUp, *this, levelUp_);
        });
    }

private:
    void showHeader(const RoleInfo& hero) {
        showBodyFitted(node("iconNode"), hero.getTid());
        showKindLabel(sprite("school"), hero.getSchool() > 0 ? hero.getTypeNum() : "");
        showStarsCentred(node("starNode"), hero.getStar());
        showHeroName(label("roleName"), hero);
        setText("rank", fmt::format("+{}", hero.getRank()));
        setText("talent", talentText(hero));
        setText("level", "Lv." + hero.getShowLevel());
        setNumber("commande", hero.getCommande());
        setNumber("force", hero.getForce());
        setNumber("inte", hero.getInte());
        showFigures(*this, "", totalsOf(Battler(hero)));
    }

    void offerButtons(const RoleInfo& hero, HeroInfoMode mode) {
        // `Plain` matches neither branch, so it leaves the row empty and the close hint in sight.
        if (mode == HeroInfoMode::Buddy) {
            offerOption("更换小伙伴", HeroOption::Replace);
            offerOption("卸 载", HeroOption::TakeOff);
        } else if (mode == HeroInfoMode::Member) {
            // A hero that `isNecessaryHero` can be neither replaced nor levelled up here, which
            // leaves only the rank button.
            if (!hero.isNecessaryHero()) offerOption("更换镖师", HeroOption::Replace);
            offerGrowth("进 阶", openRankUp, hero.getId());
            if (!hero.isNecessaryHero()) levelUp_ = &offerGrowth("升 级", openLevelUp, hero.getId());
        }
    }

    void offerOption(std::string caption, HeroOption option) {
        offer(std::move(caption), [this, option] {
            // Without a callback the tap does nothing at all, and the popup stays open.
            if (!callBack_) return;
            close();
            callBack_(option);
        }).setPicture("theme/button_jade");
    }

    Button& offerGrowth(std::string caption, void (*open)(InstanceId, std::string_view), InstanceId id) {
        return offer(std::move(caption), [this, open, id] {
            close();
            // This name is the one `leaveGrowthScreen` checks for in order to return to the lineup
            // instead of the hero list.
            open(id, "CampScene");
        });
    }

    // Adds a button at the right, and keeps the row centred.
    Button& offer(std::string caption, Callback action) {
        hide("closeHint");
        Node& row = node("btnNodes");
        const auto earlier = row.children();
        // Every button already there moves half a pitch left and the new one goes half a pitch
        // right per earlier button. Two buttons at -46 and 46 become -92 and 0, and the third
        // lands at 92.
        for (Node* each : earlier) each->setPosition(each->position().x - kButtonPitch / 2, 0);
        View& added = row.add<View>("hero/info_button");
        added.setPosition(kButtonPitch / 2 * static_cast<float>(earlier.size()), 0);
        return added.onTap("action", std::move(action)).setText(std::move(caption));
    }

    std::function<void(HeroOption)> callBack_;
    Button* levelUp_ = nullptr;
};

// A type of its own gives this handle its own slot in the client's state, which is looked up by
// type.
struct OpenHeroInfo {
    Handle<Node> popup;
};

// There is one popup at most, and none for a hero without a template.
void openHeroInfo(Node& parent, const RoleInfo& hero, HeroInfoMode mode, std::function<void(HeroOption)> callBack) {
    Handle<Node>& open = client().state<OpenHeroInfo>().popup;
    // A call made while a popup is open is dropped together with its `callBack`; it neither
    // replaces the popup nor waits for it.
    if (!open && hero.getRole()) open = parent.add<HeroInfo>(parent, hero, mode, std::move(callBack));
}

}  // namespace

void showHeroInfo(PopupOwner owner, Tid tid, InstanceId id, HeroInfoMode mode,
                  std::function<void(HeroOption)> callBack) {
    // An instance id takes precedence over `tid`, which is then not read, so callers with an id
    // may pass 0. An id the player does not own gives an empty card.
    openHeroInfo(owner.parent, id == kNoId ? RoleInfo(global(), tid) : ownedHero(id), mode,
                 owner.bind(std::move(callBack)));
}

void showHeroInfo(Node& parent, const PlayerState& owner, Tid tid) {
    openHeroInfo(parent, RoleInfo(owner, tid), HeroInfoMode::Plain, {});
}

}  // namespace vesk
