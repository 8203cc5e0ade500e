// The merge of a large state against the parsing of its text. Read as ratios: merging should cost at most twice the
// parsing, and ten times the state at most twelve times as much.
#include <benchmark/benchmark.h>

#include "base/Files.h"
#include "model/PlayerState.h"

namespace vesk {
namespace {

const std::shared_ptr<const Tables>& shippedTables() {
    static const auto tables = Tables::load(assetFolder() + "/data");
    return tables;
}

// The nth owned thing, going round the templates of a table.
Json owned(std::string_view table, std::int64_t n) {
    const auto& rows = (*shippedTables())[table].rows();
    return Json::object({{"id", n + 1}, {"tid", rows[n % rows.size()].integer("id")}});
}

// So many heroes, as many pieces of equipment, and a tenth as many of everything else in the bag.
Json fullState(std::int64_t size) {
    Json bag = Json::object();
    for (std::int64_t n = 0; n < size; ++n) {
        const std::int64_t level = n % kMaxTreasureLevel + 1;
        bag.member("cardRoles").push(owned("roles_config", n).set("level", level).set("exp", n).set("rank", n % 7));
        bag.member("cardEquipments").push(owned("equipments_config", n).set("level", level).set("additionalMoney", n));
        if (n >= size / 10) continue;
        bag.member("cardTreasures").push(owned("treasures_config", n).set("level", level).set("rank", 1).set("exp", n));
        bag.member("cardItems").push(owned("items_config", n).set("count", level));
        bag.member("cardRolePieces").push(owned("rolePieces_config", n).set("amount", level));
        bag.member("cardEquipmentPieces").push(owned("equipmentPieces_config", n).set("amount", level));
    }
    return Json::object({
        {"cardPlayer", Json::object({{"playerId", 1}, {"name", "阿青"}, {"level", 60}, {"templateId", 19001}})},
        {"team", Json::object({{"members", Json::array({1, 2, 3, 4, 5, 6})}, {"formation", 66}})},
        {"playerBag", bag},
    });
}

void parseFullState(benchmark::State& run) {
    const std::string text = fullState(run.range(0)).dump();
    for (auto _ : run) benchmark::DoNotOptimize(Json::parse(text));
}
BENCHMARK(parseFullState)->Arg(1000)->Unit(benchmark::kMicrosecond);

void mergeFullState(benchmark::State& run) {
    const Json data = fullState(run.range(0));
    PlayerState state(shippedTables());
    for (auto _ : run) state.setGlobalData(data);
}
BENCHMARK(mergeFullState)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vesk
