// The road into the game: the title screens, the choice of a server, the login and role creation.
#pragma once

namespace vesk {

class Node;
struct ReplyEnvelope;

void loginFirstScenceInit(Node& parent);  // tap to log in through the channel
void loginIndexScenceInit(Node& parent);  // the chosen server and the way in
void createNewRoleInit(Node& parent);

// Logs in to the chosen server. From the login screens and the replay battles the road goes on to load the player;
// on any other screen it only renews the session.
void userlogin();
// The same, after the player has answered a connection notice.
void reconnect();

// Where the request layer delivers the account service's replies.
void setServer();
void authResponse(const ReplyEnvelope& reply);
void regResponse(const ReplyEnvelope& reply);

}  // namespace vesk
