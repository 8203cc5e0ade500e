// The choice of a game server, and the popup in which the player makes it.
#include "net/Services.h"
#include "screens/login/LoginRoad.h"
#include "ui/RowList.h"

namespace vesk::login {
namespace {

constexpr std::string_view kLastServer = "serverkey", kServerBefore = "serverkey2";
constexpr int kRecentPriority = -224;

Preferences& preferences() {
    return client().services.preferences;
}

// The records that carry the key which a preference holds, in the list's order.
std::vector<const Json*> serversStoredAs(std::string_view preference) {
    // An empty stored key matches no record, not even one whose own srvKey is empty. The pointers
    // lead into Server_config and hold only as long as that list is left unchanged.
    const std::string key = preferences().get(preference);
    std::vector<const Json*> found;
    for (const Json& server : global().Server_config.items()) {
        if (!key.empty() && server["srvKey"].text() == key) found.push_back(&server);
    }
    return found;
}

// Keeps the last two different choices. With A last and B before it, choosing C leaves C and A;
// choosing A again changes neither.
void rememberServer(const std::string& key) {
    const std::string last = preferences().get(kLastServer);
    if (key != last) {
        // On the first choice there is no earlier key to move down, so the second preference is
        // left as it is.
        if (!last.empty()) preferences().set(kServerBefore, last);
        preferences().set(kLastServer, key);
    }
    preferences().flush();
}

// Shows up to two recent servers above a two-column list of them all. Both kinds of item are
// filled by showItem, so a tap on either ends in choose.
class ServerPicker : public Popup {
public:
    explicit ServerPicker(Callback chosen) : Popup("login/login_02", kMenuPriority), chosen_(std::move(chosen)) {
        closeOnTapBeside();
        showRecent("zuijin1", kLastServer);
        showRecent("zuijin2", kServerBefore);

        const Json servers = global().Server_config;
        // Rounds up, so that an odd server gets a row: five servers give (5 + 1) / 2 = 3 rows. In
        // the last one left is 4 and right is 5, past the end, and the right half is hidden.
        const int rows = static_cast<int>(servers.size() + 1) / 2;
        showRows(tableView("listparent"), "login/server_row", rows, [this, servers](View& row, int index) {
            const std::size_t left = 2 * index, right = left + 1;
            showItem(row.layout("left"), servers.at(left));
            showItem(row.layout("right"), servers.at(right));
            row.show("right", right < servers.size());
        });
    }

private:
    void showRecent(std::string_view holder, std::string_view preference) {
        const auto servers = serversStoredAs(preference);
        if (servers.empty()) return;
        Layout& item = emptied(holder).add<Layout>("login/login_03");
        item.setControlsPriority(kRecentPriority);
        showItem(item, *servers.back());
    }

    void showItem(Layout& item, const Json& server) {
        item.setText("serverName", server["srvName"].text());
        item.button("selected").onTap([this, server] { choose(server); });
    }

    // The order matters: the login scene's callback redraws from road().server and the global
    // server name, so useServer has to come before chosen_.
    void choose(const Json& server) {
        playSound(sound::kButton);
        rememberServer(server["srvKey"].text());
        useServer(server);
        chosen_();
        close();
    }

    Callback chosen_;
};

}  // namespace

// Prefers the first record with the remembered key and falls back to the last of the list. The
// pointer leads into Server_config, so use it before the list is replaced.
const Json* defaultServer() {
    const auto stored = serversStoredAs(kLastServer);
    if (!stored.empty()) return stored.front();
    const Json::Array& servers = global().Server_config.items();
    return servers.empty() ? nullptr : &servers.back();
}

// Sets the four values together so that they describe one server. Elsewhere an empty serverIp is
// taken to mean that none has been chosen yet.
void useServer(const Json& server) {
    road().server = server;
    global().serverIp = server["srvUrl"].text();
    global().servername = server["srvName"].text();
    global().SERVERKEY = server["srvKey"].text();
}

void showSelectServer(PopupOwner owner, Callback chosen) {
    owner.parent.add<ServerPicker>(owner.bind(std::move(chosen)));
}

}  // namespace vesk::login
