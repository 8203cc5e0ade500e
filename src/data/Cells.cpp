/*
 * Turns the compact texts of table cells into lists and writes reward lists back. Each parser cuts
 * its text with `split_string`, then reads the pieces as `id*count` pairs through `parseIdCount`
 * or as plain ids through `parseInteger`. Pieces that fail to parse are skipped, so a damaged
 * entry does not cost its neighbours.
 */
#include "data/Cells.h"

#include "base/Text.h"

namespace vesk {
namespace {

constexpr std::string_view kOwnTidToken = "#tid#";

std::vector<IdCount> parseEntries(std::string_view text, std::string_view separator) {
    std::vector<IdCount> entries;
    for (const auto& piece : split_string(text, separator)) {
        if (const auto entry = parseIdCount(piece)) entries.push_back(*entry);
    }
    return entries;
}

std::vector<std::int64_t> parseIds(std::string_view text, std::string_view separator) {
    std::vector<std::int64_t> ids;
    // Compared with the whole text, so "0" is empty while "0;1002" keeps its 0. "null" needs no
    // check, since it is not a number.
    if (text == kNoneCell) return ids;
    for (const auto& piece : split_string(text, separator)) {
        if (const auto id = parseInteger(piece)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

std::optional<IdCount> parseIdCount(std::string_view text) {
    const auto pieces = split_string(text, "*");
    // Pieces after the second are ignored.
    if (pieces.size() < 2) return std::nullopt;
    const auto id = parseInteger(pieces[0]);
    const auto count = parseInteger(pieces[1]);
    if (!id || !count) return std::nullopt;
    return IdCount{*id, *count};
}

std::vector<IdCount> parseRewards(std::string_view text) {
    return parseEntries(text, ",");
}

std::string formatRewards(const std::vector<IdCount>& rewards) {
    std::string text;
    for (const IdCount& reward : rewards) {
        // Every entry adds characters, so a non-empty text means that one came before.
        if (!text.empty()) text += ',';
        text += std::to_string(reward.id) + '*' + std::to_string(reward.count);
    }
    return text;
}

std::vector<IdCount> parseCost(std::string_view text, std::int64_t ownTid) {
    // The token is replaced before parsing, because it stands where a number is expected: with
    // 12001 as `ownTid`, "#tid#*3" becomes "12001*3".
    return parseRewards(replaceAll(text, kOwnTidToken, std::to_string(ownTid)));
}

std::vector<IdCount> parseEffects(std::string_view text) {
    return parseEntries(text, ";");
}

std::vector<std::int64_t> parseIdList(std::string_view text) {
    return parseIds(text, ";");
}

std::vector<std::vector<std::int64_t>> parseRequirements(std::string_view text) {
    std::vector<std::vector<std::int64_t>> requirements;
    for (const auto& piece : split_string(text, ",")) {
        auto alternatives = parseIds(piece, "|");
        // An entry without a readable id is dropped, so no inner list is empty.
        // "12001||10027,10083" gives {12001, 10027} and {10083}.
        if (!alternatives.empty()) requirements.push_back(std::move(alternatives));
    }
    return requirements;
}

}  // namespace vesk
