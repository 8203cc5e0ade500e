// A copy of the shipped assets for a test to damage. Each file is a link to the shipped one until the test replaces or
// removes it, which only ever touches the link: the shipped assets stay whole.
#pragma once

#include <string>
#include <string_view>

#include "base/TemporaryFolder.h"

namespace vesk {

class DamagedAssets {
public:
    DamagedAssets();

    const std::string& folder() const { return folder_.path(); }
    // A path below the asset folder, such as "layouts/home/MainMenu.xml".
    void replace(const std::string& file, std::string_view content);
    void remove(const std::string& file);

private:
    TemporaryFolder folder_;
};

}  // namespace vesk
