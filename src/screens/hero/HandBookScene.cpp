// The atlas: the 5-star and 4-star heroes of each school, owned or not.
#include "data/Cells.h"
#include "engine/ScrollView.h"
#include "screens/hero/Hero.h"
#include "screens/hero/HeroViews.h"
#include "ui/Effects.h"
#include "ui/Icons.h"
#include "ui/Widgets.h"

namespace vesk {
namespace {

constexpr int kColumns = 5;
constexpr float kTitleHeight = 36, kRowHeight = 62, kColumnWidth = 55, kBlockGap = 4;
constexpr Vec2 kFirstHead{40, -54};  // from a block's top-left corner

// Takes the first row that matches both values; later matches are not read. No match gives an
// empty list, which is drawn as a block without heads.
std::vector<Tid> listedHeroes(int school, int star) {
    for (const ConfigRow& row : tables()["atlas_config"].rows()) {
        if (row.integer("school") == school && row.integer("star") == star) return parseIdList(row.text("tid"));
    }
    return {};
}

class HandBookScene : public Screen {
public:
    explicit HandBookScene(bool fromShop) : Screen("hero/ui_tujian") {
        createLayer(*this);
        onEntered([this] { clearLayer(*this); });
        onTap("backBtn", [fromShop] { switchScene(fromShop ? scene::kShop : scene::kSettings); });
        // The tab strip is a member with an initializer, so it already exists here and can be told
        // to open the first school.
        schools_.select(0);
    }

private:
    void showDetailType(int school) {
        ScrollView& list = scrollView("listParent");
        list.content().removeAllChildren();
        float top = 0;
        // `top` grows upwards and each block is placed by its top edge, so the 5-star block ends
        // above the 4-star one. With one row and two rows, the heights 98 and 160 put the tops at
        // 102 and 266, gaps included.
        for (const int star : {4, 5}) {  // from the bottom up
            Layout& block = list.content().add<Layout>("hero/atlas_block");
            top += fillBlock(block, listedHeroes(school, star)) + kBlockGap;
            block.setPosition(0, top);
        }
        list.setContentLength(top);
    }

    // Gives the block's height.
    float fillBlock(Layout& block, const std::vector<Tid>& tids) {
        int stars = 0;
        for (int place = 0; place < std::ssize(tids); ++place) {
            const RoleInfo listed(global(), tids[place]);
            // A listed id without a template is skipped but keeps its place, leaving a hole in the
            // grid, and it still counts towards the height below.
            if (!listed.getRole()) continue;
            const int row = place / kColumns, column = place % kColumns;
            View& head = block.add<View>("hero/atlas_head");
            // The eighth id has place 7, so row 1 and column 2, and lands at x = 40 + 110 = 150
            // and y = -54 - 62 = -116.
            head.setPosition(kFirstHead + Vec2{kColumnWidth * column, -kRowHeight * row});
            showIcon(head.node("icon"), listed.getTid());
            hero::showHeroName(head.label("heroName"), listed);
            // The id is copied into the handler because `listed` is gone after this turn of the
            // loop. Without an instance id the popup shows the template and offers no buttons.
            head.onTap("head", [this, tid = listed.getTid()] { showHeroInfo(*this, tid); }).on(Button::Event::Down, [] {
                playSound(sound::kButton);
            });
            // The heading takes its stars from the heroes really shown, so it has none when no
            // head was drawn.
            stars = std::max(stars, listed.getStar());
        }
        hero::showStarsCentred(block.node("stars"), stars);

        // Rounds up to whole rows: 5 ids need 1 row, 6 need 2, and none need 0, which leaves just
        // the title height.
        const auto rows = (tids.size() + kColumns - 1) / kColumns;
        Node& frame = block.node("frame");
        return frame.setSize({frame.size().width, kTitleHeight + kRowHeight * rows}).size().height;
    }

    // Tabs count from 0 and schools from 1, so the order of these names must follow the school
    // numbers.
    TabStrip schools_{*this, {"shashou", "biaoju", "guanfu", "qunxia"}, [this](int tab) { showDetailType(tab + 1); }};
};

}  // namespace

void HandBookSceneInit(Node& parent) {
    parent.add<HandBookScene>(global().backScene == scene::kShop);
}

const SceneEntry entry{scene::kAtlas, HandBookSceneInit};

}  // namespace vesk
