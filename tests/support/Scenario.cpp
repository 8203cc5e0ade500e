#include "support/Scenario.h"

#include "base/Log.h"

namespace vesk {

Scenario::Scenario(std::string user) {
    settings().user = std::move(user);
    log::redirect([this](log::Level, std::string_view line) { (log_ += line) += '\n'; });
}

Scenario::~Scenario() {
    log::redirect({});
    EXPECT_THAT(errors(), testing::IsEmpty());
}

void Scenario::open(std::string_view sceneName) {
    client();
    switchScene(sceneName);
    wait(0.5);
}

std::string Scenario::sent(std::string_view path) {
    const auto& urls = transport().urls();
    for (auto url = urls.rbegin(); url != urls.rend(); ++url) {
        if (RequestUrl::parse(*url).path == path) return url->substr(url->find('?') + 1);
    }
    return "(never sent)";
}

}  // namespace vesk
