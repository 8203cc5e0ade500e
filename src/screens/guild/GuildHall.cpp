#include "screens/guild/GuildHall.h"

#include "ui/Format.h"

namespace vesk {

void askGuild(Node& owner, std::string_view path, const Query& query, std::function<void(const Json&)> handler) {
    request(owner, path, query, [handler = std::move(handler)](const ReplyEnvelope& reply) { handler(reply.data); },
            {.whenGone = nullptr});
}

GuildPopup::GuildPopup(std::string_view layout) : Popup(layout, kMenuPriority) {
    closeOnTapBeside();
}

namespace {

// Whose records they are, by their id on their server: another player who logs in on this client, on this server or
// another, starts without them.
struct KnownGuild {
    std::string server;
    std::int64_t playerId = 0;
    GuildRecords records;
};

GuildRecords& knownRecords() {
    auto& known = client().state<KnownGuild>();
    const std::string& server = global().SERVERKEY;
    const std::int64_t player = global().playerInfo.playerId;
    if (known.server != server || known.playerId != player) known = {server, player, {}};
    return known.records;
}

}  // namespace

GuildHall::GuildHall() : Screen("guild/shanzhaidating") {
    const auto opens = [this](std::string_view buttonName, void (*showPopup)(GuildHall&)) {
        onTap(buttonName, [this, showPopup] { showPopup(*this); });
    };
    opens("zongtanbtn", showHeadquarters);
    opens("keldrinmiaobtn", showTemple);
    opens("chengyuanBtn", showMembers);
    opens("guanliBtn", showManagement);
    onTap("shangpubtn", [this] { autoDialog(*this, "帮派商铺暂未开放"); });
    onTap("backBtn", [] { switchScene(scene::kHome); });

    onEntered([this] {
        askGuild(*this, endpoint::getGuild, {}, [this](const Json& data) {
            if (takeRecords(data)) updateUI();
        });
    });
}

const GuildRecords& GuildHall::records() const {
    return knownRecords();
}

bool GuildHall::takeRecords(const Json& data) {
    auto records = GuildRecords::from(data);
    if (!records) return false;
    knownRecords() = std::move(*records);
    return true;
}

void GuildHall::updateUI() {
    const auto& [guild, own] = records();
    setText("bpnamettf", guild.name);
    setNumber("bplevelttf", guild.level);
    setNumber("bpjsttf", guild.exp);
    setText("bpcyttf", outOf(guild.playerAmount, kGuildPlaces));
    setNumber("bpgxttf", own.curContribution);
}

void GuildHall::leaveForGood(const std::string& farewell) {
    // The home scene takes over on the next frame: the farewell goes onto it, not onto this one.
    if (switchScene(scene::kHome)) autoDialog(*director().nextScene(), farewell);
}

}  // namespace vesk
