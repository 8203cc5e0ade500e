// The encodings used inside table cells, and in the reward texts that the server sends.
// Lists are cut at single separator characters and hold no empty piece. Nothing here throws: an entry that cannot be
// read is left out, so the markers "null", "0" and "-1" are empty reward and effect lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

inline constexpr std::string_view kNullCell = "null";
inline constexpr std::string_view kNotAllowedCell = "-1";
inline constexpr std::string_view kNoneCell = "0";

// "90033*50": a template, currency or property id, and its count or value.
struct IdCount {
    std::int64_t id = 0;
    std::int64_t count = 0;

    bool operator==(const IdCount&) const = default;
};

// The stats that the client computes with. The rates count in ten-thousandths, the others in points.
// `rolePoints_config` lists further ids, which are only shown or only mean something to the server.
namespace PropertyId {
inline constexpr int kHpRate = 100;
inline constexpr int kAtkRate = 200;
inline constexpr int kDefRate = 300;
inline constexpr int kHp = 1100;
inline constexpr int kAtk = 1200;
inline constexpr int kPdef = 1300;
inline constexpr int kMdef = 1400;
inline constexpr int kLastAtk = 1500;
inline constexpr int kLastDef = 1600;
}  // namespace PropertyId

std::optional<IdCount> parseIdCount(std::string_view text);

// "98000*10000,90033*50"
std::vector<IdCount> parseRewards(std::string_view text);
std::string formatRewards(const std::vector<IdCount>& rewards);

// A rank-up cost: a reward text in which "#tid#" stands for `ownTid`. Empty for "-1", no further rank.
std::vector<IdCount> parseCost(std::string_view text, std::int64_t ownTid);

// "1300*50;1400*50"
std::vector<IdCount> parseEffects(std::string_view text);

// "1001;1002;". Empty for the whole cell "null" or "0"; a 0 among other ids (an empty troop place) is kept.
std::vector<std::int64_t> parseIdList(std::string_view text);

// A bond condition, "12001||10027,10083": every outer entry is needed, and any one of its ids meets it.
// Empty for "0" and "null".
std::vector<std::vector<std::int64_t>> parseRequirements(std::string_view text);

}  // namespace vesk
