// Preferences kept as one JSON file in the home folder.
#pragma once

#include "net/Services.h"

namespace vesk {

class PreferencesFile final : public MemoryPreferences {
public:
    // A damaged file is set aside as preferences.json.damaged, and the preferences start empty. The drafts that killed
    // writers left beside the file are removed.
    explicit PreferencesFile(const std::string& home);

    // Replaces the file in one step. A failure is logged, and the next flush tries again.
    void flush() override;

private:
    std::string path_;
    Values flushed_;
};

}  // namespace vesk
