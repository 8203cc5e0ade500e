// The running client: it owns the engine, `Global`, the reply handlers and whatever screens keep between visits.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Director.h"
#include "frame/Global.h"

namespace vesk {

class Clock;
class Credentials;
class HttpTransport;
class MessageManager;
class NativeBridge;
class Preferences;
struct Hooks;

// What a deployment or a launch may choose.
struct ClientSettings {
    std::string accountService = "http://127.0.0.1:5080";
    std::string home;  // the writable folder
    bool accountMode = false;
    std::string defaultGuildPassword = "123456";
};

// Everything that the client takes from outside. All of it must outlive the client.
struct Services {
    const Clock& clock;
    Random& random;
    Renderer& renderer;
    Audio& audio;
    Keyboard* keyboard;
    HttpTransport& http;
    Preferences& preferences;
    Credentials& credentials;
    NativeBridge& native;
    MessageManager& messages;
};

class Client : public Host {
public:
    // Becomes the current client. `startUp` in app/ then brings it to its first screen.
    Client(ClientSettings settings, const Services& services, std::shared_ptr<const Tables> tables,
           const std::string& assetFolder);
    ~Client() override;

    // Delivers the replies and native events that have arrived, then runs the engine for one frame, without drawing.
    void frame(double seconds);

    // What a module keeps for the whole run, made on first use: `client().state<MapState>()`.
    template <class T>
    T& state() {
        auto& slot = states_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // Every uncaught error ends here: it is logged, reported to the native layer and passed to `onError`.
    void onScriptError(const std::string& message);
    std::function<void(const std::string& message)> onError;

    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    const ClientSettings settings;
    const Services services;
    Director director;
    Global global;
    const std::unique_ptr<Hooks> hooks;

private:
    std::map<std::type_index, std::shared_ptr<void>> states_;
    bool quitting_ = false;
};

Client& client();
Global& global();
const Tables& tables();
void setGlobalData(const Json& data);

// Preferences of the current player on the current server. Setting one flushes the store.
std::string getStringForKey(std::string_view key);
void setStringForKey(std::string_view key, std::string value);

}  // namespace vesk
