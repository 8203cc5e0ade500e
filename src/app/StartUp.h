// Start-up: joins the layers through the hooks, and brings a new client to its first screen.
#pragma once

namespace vesk {

class Client;

// A failure goes to the client's error hook and ends the start-up there.
void startUp(Client& client);

}  // namespace vesk
