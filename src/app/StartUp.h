// Start-up: joins the layers through the hooks, and brings a new client to its first screen.
#pragma once

namespace vesk {

class Client;
class DesktopChannel;

// A failure goes to the client's error hook and ends the start-up there.
void startUp(Client& client);

// The desktop channel has no windows of its own: it asks and tells through the game's.
void lendDialogs(DesktopChannel& channel);

}  // namespace vesk
