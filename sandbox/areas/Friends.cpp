// Friendships, requests, messages and energy gifts. Bots accept every request, return every gift and give one each day.
#include "base/Text.h"
#include "sandbox/Areas.h"
#include "sandbox/Paging.h"

namespace vesk::sandbox {
namespace {

// Keeps friendships as lists of ids in the world's "friends" slot, written on both sides together,
// and carries requests, answers and messages as typed mails. invite befriends a bot at once but
// mails a person an open request, which answerRequest later closes and reports back to its sender.
// Gifts pass through give, which notes the friend in the day's "gifted" list and stores the gift
// with that friend. collect turns waiting gifts into energy and gives one back for each.
constexpr std::size_t kPageSize = 10, kMostFriends = 50, kLongestMessage = 40;
constexpr int kDailyCollections = 30;

// Entries without a number count on from the one before, so kAccepted is 111 and kWasDeclined 131.
// answerRequest writes kAccepted or kDeclined over the type of the player's own mail, while the
// sender gets a new mail of a kWas type.
enum MailType { kRequest = 110, kAccepted, kDeclined, kMessage = 120, kWasAccepted = 130, kWasDeclined, kBreak = 140 };
// insertFriendRequest replies with the bare number, 30000 to 30005. A new entry in the middle
// would shift the codes after it.
enum RequestCode { kSent = 30000, kOwnListFull, kOtherListFull, kAlreadyFriends, kAlreadySent, kOneself };

bool holds(const Json& ids, Id id) {
    return std::ranges::count(ids.items(), Json(id)) > 0;
}

// The ids of a player's friends. They are in a shared slot, so that naming a bot does not make it.
Json friendsOf(World& world, Id id) {
    // Returned by value, so a change to the result does not reach the slot; setFriends goes
    // through member for that.
    return world.slot("friends")[std::to_string(id)];
}

void setFriends(World& world, Id one, Id other, bool areFriends) {
    for (const auto& [owner, id] : {std::pair(one, other), std::pair(other, one)}) {
        Json& ids = world.slot("friends").member(std::to_string(owner));
        // The id is removed in either case. When a friendship is set this keeps a repeated call
        // from listing the friend twice.
        std::erase(ids.editItems(), Json(id));
        if (areFriends) ids.push(id);
    }
}

Id idOfFriend(Request& request) {
    const Id id = request.integer("id");
    require(holds(friendsOf(request.world, request.player().id), id));
    return id;
}

std::string messageOf(const Request& request) {
    return firstCharacters(request.text("message"), kLongestMessage);
}

Json describe(const World& world, Id id) {
    const Player& player = world.view(id);
    return Json::object({{"id", id},
                         {"name", player.name},
                         {"level", player.level},
                         {"force", player.forcePoint},
                         {"status", world.isOnline(id) ? 1 : 0},
                         {"tid", player.leader().tid}});
}

void setGifted(Request& request) {
    request.set("gifted", Json::arrayOf(request.player().dailySlots["gifted"].items()));
}

void setPage(Request& request, const std::vector<Id>& ids) {
    request.set("friends", pageOf(request, ids, kPageSize, [&](Id id) { return describe(request.world, id); }));
    // This counts the whole list, not just the page that is sent.
    request.set("count", ids.size());
    setGifted(request);
}

void queryFriends(Request& request) {
    const Json friends = friendsOf(request.world, request.player().id);
    std::vector<Id> ids;
    for (const Json& id : friends.items()) ids.push_back(id.integer());
    setPage(request, ids);
}

// Everyone but the player and their friends; real players first.
std::vector<Id> strangersTo(World& world, Id playerId) {
    std::vector<Id> ids = world.humanIds();
    for (int number = 0; number < kBotCount; ++number) ids.push_back(botId(number));
    const Json friends = friendsOf(world, playerId);
    std::erase_if(ids, [&](Id id) { return id == playerId || holds(friends, id); });
    return ids;
}

void searchByName(Request& request) {
    const std::string name = request.text("name");
    std::vector<Id> ids = strangersTo(request.world, request.player().id);
    // Any part of a name matches, with upper and lower case told apart. An empty search text
    // matches everyone.
    std::erase_if(ids, [&](Id id) { return request.world.view(id).name.find(name) == std::string::npos; });
    setPage(request, ids);
}

RequestCode invite(World& world, Player& player, Player& other, std::string message) {
    // An answered request no longer counts as open, since answerRequest changes its type. A player
    // who was declined may therefore ask again.
    const auto isOpenRequest = [&](const Mail& mail) { return mail.type == kRequest && mail.senderId == player.id; };
    // The first test that applies decides the code, so a full own list is reported before the
    // other player's full list.
    if (other.id == player.id) return kOneself;
    if (holds(friendsOf(world, player.id), other.id)) return kAlreadyFriends;
    if (friendsOf(world, player.id).size() >= kMostFriends) return kOwnListFull;
    if (friendsOf(world, other.id).size() >= kMostFriends) return kOtherListFull;
    if (std::ranges::any_of(other.mails, isOpenRequest)) return kAlreadySent;

    // A bot has nobody to answer a mail, so the friendship is made here and the message is
    // dropped. The player is mailed the same acceptance that a person's answer would bring.
    if (isBot(other.id)) {
        setFriends(world, player.id, other.id, true);
        sendMail(world, player, kWasAccepted, other.id, "");
    } else {
        sendMail(world, other, kRequest, player.id, std::move(message));
    }
    return kSent;
}

void insertFriendRequest(Request& request) {
    Player& other = request.world.edit(request.integer("id"));
    request.replyOnly(static_cast<int>(invite(request.world, request.player(), other, messageOf(request))));
}

// The reply carries the request as it now stands. One that would overfill a list of friends is declined.
void answerRequest(Request& request, bool wanted) {
    World& world = request.world;
    Player& player = request.player();
    const auto mail = std::ranges::find(player.mails, request.integer("id"), &Mail::id);
    // Only an open request can be answered. As its type changes below, a second answer to the same
    // mail fails here.
    require(mail != player.mails.end() && mail->type == kRequest);

    const Id senderId = mail->senderId;
    // The limit is tested again because either list may have grown since the request was sent. The
    // longer list decides: with 12 and 50 friends the maximum is 50, and the request is declined.
    const bool accepted =
        wanted && std::max(friendsOf(world, player.id).size(), friendsOf(world, senderId).size()) < kMostFriends;
    mail->type = accepted ? kAccepted : kDeclined;
    request.set("mails", Json::array({wire::mail(world, *mail)}));
    if (accepted) setFriends(world, player.id, senderId, true);
    sendMail(world, world.edit(senderId), accepted ? kWasAccepted : kWasDeclined, player.id, "");
}

void insertMail(Request& request) {
    World& world = request.world;
    sendMail(world, world.edit(request.integer("id")), kMessage, request.player().id, messageOf(request));
    request.replyOnly("success");
}

void deleteFriend(Request& request) {
    World& world = request.world;
    const Id id = idOfFriend(request);
    setFriends(world, request.player().id, id, false);
    sendMail(world, world.edit(id), kBreak, request.player().id, "");
}

// A player holds one uncollected gift from each friend at most.
void receiveGift(const World& world, Player& player, Id senderId) {
    Json& gifts = player.slots["gifts"];
    // An uncollected gift from the same sender is replaced, not added to, so the new one has its
    // own id and time.
    std::erase_if(gifts.editItems(), [&](const Json& gift) { return gift["senderId"].integer() == senderId; });
    gifts.push(Json::object({{"id", player.newId()}, {"senderId", senderId}, {"giftTime", world.now()}}));
}

// False when that friend has had today's gift.
bool give(World& world, Player& player, Id friendId) {
    Json& gifted = player.dailySlots["gifted"];
    if (holds(gifted, friendId)) return false;
    gifted.push(friendId);
    // A bot is only noted as gifted and gets nothing stored. Its gift in return is left to the
    // caller, as in insertGift.
    if (!isBot(friendId)) receiveGift(world, world.edit(friendId), player.id);
    return true;
}

void insertGift(Request& request) {
    const Id id = idOfFriend(request);
    // give has to run first, and for people too, as it does the giving. Its false on a second try
    // the same day keeps a bot from returning another gift.
    if (give(request.world, request.player(), id) && isBot(id)) receiveGift(request.world, request.player(), id);
    setGifted(request);
}

void queryGift(Request& request) {
    Player& player = request.player();
    Json gifts = Json::array();
    for (const Json& gift : player.slots["gifts"].items()) {
        Json record = describe(request.world, gift["senderId"].integer());
        // describe filled id with the sender's; the gift's own id takes its place, as that is the
        // one collect compares.
        gifts.push(record.set("id", gift["id"]).set("giftTime", gift["giftTime"]));
    }
    request.set("gifts", gifts).set("ownGiftCount", gifts.size());
    request.set("useGiftCount", player.dailySlots["giftsCollected"].integer());
    setGifted(request);
}

// Collects the gift of that id, or all of them, as far as the day's allowance goes.
void collect(Request& request, std::optional<Id> giftId) {
    Player& player = request.player();
    Json left = Json::array();
    for (const Json& gift : player.slots["gifts"].items()) {
        // Read anew for each gift, since every collection raises it. With 28 collected and five
        // waiting, collecting all takes two and leaves three.
        const std::int64_t collected = player.dailySlots["giftsCollected"].integer();
        if (collected >= kDailyCollections || (giftId && gift["id"].integer() != *giftId)) {
            left.push(gift);
            continue;
        }
        player.dailySlots["giftsCollected"] = collected + 1;
        grant(player, CurrencyTid::kEnergy2, 1);
        // The result is ignored: a friend who has had today's gift simply gets no second one. A
        // person's gift goes into that friend's own slot, so the list being walked here does not
        // change.
        give(request.world, player, gift["senderId"].integer());
    }
    // Asking for one gift fails if its id is unknown or the allowance is used up, while collecting
    // all may take nothing. The test needs the old list, so it must come before the slot is
    // replaced.
    require(!giftId || left.size() < player.slots["gifts"].size());
    player.slots["gifts"] = std::move(left);
    queryGift(request);
}

void botsGive(World& world, Player& player) {
    const Json friends = friendsOf(world, player.id);
    for (const Json& id : friends.items()) {
        // Goes straight to receiveGift, because give would note the friend as having had the
        // player's gift of the day. A bot's gift still uncollected from the day before is
        // replaced.
        if (isBot(id.integer())) receiveGift(world, player, id.integer());
    }
}

void seedVeteran(World& world, Player& player, const Veteran&) {
    constexpr int kFirstFriend = 11, kFriends = 13, kGifts = 6;
    // Makes friends of bots 11 to 23, and leaves a gift waiting from the first six, 11 to 16.
    for (int i = 0; i < kFriends; ++i) {
        setFriends(world, player.id, botId(kFirstFriend + i), true);
        if (i < kGifts) receiveGift(world, player, botId(kFirstFriend + i));
    }
}

}  // namespace

void addFriendsArea(Registry& registry) {
    registry.route(endpoint::queryFriends, queryFriends);
    registry.route(endpoint::queryNewFriends,
                   [](Request& request) { setPage(request, strangersTo(request.world, request.player().id)); });
    registry.route(endpoint::queryNewFriendsByName, searchByName);
    registry.route(endpoint::insertFriendRequest, insertFriendRequest);
    registry.route(endpoint::updateFriendRequestAccept, [](Request& request) { answerRequest(request, true); });
    registry.route(endpoint::updateFriendRequestDecline, [](Request& request) { answerRequest(request, false); });
    registry.route(endpoint::insertMail, insertMail);
    registry.route(endpoint::deleteFriend, deleteFriend);
    registry.route(endpoint::insertGift, insertGift);
    registry.route(endpoint::queryGift, queryGift);
    registry.route(endpoint::updateGift, [](Request& request) { collect(request, request.integer("id")); });
    registry.route(endpoint::updateGift1, [](Request& request) { collect(request, std::nullopt); });
    registry.onNewDay(botsGive);
    registry.onVeteran(seedVeteran);
}

const AreaEntry entry{addFriendsArea};

}  // namespace vesk::sandbox
