#include <regex>

#include "base/Files.h"
#include "sandbox/Areas.h"

namespace vesk::sandbox {
namespace {

// The server offers these, but no screen of the client sends them, so the sandbox need not serve them.
const std::set<std::string> kNeverSent{
    "getFriend",       // one friend's record: the friends screen shows the rows of its list
    "updateBuddyOff",  // taking a buddy off: the lineup only ever puts another in the slot
};

// Reads the paths from the header itself, so that a path added there cannot be left out here.
TEST(Routes, EveryPathIsServedOrNamedAsNeverSent) {
    const std::optional<std::string> header = readFile(VESK_ENDPOINTS);
    ASSERT_TRUE(header);
    const std::regex declaration(R"re(inline constexpr std::string_view (\w+) = "([^"]+)")re");
    std::set<std::string> unserved;
    for (auto match = std::sregex_iterator(header->begin(), header->end(), declaration);
         match != std::sregex_iterator(); ++match) {
        if (!Registry::all().find((*match)[2].str())) unserved.insert((*match)[1]);
    }
    EXPECT_EQ(unserved, kNeverSent);
}

}  // namespace
}  // namespace vesk::sandbox
