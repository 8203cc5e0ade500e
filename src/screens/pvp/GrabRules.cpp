/*
 * Works out what the treasure grab shows from the configuration tables and the player's pieces:
 * the cards of a kind, the four opponents, the word for a chance and the scroll position of the
 * heads. readPieces comes first in that path, because it drops pieces missing from the tables, and
 * the later lookups by piece count on finding their row. The functions keep nothing themselves:
 * grabState hands out the record held by the client, and drawOpponents writes to the list of
 * recent groups that its caller passes in.
 */
#include <algorithm>

#include "base/Random.h"
#include "data/PvpRules.h"
#include "data/Tables.h"
#include "screens/pvp/Grab.h"

namespace vesk::pvp {
namespace {

const ConfigRow& treasureRow(Tid treasure) {
    return tables()["treasures_config"].at(treasure);
}

TreasureKind kindOf(Tid treasure) {
    constexpr int kHorseType = 21;
    // Whatever is not of the horse type counts as a book.
    return treasureRow(treasure).integer("type") == kHorseType ? TreasureKind::Horses : TreasureKind::Books;
}

}  // namespace

GrabState& grabState() {
    return client().state<GrabState>();
}

Pieces readPieces(const Json& cardTreasurePieces) {
    Pieces pieces;
    for (const Json& record : cardTreasurePieces.items()) {
        const Tid tid = record["tid"].integer();
        // find tests for the row here, so that treasureOf and pieceName can use at for the pieces
        // that remain.
        if (tables()["treasurePieces_config"].find(tid)) pieces.push_back({record["id"].integer(), tid});
    }
    return pieces;
}

int countOf(const Pieces& pieces, Tid pieceTid) {
    return static_cast<int>(std::ranges::count(pieces, pieceTid, &TreasurePieceRecord::tid));
}

Tid treasureOf(Tid pieceTid) {
    return tables()["treasurePieces_config"].at(pieceTid).integer("targetId");
}

std::string pieceName(Tid pieceTid) {
    return tables()["treasurePieces_config"].at(pieceTid).text("name");
}

std::vector<Tid> recipeOf(Tid treasure) {
    return parseIdList(tables()["combinations_config"].at(treasure).text("piceses"));
}

std::vector<Tid> getTreasureByPieces(TreasureKind kind, const Pieces& pieces) {
    const std::vector<Tid> baseBooks{62130, 62140}, baseHorses{62310, 62320};
    // The base treasures lead the list even when no piece of them is held.
    std::vector<Tid> treasures = kind == TreasureKind::Books ? baseBooks : baseHorses;
    const auto baseCount = std::ssize(treasures);
    for (const TreasurePieceRecord& piece : pieces) {
        const Tid treasure = treasureOf(piece.tid);
        // Several pieces may belong to one treasure, a base one included; the count keeps it from
        // getting a second card.
        if (kindOf(treasure) == kind && std::ranges::count(treasures, treasure) == 0) treasures.push_back(treasure);
    }
    // Sorting starts behind the base treasures. Equal talents stay in the order in which their
    // pieces were met.
    std::ranges::stable_sort(treasures.begin() + baseCount, treasures.end(), {},
                             [](Tid treasure) { return treasureRow(treasure).integer("talent"); });
    return treasures;
}

std::vector<GrabOpponent> drawOpponents(const Json::Array& players, int playerLevel, std::vector<int>& npcTables,
                                        Random& random) {
    constexpr std::size_t kMostRemembered = 10;
    constexpr int kLevelSpread = 3;
    // Forgets only between draws. With four groups a time the list grows to 4, 8 and 12, and the
    // fourth call starts afresh.
    if (npcTables.size() > kMostRemembered) npcTables.clear();

    std::vector<GrabOpponent> opponents;
    // One player leaves room for three groups. Up to 10 groups may be barred at the start and four
    // more are drawn, so the range needs at least 14 for this loop to be sure to end.
    while (opponents.size() + players.size() < kGrabOpponents) {
        const int id = random.between(kFirstNpcGroup, kLastNpcGroup);
        if (std::ranges::count(npcTables, id) > 0) continue;
        npcTables.push_back(id);
        const ConfigRow& group = tables()["gameTroopGroups_config"].at(id);
        const int level = playerLevel + random.between(-kLevelSpread, kLevelSpread);
        opponents.push_back({group.text("enemy"), group.text("name"), level, false, heroesOfGroup(group)});
    }
    for (const Json& player : players) {
        opponents.push_back({player["id"].text(), player["name"].text(), player["level"].smallInteger(), true,
                             parseIdList(player["team"].text())});
    }
    // Matters only with more than four players: no group is drawn then, and the players beyond the
    // fourth are cut.
    opponents.resize(kGrabOpponents);
    return opponents;
}

std::string_view chanceWord(double rate) {
    // Each limit belongs to the lower word: 20 is still "较低概率", and 20.5 is "一般概率".
    if (rate <= 10) return "低概率";
    if (rate <= 20) return "较低概率";
    if (rate <= 30) return "一般概率";
    return rate <= 40 ? "较高概率" : "高概率";
}

float headStripOffset(float offset, int card, float cellWidth) {
    // The rule is drawn up for cells 120 wide; the strip's step falls one short of a cell.
    const float unit = cellWidth / 120, step = 119 * unit;
    constexpr int kHeadsInView = 5;
    const int place = card + 1;
    // For cells 120 wide at offset 0, card 5 is place 6 and ends at 714, beyond 582, so the strip
    // goes to -119. Card 2 ends at 357 and moves nothing.
    if (offset + step * place > 582 * unit) return static_cast<float>(kHeadsInView - place) * step;
    // The head lies off the near side: at offset -238, card 0 ends at -119, and the strip returns
    // to 0.
    if (offset + step * place <= 3 * unit) return -static_cast<float>(place - 1) * step;
    return offset;
}

}  // namespace vesk::pvp
