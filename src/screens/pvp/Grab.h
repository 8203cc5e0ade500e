// What the treasure grab's screen and its popups share: the rules, the state that outlives a battle, and the popups.
#pragma once

#include <map>
#include <optional>

#include "screens/pvp/Rivals.h"
#include "ui/PopupOwner.h"

namespace vesk {

class Random;

namespace pvp {

// Rules

enum class TreasureKind { Books, Horses };

// One piece that the player holds; several may share a template.
struct TreasurePieceRecord {
    std::int64_t id = 0;
    Tid tid = 0;
};
using Pieces = std::vector<TreasurePieceRecord>;

// Pieces that the tables do not know are left out.
Pieces readPieces(const Json& cardTreasurePieces);
int countOf(const Pieces& pieces, Tid pieceTid);
Tid treasureOf(Tid pieceTid);
std::string pieceName(Tid pieceTid);
std::vector<Tid> recipeOf(Tid treasure);
// The cards of a kind: its two base treasures, then the others of which a piece is held, by ascending talent.
std::vector<Tid> getTreasureByPieces(TreasureKind kind, const Pieces& pieces);

struct GrabOpponent {
    std::string id;  // a player's, or the troop's of a computer opponent
    std::string name;
    int level = 0;
    bool isPlayer = false;
    std::vector<Tid> heroes;
};

inline constexpr int kGrabOpponents = 4;

// The list's rows from the bottom: as many troop groups as the players leave room for, then the players.
// `npcTables` remembers the groups drawn lately, so that they do not come again at once.
std::vector<GrabOpponent> drawOpponents(const Json::Array& players, int playerLevel, std::vector<int>& npcTables,
                                        Random& random);
std::string_view chanceWord(double rate);

// Where the strip of heads scrolls to show card `card` (counted from 0) of cells `cellWidth` wide: by whole steps of
// 119/120 of a cell, far enough for the head to be the fifth in view, or the first, and no further.
float headStripOffset(float offset, int card, float cellWidth);

// State

struct GrabState {
    // For the whole run.
    TreasureKind kind = TreasureKind::Horses;
    std::map<TreasureKind, int> lastCard;
    Tid currentSelectPieceId = 0;
    std::vector<GrabOpponent> opponents;
    float atkListViewOffset = 0;

    // Set when a battle's result is confirmed, for the screen that is built next.
    bool backFromBattleScene = false, gapSceneShowAtkList = false;

    // For one visit.
    double noWarLeftTime = 0;  // seconds of truce left, fraction and all; the screen's ticks count it down
    std::vector<int> npcTables;
};

GrabState& grabState();

// Popups

// Writes the truce left into the label "noWarText", whose group "noWarNode" shows only while some is left.
void showTruceTime(Layout& layout, double left);

// `buy` gets the endpoint of the chosen way to pay.
void showNotFightPanel(PopupOwner owner, std::function<void(std::string_view path)> buy);
// Only a piece that the player lacks can be robbed.
void showPiecesInfo(PopupOwner owner, Tid pieceTid, int held, Callback rob);
// The outcome of several robberies; `rewards` is not empty. `collected` runs before the reward panel opens.
void createQiang10cijiesuan(PopupOwner owner, const Json::Array& rewards, Callback collected);

// What the attack list tells the screen after several robberies.
struct RobberyListener {
    std::function<void(const Json& data)> takePieces;
    Callback redrawCards;
};

// The opponents for `currentSelectPieceId`: new ones, or after a battle those of before.
Popup& showAtkList(PopupOwner owner, RobberyListener listener);

}  // namespace pvp
}  // namespace vesk
