#include "sandbox/Areas.h"

namespace vesk::sandbox {

void Registry::add(std::string_view path, Route route) {
    if (!routes_.emplace(path, std::move(route)).second) throw Error("two areas serve {}", path);
}

const Registry::Route* Registry::find(std::string_view path) const {
    const auto found = routes_.find(path);
    return found == routes_.end() ? nullptr : &found->second;
}

const Registry& Registry::all() {
    static const Registry everything = [] {
        Registry registry;
        addAccountArea(registry);
        addHomeArea(registry);
        addPaymentArea(registry);
        addCampaignArea(registry);
        addTowerArea(registry);
        addLineupArea(registry);
        addHeroesArea(registry);
        addEquipmentArea(registry);
        addTreasuresArea(registry);
        addBagArea(registry);
        addShopArea(registry);
        addActivitiesArea(registry);
        addRewardsArea(registry);
        addArenaArea(registry);
        addContestArea(registry);
        addGrabArea(registry);
        addFriendsArea(registry);
        addMailArea(registry);
        addChatArea(registry);
        addGuildArea(registry);
        return registry;
    }();
    return everything;
}

}  // namespace vesk::sandbox
