/*
 * Copies what a list row needs out of a hero, an equip or a treasure, and writes it into the row's
 * view. The three constructors bring the different kinds to one form, so that showObjectRow need
 * not know which it shows. The fitting of the picker works on the finished list, so the rows must
 * be in it first.
 */
#include "ui/ObjectRow.h"

#include "ui/Icons.h"
#include "ui/ListFit.h"

namespace vesk {
namespace {

std::string qualityOf(const Collectible& object, std::string_view caption) {
    return fmt::format("{}{}", caption, object.getTalent());
}

}  // namespace

ObjectRow::ObjectRow(const RoleInfo& hero, std::string_view talentCaption)
    : object(hero),
      quality(qualityOf(hero, talentCaption)),
      kindCode(hero.getSchool() > 0 ? hero.getTypeNum() : ""),
      level(hero.getLevel()),
      rank(hero.getRank()) {}

ObjectRow::ObjectRow(const Equip& equip, std::string_view talentCaption)
    : object(equip), quality(qualityOf(equip, talentCaption)), kindCode(equip.getTypeNum()), level(equip.getLevel()) {}

ObjectRow::ObjectRow(const Treasure& treasure, std::string_view talentCaption)
    : object(treasure),
      quality(qualityOf(treasure, talentCaption)),
      kindCode(treasure.getTypeNum()),
      level(treasure.getLevel()),
      rank(treasure.getRank()) {}

// Missing values are written as empty text and not skipped, so a view that is filled a second time
// keeps nothing of its earlier entry.
void showObjectRow(View& row, const ObjectRow& entry, bool ticked) {
    showIcon(row.node("icon"), entry.object.getTid());
    showKindLabel(row.sprite("kindLabel"), entry.kindCode);
    showStars(row.node("stars"), entry.object.getStar());
    row.label("objectName").setText(entry.object.getName()).setColor(entry.object.getNameColor());
    row.setText("objectLevel", fmt::format("Lv.{}", entry.level));
    // A rank of 0 shows as "+0"; only an entry without a rank, such as equipment, leaves the place
    // empty.
    row.setText("rank", entry.rank ? fmt::format("+{}", *entry.rank) : "");
    row.setText("quality", entry.quality);
    row.setText("price", entry.price ? std::to_string(*entry.price) : "");
    row.show("priceNode", entry.price.has_value());
    row.show("tick", ticked);
}

void showKindLabel(Sprite& label, const std::string& kindCode) {
    label.setPicture(kindCode.empty() ? "" : "ui_3/Text_Camp_" + kindCode);
}

void fitPickerToRows(View& picker) {
    TableView& list = picker.tableView("cardParent");
    if (list.contentLength() == 0) return;
    // The frame's present height is the limit, so the fit cannot raise the panel above it.
    fitFrameToList(picker, list, list.contentLength(),
                   {.largest = picker.node("frame").size().height, .pinnedToTop = {"roleNumText", "expText"}});
    list.reload();
}

}  // namespace vesk
