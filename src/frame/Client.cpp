#include "frame/Client.h"

#include "base/Log.h"
#include "frame/Hooks.h"
#include "net/Http.h"
#include "net/Services.h"

namespace vesk {
namespace {

// No separators: stored preferences rely on this form.
std::string perPlayerKey(std::string_view key) {
    return fmt::format("{}{}{}", global().playerInfo.playerId, global().servername, key);
}

}  // namespace

Client::Client(ClientSettings settings, const Services& services, std::shared_ptr<const Tables> tables,
               const std::string& assetFolder)
    : settings(std::move(settings)),
      services(services),
      director({assetFolder, services.renderer, services.keyboard, this}),
      global(std::move(tables)),
      hooks(std::make_unique<Hooks>()) {
    director.onError = [this](const std::string& message) { onScriptError(message); };
    global.isSDKLogin = !this->settings.accountMode;
}

// The nodes go first, while everything that they refer to is still there.
Client::~Client() {
    director.shutDown();
}

void Client::frame(double seconds) {
    director.makeCurrent();
    director.guard([this] { services.http.poll(); });
    director.guard([this] { services.native.poll(); });
    director.advance(seconds);
}

void Client::onScriptError(const std::string& message) {
    // A rule first, so that an error stands apart from the lines around it in the console.
    log::info("----------------------------------------");
    log::error("{}", message);
    services.native.methods({"CustomAgent", message});
    if (onError) onError(message);
}

Client& client() {
    return static_cast<Client&>(*director().host());
}
Global& global() {
    return client().global;
}
const Tables& tables() {
    return global().tables();
}
void setGlobalData(const Json& data) {
    global().setGlobalData(data);
}

std::string getStringForKey(std::string_view key) {
    return client().services.preferences.get(perPlayerKey(key));
}

void setStringForKey(std::string_view key, std::string value) {
    client().services.preferences.set(perPlayerKey(key), std::move(value));
    client().services.preferences.flush();
}

}  // namespace vesk
