#include "base/Files.h"
#include "drive/Gallery.h"
#include "drive/Monkey.h"
#include "engine/Layout.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

using WholeGame = Scenario;

// Loading a layout also finds every picture, style and animated node that it names.
TEST_F(WholeGame, EveryLayoutLoads) {
    client();
    const std::string folder = assetFolder() + "/layouts/";
    for (const std::string& file : listFiles(folder)) {
        const bool isTemplate = readFile(folder + file)->find("params=") != std::string::npos;
        if (file != "theme.xml" && !isTemplate) director().guard([&] { Layout loaded(file); });
    }
}

class GalleryAtHeight : public Scenario, public testing::WithParamInterface<int> {};

TEST_P(GalleryAtHeight, OpensEveryEntryWithoutAnError) {
    for (const gallery::Entry& entry : gallery::allEntries()) {
        Driver driver;
        driver.settings().width = 640;
        driver.settings().height = 2 * GetParam();
        try {
            if (entry.start == gallery::Start::Home) {
                driver.settings().user = "veteran";
                driver.logIn();
            }
            entry.show(driver);
        } catch (const std::exception& failure) {
            driver.errors().push_back(failure.what());
        }
        EXPECT_THAT(driver.errors(), testing::IsEmpty()) << entry.name;
    }
}

INSTANTIATE_TEST_SUITE_P(, GalleryAtHeight, testing::Values(427, 480, 568, 693), testing::PrintToStringParamName());

// The user, and whether the network misbehaves.
class RandomPlay : public Scenario, public testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(RandomPlay, MeetsNoErrorAndNoDeadEnd) {
    const auto& [user, faults] = GetParam();
    settings().user = user;
    const MonkeyReport report = playAtRandom(*this, 1500, faults);
    takeErrors();  // the report holds those that were not to be expected
    EXPECT_THAT(report.problems, testing::IsEmpty());
    EXPECT_THAT(report.scenes, testing::Contains(std::string(scene::kHome)));
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Combine(testing::Values("veteran", "newcomer"), testing::Bool()));

}  // namespace
}  // namespace vesk
