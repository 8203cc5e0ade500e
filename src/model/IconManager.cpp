/*
 * Turns a tid into what a screen shows for it: star, name, description, colour, pictures and
 * frames. The range of the tid picks the branch, a template row fills in the details, and the star
 * then chooses the colour and the frame. A currency takes a fixed star, and a tid without a row
 * still gets a frame.
 */
#include "base/Log.h"
#include "data/Cells.h"
#include "model/Managers.h"

namespace vesk {
namespace {

constexpr int kCurrencyStar = 5;
constexpr const char* kClearPicture = "Pic_Alpha_0";
constexpr const char* kNoDescription = "没有描述";

// The art comes in five grades: 2 to 5 for three to six stars, and 1 for all the rest.
int gradeOf(int star) {
    return star >= 3 && star <= 6 ? star - 1 : 1;
}

bool isCollectible(TidRange range) {
    return range != TidRange::None && range != TidRange::Currency;
}

// What stands in for a template that has no picture of its own.
struct Placeholder {
    const char* head;
    const char* body;
};

Placeholder placeholderOf(TidRange range) {
    switch (range) {
        case TidRange::Hero:
        case TidRange::HeroPiece: return {kClearPicture, "role"};
        case TidRange::Equipment:
        case TidRange::EquipmentPiece: return {"icon_zb_03", "icon_zb_03"};
        case TidRange::Treasure:
        case TidRange::TreasurePiece: return {"icon_zb_06", "icon_zb_06"};
        default: return {"icon_zb_05", "icon_zb_05"};
    }
}

std::string suitLayoutOf(int star) {
    // Star 4 gives "ui_equipment_03". Star 6 has a frame grade of its own but no suit layout, so
    // it gets an empty string.
    return star >= 3 && star <= 5 ? fmt::format("ui_equipment_0{}", gradeOf(star)) : "";
}

}  // namespace

std::string headFrameOf(int star) {
    return fmt::format("ui_3/Icon_HeadBoxBg_0{}", gradeOf(star));
}

std::string cardFrameOf(int star) {
    return fmt::format("Card_0{}", gradeOf(star));
}

int IconManager::getStarByTid(Tid tid) const {
    const ConfigRow* row = tables_.findTemplate(tid);
    // A treasure piece takes its star from the treasure that it names. `row` may become null here,
    // and the star is then 0.
    if (row && tidRange(tid) == TidRange::TreasurePiece) row = tables_["treasures_config"].find(row->text("targetId"));
    return row ? static_cast<int>(row->integer("star")) : 0;
}

TidInfo IconManager::getInfoByTid(Tid tid) const {
    const TidRange range = tidRange(tid);
    TidInfo info{.name = "name"};
    if (range == TidRange::Currency) {
        info.name = info.desc = currencyName(tid);
        info.star = kCurrencyStar;
    } else if (const ConfigRow* row = tables_.findTemplate(tid)) {
        info.name = row->text("name");
        info.star = getStarByTid(tid);
        info.desc = row->has("desc") && !row->text("desc").empty() ? row->text("desc") : kNoDescription;
    } else if (isCollectible(range)) {
        // Reached by a tid of a known range whose row is absent; a tid of no range keeps "name".
        info.name = "noname";
        info.desc = kNoDescription;
    }
    info.color = starColor(info.star);
    return info;
}

IconInfo IconManager::describeIcon(Tid tid) const {
    const TidRange range = tidRange(tid);
    IconInfo icon{.star = getStarByTid(tid), .isPiece = isPiece(range)};
    if (range == TidRange::Currency) {
        icon.star = kCurrencyStar;
        icon.head = fmt::format("{}_head", tid);
    } else if (range == TidRange::None) {
        icon.head = kClearPicture;
    } else if (const ConfigRow* row = tables_.findTemplate(tid)) {
        const std::string& picture = row->text("pic");
        if (picture == kNoneCell) {
            icon.head = placeholderOf(range).head;
            icon.body = placeholderOf(range).body;
        } else {
            // A treasure piece shows the same picture as head and body; the others add "_head" for
            // the head.
            icon.head = range == TidRange::TreasurePiece ? picture : picture + "_head";
            icon.body = picture;
        }
        // The range is tested first, so the `suit` cell is read for equipment alone.
        if (range == TidRange::Equipment && row->text("suit") != kNoneCell) icon.suitLayout = suitLayoutOf(icon.star);
    } else {
        // No picture is set, but the frame below is still made: star 0 falls to grade 1.
        icon.rowMissing = true;
        log::warning("{} has no row {}", tableNameOf(range), tid);
    }
    icon.frame = headFrameOf(icon.star);
    icon.levelFrame = icon.frame + "_0";
    return icon;
}

}  // namespace vesk
