/*
 * Records each bridge command and the listed dispatcher operations in `sent`, then leaves the
 * outcome to a script, a preset result or the desktop channel, and puts off the handler calls it
 * makes itself with `later`.
 */
#include "drive/ScriptedChannel.h"

namespace vesk {

std::vector<ScriptedChannel::Command> ScriptedChannel::commands(std::string_view name) const {
    std::vector<Command> found = sent;
    std::erase_if(found, [name](const Command& command) { return command.front() != name; });
    return found;
}

// Replaces an earlier script for the command and, unlike an answer in the transport, stays until
// `restore`.
void ScriptedChannel::answer(const std::string& command, std::string code, std::string message) {
    scripts_[command] = {std::move(code), std::move(message)};
}

void ScriptedChannel::methods(std::vector<std::string> list, Callback callback) {
    const auto script = scripts_.find(list.at(0));
    sent.push_back(list);
    // No entry means the desktop's own behaviour, while an entry without a value means that the
    // command ends here. The list is recorded first, since this call moves it away.
    if (script == scripts_.end()) return DesktopChannel::methods(std::move(list), std::move(callback));
    if (script->second && callback) later([callback, answer = *script->second] { std::apply(callback, answer); });
}

void ScriptedChannel::finishUpdate() {
    if (updateHandler_) later(updateHandler_);
}

void ScriptedChannel::checkConnection() {
    if (connectHandler_) later(connectHandler_);
}

void ScriptedChannel::reportLogin(std::string userId, std::string userName, std::string sessionId) {
    if (loginHandler_) later(std::bind_front(loginHandler_, userId, userName, sessionId));
}

int ScriptedChannel::checkUpdate(const std::string& versionFileUrl, const std::string& versionPkgUrl) {
    sent.push_back({"checkUpdate", versionFileUrl, versionPkgUrl});
    return updateNeeded;
}

void ScriptedChannel::showUpdateTips(const std::string& size, int kind) {
    sent.push_back({"showUpdateTips", size, std::to_string(kind)});
}

void ScriptedChannel::shareToWX() {
    sent.push_back({"shareToWX"});
    shareResult ? reportShare(*shareResult) : DesktopChannel::shareToWX();
}

}  // namespace vesk
