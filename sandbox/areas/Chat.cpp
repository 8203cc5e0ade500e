// World and guild chat. Each player has a cursor in each channel, and is sent only what lies beyond it.
#include "base/Text.h"
#include "sandbox/Areas.h"
#include "sandbox/Guilds.h"

namespace vesk::sandbox {
namespace {

// Stores each channel as an array in the world's "chat" slot and sends a player the messages whose
// serial lies above that player's cursor. Sending and receiving share exchange: a send posts
// first, then both reply with everything unseen, so senders get their own message back. World chat
// is opened with a few lines from bots, and guild chat has one channel per guild.
constexpr std::size_t kMessagesKept = 51, kLongestMessage = 40;

void post(Json& channel, const Player& sender, std::string text, std::int64_t time) {
    Json::Array& messages = channel.editItems();
    // The serial follows the last message and not the array's length, which stops growing at 51.
    // Cursors therefore stay valid when old messages are dropped.
    const std::int64_t serial = messages.empty() ? 1 : messages.back()["serial"].integer() + 1;
    messages.push_back(Json::object({{"serial", serial},
                                     {"name", sender.name},
                                     {"msg", std::move(text)},
                                     {"insertTime", time},
                                     {"templateId", sender.leader().tid}}));
    if (messages.size() > kMessagesKept) messages.erase(messages.begin());
}

// A client keeps a player's messages through new sessions and logins, so each is sent to a player once.
Json& cursorsOf(Request& request) {
    return request.player().slots["chat"].member("seen");
}

void exchange(Request& request, const std::string& channelName, bool sends) {
    Json& channel = request.world.slot("chat").member(channelName);
    if (sends) {
        const std::string text = firstCharacters(request.text("message"), kLongestMessage);
        require(!text.empty());
        post(channel, request.player(), text, request.world.now());
    }

    Json& seen = cursorsOf(request).member(channelName);
    Json unseen = Json::array();
    for (const Json& message : channel.items()) {
        if (message["serial"].integer() <= seen.integer()) continue;
        unseen.push(message);
        // seen refers into the player's slot, so this assignment is what saves the cursor. Serials
        // rise along the array, so it ends at the newest.
        seen = message["serial"];
    }
    // With nothing new, the client is sent an array holding "-1" and not an empty one.
    if (unseen.size() == 0) unseen.push("-1");
    request.replyOnly(Json::object({{"messages", unseen}}));
}

void letBotsBreakTheIce(World& world, Json& channel) {
    constexpr std::pair<int, const char*> kLines[] = {
        {5, "青竹社招人，新人老手一概欢迎！"},
        {40, "试练塔二十层怎么过？求指点。"},
        {3, "先把主力的兵器强化上去，再凑齐羁绊，阵型里让皮厚的站前排。"},
        {40, "多谢前辈！"},
    };
    constexpr std::int64_t kPauseMs = 3 * kSecondsPerMinute * 1000;
    // The clock starts five pauses back and moves on before each post, so the four lines are dated
    // 12, 9, 6 and 3 minutes ago.
    std::int64_t time = world.now() - (std::ssize(kLines) + 1) * kPauseMs;
    for (const auto& [number, text] : kLines) post(channel, world.view(botId(number)), text, time += kPauseMs);
}

void worldChat(Request& request, bool sends) {
    Json& channel = request.world.slot("chat").member("world");
    // This comes before exchange, so the bots' lines take the first serials even when the opening
    // request is a send.
    if (!channel.present()) letBotsBreakTheIce(request.world, channel);
    exchange(request, "world", sends);
}

void guildChat(Request& request, bool sends) {
    constexpr int kNotInGuild = 2;
    Guilds guilds(request.world);
    const Guild* guild = guilds.of(request.player().id);
    if (!guild) refuse(Json::object({{"msg", kNotInGuild}}));
    exchange(request, fmt::format("guild {}", guild->id), sends);
    guilds.save();
}

}  // namespace

void addChatArea(Registry& registry) {
    registry.route(endpoint::receiveWorld, [](Request& request) { worldChat(request, false); });
    registry.route(endpoint::sendWorld, [](Request& request) { worldChat(request, true); });
    registry.route(endpoint::receiveGuildMessage, [](Request& request) { guildChat(request, false); });
    registry.route(endpoint::sendGuildMessage, [](Request& request) { guildChat(request, true); });
}

const AreaEntry entry{addChatArea};

}  // namespace vesk::sandbox
