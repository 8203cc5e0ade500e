// Contact sheets of the pictures that the tables name, for judging a whole family at a glance.
#include <algorithm>

#include "base/Text.h"
#include "data/Tables.h"
#include "drive/Gallery.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/SceneUtil.h"
#include "ui/Screen.h"

namespace vesk::gallery {
namespace {

constexpr float kCaptionHeight = 9, kCaptionFont = 6.5f, kGap = 2;
constexpr Color kCaptionColor{227, 194, 122};

struct Exhibit {
    std::string picture, caption;
};
using Exhibits = std::vector<Exhibit>;

// Each picture once, under the name of the first row that uses it. A battle names layouts, which share their
// picture's name.
Exhibits exhibitsOf(std::initializer_list<std::string_view> tables, std::string_view column) {
    Exhibits exhibits;
    for (const std::string_view table : tables) {
        for (const ConfigRow& row : (*shippedTablesOnce())[table].rows()) {
            if (row.isNull(column)) continue;
            const std::string& cell = row.text(column);
            // Keeps what comes before the first dot or semicolon: "a.png;b.png" gives "a". A cell
            // with neither is taken whole.
            const std::string picture = cell.substr(0, cell.find_first_of(".;"));
            if (std::ranges::count(exhibits, picture, &Exhibit::picture) == 0) {
                exhibits.push_back({picture, row.text("name")});
            }
        }
    }
    return exhibits;
}

void layOut(Node& scene, const Exhibits& exhibits, std::size_t across) {
    const Size window = windowSize();
    scene.add<Sprite>("theme/ground_dark").setPosition(window.width / 2, window.height / 2);

    // Rounds up: 13 pictures at 6 across need 3 rows. The list must not be empty, since the cell
    // height is divided by this.
    const std::size_t down = (exhibits.size() + across - 1) / across;
    const Size cell{window.width / static_cast<float>(across), window.height / static_cast<float>(down)};
    const Size frame{cell.width - kGap, cell.height - kCaptionHeight - kGap};
    for (std::size_t i = 0; i < exhibits.size(); ++i) {
        const float x = (static_cast<float>(i % across) + 0.5f) * cell.width;
        // The lower edge of the cell, as y grows upwards. With a height of 300 and 3 rows, the
        // first row stands at 200 and the last at 0.
        const float foot = window.height - static_cast<float>(i / across + 1) * cell.height;
        Sprite& picture = scene.add<Sprite>(exhibits[i].picture).setFit(Sprite::Fit::Contain);
        // The caption takes the strip at the foot and the picture stands on top of it, which
        // leaves the gap at the upper edge.
        picture.setSize(frame).setPosition(x, foot + kCaptionHeight + frame.height / 2);
        Label& caption = scene.add<Label>(exhibits[i].caption, kCaptionFont).setLimit({frame.width, 0});
        caption.setColor(kCaptionColor).setPosition(x, foot + kCaptionHeight / 2);
    }
}

// Adds "art_<family>_1" and as many more sheets as the family needs.
void addSheets(Entries& entries, std::string_view family, const Exhibits& exhibits, std::size_t across,
               std::size_t down) {
    const std::size_t perSheet = across * down;
    // With 100 pictures at 42 a sheet, the sheets start at 0, 42 and 84 and are numbered 1 to 3. A
    // family without pictures gets no sheet.
    for (std::size_t first = 0; first < exhibits.size(); first += perSheet) {
        const Exhibits sheet(exhibits.data() + first, exhibits.data() + std::min(first + perSheet, exhibits.size()));
        // The entry keeps its own copy of the sheet, because it runs after the family's list is
        // gone.
        entries.push_back({fmt::format("art_{}_{}", family, first / perSheet + 1), [sheet, across](Driver& driver) {
                               switchScene("art", [&](Node& scene) { layOut(scene, sheet, across); });
                               driver.wait(1);
                           }});
    }
}

}  // namespace

// The two numbers are columns and rows. The rows only limit how many pictures go on a sheet:
// `layOut` works out its own, so a last sheet with fewer rows gets taller cells.
Entries Art() {
    Entries entries;
    addSheets(entries, "heroes", exhibitsOf({"roles_config"}, "pic"), 6, 7);
    addSheets(entries, "objects", exhibitsOf({"equipments_config", "treasures_config", "items_config"}, "pic"), 6, 8);
    addSheets(entries, "maps", exhibitsOf({"normalWorlds_config"}, "mapBgImage"), 4, 2);
    addSheets(entries, "battlegrounds", exhibitsOf({"gameLevels_config"}, "mapBgImage"), 4, 3);
    addSheets(entries, "banners", exhibitsOf({"normalWorlds_config"}, "iconBgImage"), 4, 17);
    return entries;
}

}  // namespace vesk::gallery
