// Preferences kept as one JSON file in the home folder.
#pragma once

#include "net/Services.h"

namespace vesk {

class PreferencesFile final : public MemoryPreferences {
public:
    // A damaged file is set aside as preferences.json.damaged, and the preferences start empty. So they do when the
    // file cannot be opened, but then it is left where it is and never written over: it may hold what the player
    // chose. The drafts that killed writers left beside the file are removed.
    explicit PreferencesFile(const std::string& home);

    // Replaces the file in one step. A failure is logged, and the next flush tries again.
    void flush() override;

private:
    std::string path_;
    Values flushed_;
    bool leftAlone_ = false;  // the file is there but could not be opened
};

}  // namespace vesk
