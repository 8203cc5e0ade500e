// The messages of one chat channel, and their drawing as speech bubbles.
#pragma once

#include "data/Tid.h"
#include "engine/ScrollView.h"

namespace vesk {

class Json;

struct ChatMessage {
    std::string name, text;
    Tid templateId = 0;
    std::int64_t insertTime = 0;  // milliseconds
};

// Oldest first.
using Transcript = std::vector<ChatMessage>;

// Adds a reply's `messages`, duplicates too, and keeps only the newest.
void addMessages(Transcript& transcript, const Json& messages);

// The newest message is at the bottom, and the view keeps its distance from there.
void drawTranscript(ScrollView& view, const Transcript& transcript);

}  // namespace vesk
