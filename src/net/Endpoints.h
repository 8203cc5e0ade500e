// The paths of the game server and the account service. Names and spellings are the server's own.
#pragma once

#include <string_view>

namespace vesk::endpoint {

inline constexpr std::string_view AccountCenter = "/AccountCenter/";

// clang-format off
// Session and player data
inline constexpr std::string_view login = "/user/login";  // game-server login
inline constexpr std::string_view setPlayer = "/player/setPlayer";  // load or create the player after login
inline constexpr std::string_view insertPlayer = "/player/insertPlayer";  // create the role
inline constexpr std::string_view getDataUrl = "/data/getData";  // the whole player state
inline constexpr std::string_view getTargetData = "/data/getTargetData";  // another player's lineup
inline constexpr std::string_view connectStep = "/data/connectStep";  // connection probe
inline constexpr std::string_view shareReward = "/data/share";  // claim the share reward
inline constexpr std::string_view notice = "/notice.html";  // announcement list
inline constexpr std::string_view updateConstellation = "/zhanxing/getZhanxingData";  // stargazing data
inline constexpr std::string_view insertOrder = "/pay/insertOrder";  // create a recharge order
inline constexpr std::string_view updateOrder = "/pay/updateOrder";  // confirm a recharge order

// Campaign and tower
inline constexpr std::string_view insertNormalWroldProcess = "/world/insertNormalWroldProcess";
inline constexpr std::string_view updateNormalWroldProcess = "/world/updateNormalWroldProcess";
inline constexpr std::string_view insertHeroWroldProcess = "/world/insertHeroWroldProcess";  // start an elite level
inline constexpr std::string_view updateHeroWroldProcess = "/world/updateHeroWroldProcess";
inline constexpr std::string_view getNormalWorldReward2 = "/world/getNormalWorldReward2";  // open a chapter star chest
inline constexpr std::string_view getNormalWorldReward = "/world/getNormalWorldReward";  // collect a won campaign fight
inline constexpr std::string_view insertMoneyLevel = "/world/insertMoneyLevel";  // start the money-tree level
inline constexpr std::string_view insertSpecialWroldProcess = "/world/insertSpecialWroldProcess";
inline constexpr std::string_view updateSpecialWroldProcess = "/world/updateSpecialWroldProcess";
inline constexpr std::string_view updateNormalWroldProcessCombo = "/world/updateNormalWroldProcessCombo";
inline constexpr std::string_view getTowerData = "/tower/getTowerData";  // tower data
inline constexpr std::string_view updateTower = "/tower/updateTower";  // fight the current tower floor
inline constexpr std::string_view resetTowerData = "/tower/resetTowerData";  // reset the tower
inline constexpr std::string_view cleanTowerData = "/tower/cleanTowerData";  // start a tower sweep
inline constexpr std::string_view finishTowerFree = "/tower/finishTowerFree";
inline constexpr std::string_view finishTowerGold = "/tower/finishTowerGold";  // finish a tower sweep at once for gold
inline constexpr std::string_view getTowerTop50 = "/tower/getTop50";  // tower top 50

// Lineup
inline constexpr std::string_view updateFormation = "/team/updateFormation";  // save the formation
inline constexpr std::string_view updatePositionEquipment = "/team/updatePositionEquipment";
inline constexpr std::string_view updatePositionEquipmentAuto = "/team/updatePositionEquipmentAuto";
inline constexpr std::string_view updatePositionEquipmentOff = "/team/updatePositionEquipmentOff";
inline constexpr std::string_view updateBuddy = "/team/updateBuddy";  // set a buddy slot
inline constexpr std::string_view updateBuddyOff = "/team/updateBuddyOff";  // remove a buddy
inline constexpr std::string_view updatePositionRole = "/team/updatePositionRole";

// Heroes, equipment and treasures
inline constexpr std::string_view updateLevelByCard = "/role/updateLevelByCard";  // level a hero by feeding heroes
inline constexpr std::string_view updateLevelByExpPoint5 = "/role/updateLevelByExpPoint5";
inline constexpr std::string_view updateLevelByExpPoint = "/role/updateLevelByExpPoint";
inline constexpr std::string_view updateRank = "/role/updateRank";  // rank a hero up
inline constexpr std::string_view deleteRoles = "/role/deleteRoles";  // sell heroes
inline constexpr std::string_view getTianmingData = "/tianming/getTianmingData";  // the meridian ladder
inline constexpr std::string_view updateTianmingData = "/tianming/updateTianmingData";  // climb the meridian ladder
inline constexpr std::string_view deleteEquipmentPieces = "/piece/deleteEquipmentPieces";  // compose equipment pieces
inline constexpr std::string_view deleteRolePieces = "/piece/deleteRolePieces";  // compose hero pieces
inline constexpr std::string_view deleteEquipmentPieces2 = "/piece/deleteEquipmentPieces2";  // sell equipment pieces
inline constexpr std::string_view updateLevel1 = "/equipment/updateLevel1";  // strengthen equipment once
inline constexpr std::string_view updateLevel2 = "/equipment/updateLevel2";  // strengthen equipment repeatedly
inline constexpr std::string_view updateEnhancement = "/equipment/updateEnhancement";  // enchant equipment once
inline constexpr std::string_view updateEnhancement5 = "/equipment/updateEnhancement5";  // enchant equipment 5 times
inline constexpr std::string_view updateEnhancement10 = "/equipment/updateEnhancement10";  // enchant equipment 10 times
inline constexpr std::string_view updateEnhancementConfirm = "/equipment/updateEnhancementConfirm";
inline constexpr std::string_view deleteEquipments = "/equipment/deleteEquipments";  // sell equipment
inline constexpr std::string_view deleteTreasures = "/treasure/deleteTreasures";  // sell treasures
inline constexpr std::string_view updateTreasureRank = "/treasure/updateTreasureRank";  // refine a treasure
inline constexpr std::string_view updateTreasureLevel = "/treasure/updateTreasureLevel";  // strengthen a treasure

// Bag and shop
inline constexpr std::string_view deleteItems = "/item/deleteItems";  // sell items
inline constexpr std::string_view buyItem = "/item/buyItem";  // buy an item
inline constexpr std::string_view buyGift = "/item/buyGift";  // buy a VIP gift pack
inline constexpr std::string_view useItem = "/item/useItem";  // use an item
inline constexpr std::string_view updateBag = "/bag/updateBag";  // buy bag space
inline constexpr std::string_view cardRole1 = "/recover/cardRole1";  // pawn heroes
inline constexpr std::string_view cardEquipment1 = "/recover/cardEquipment1";  // pawn equipment
inline constexpr std::string_view cardTreasure = "/recover/cardTreasure";  // pawn treasures
inline constexpr std::string_view cardRole2 = "/recover/cardRole2";  // rebirth of a hero
inline constexpr std::string_view cardEquipment2 = "/recover/cardEquipment2";  // rebirth of equipment
inline constexpr std::string_view recruit1 = "/recruit/recruit1";  // recruit with a recruit token
inline constexpr std::string_view recruit2 = "/recruit/recruit2";  // recruit for 80 gold
inline constexpr std::string_view recruit3 = "/recruit/recruit3";  // recruit for 280 gold
inline constexpr std::string_view recruit2Free = "/recruit/recruit2Free";  // free draw of the 80-gold tier
inline constexpr std::string_view recruit3Free = "/recruit/recruit3Free";  // free draw of the 280-gold tier
inline constexpr std::string_view recruit10 = "/recruit/recruit10";  // ten recruits in a row

// Rewards and activities
inline constexpr std::string_view updateLevelRewardUrl = "/reward/updateLevelReward";  // claim a level gift
inline constexpr std::string_view updateLoginRewardUrl = "/reward/updateLoginReward";  // claim a login-day gift
inline constexpr std::string_view updateSignReward = "/reward/updateSignReward";  // claim today's sign-in gift
inline constexpr std::string_view insertGrowPlan = "/reward/insertGrowPlan";  // buy the grow plan
inline constexpr std::string_view updateGrowPlan = "/reward/updateGrowPlan";  // claim a grow-plan row
inline constexpr std::string_view eatChicken = "/reward/updateEnergy";  // claim the meal energy
inline constexpr std::string_view queryTempRewards = "/reward/queryTempRewards";  // pending rewards
inline constexpr std::string_view updateATempReward = "/reward/updateATempReward";  // claim one pending reward
inline constexpr std::string_view updateAllTempRewards = "/reward/updateAllTempRewards";  // claim all pending rewards
inline constexpr std::string_view updateOnlineReward = "/reward/updateOnlineReward";  // claim the online-time reward
inline constexpr std::string_view duihuanmaUri = "/reward/updateGift";  // redeem an exchange code
inline constexpr std::string_view updateFirstPay = "/reward/updateFirstPay";  // claim the first-recharge gift
inline constexpr std::string_view getMysteryShop = "/shop/getShopInfo";  // mystery-shop goods
inline constexpr std::string_view buyMysteryShop = "/shop/updateGood";  // buy a mystery-shop good
inline constexpr std::string_view updateMysteryShop = "/shop/updateShopInfo";  // paid refresh of the mystery shop
inline constexpr std::string_view queryActivities = "/activity/queryActivities";  // open activities
inline constexpr std::string_view getPayRewardData = "/activity/getPayRewardData";  // recharge-rebate data
inline constexpr std::string_view updatePayRewardData = "/activity/updatePayRewardData";
inline constexpr std::string_view getConsumeRewardData = "/activity/getConsumeRewardData";  // consume-rebate data
inline constexpr std::string_view updateConsumeRewardData = "/activity/updateConsumeRewardData";
inline constexpr std::string_view getDigData = "/activity/getDigData";  // dig data
inline constexpr std::string_view updateDigFree = "/activity/updateDigFree";  // free dig
inline constexpr std::string_view updateDig = "/activity/updateDig";  // paid dig

// Arena, contest and grab
inline constexpr std::string_view queryPlayers = "/arena/queryPlayers";  // arena opponents
inline constexpr std::string_view updatePlayerRank = "/arena/updatePlayerRank";  // arena challenge
inline constexpr std::string_view updateArenaReward = "/arena/updateArenaReward";  // claim an arena exchange
inline constexpr std::string_view queryTop10 = "/arena/queryTop10";  // arena top ten
inline constexpr std::string_view getCompeteData = "/compete/getCompeteData";  // contest data
inline constexpr std::string_view refreshCompeteData = "/compete/refreshCompeteData";  // refresh contest opponents
inline constexpr std::string_view updateBuyCount = "/compete/updateBuyCount";  // buy contest attempts
inline constexpr std::string_view updateCompeteData = "/compete/updateCompeteData";  // contest fight
inline constexpr std::string_view competeDataQueryTop10 = "/compete/queryTop10";  // contest top ten
inline constexpr std::string_view getRevengeData = "/compete/getRevengeData";  // revenge list
inline constexpr std::string_view updateRevengeData = "/compete/updateRevengeData";  // revenge fight
inline constexpr std::string_view getRewardData = "/compete/getRewardData";  // prestige exchange data
inline constexpr std::string_view updateRewardData = "/compete/updateRewardData";  // take a prestige exchange
inline constexpr std::string_view getPlunderData = "/plunder/getPlunderData";  // grab data
inline constexpr std::string_view plunderQueryPlayers = "/plunder/queryPlayers";  // grab targets for a piece
inline constexpr std::string_view updatePieces = "/plunder/updatePieces";  // combine grabbed pieces
inline constexpr std::string_view plunderPlayer = "/plunder/plunderPlayer";  // grab from a player
inline constexpr std::string_view plunderNPC = "/plunder/plunderNPC";  // grab from an NPC
inline constexpr std::string_view updateNowarByGold = "/plunder/updateNowarByGold";  // buy a truce with gold
inline constexpr std::string_view updateNowarByItem = "/plunder/updateNowarByItem";  // buy a truce with a truce token
inline constexpr std::string_view plunderNPC2 = "/plunder/plunderNPC2";  // several grabs from an NPC

// Friends, mail and chat
inline constexpr std::string_view queryFriends = "/friend/queryFriends";  // my friends
inline constexpr std::string_view queryNewFriends = "/friend/queryNewFriends";  // recommended players
inline constexpr std::string_view insertMail = "/friend/insertMail";  // leave a message to a player
inline constexpr std::string_view queryNewFriendsByName = "/friend/queryNewFriendsByName";  // search players by name
inline constexpr std::string_view insertGift = "/friend/insertGift";  // give a friend energy
inline constexpr std::string_view updateGift = "/friend/updateGift";  // take one energy gift and give one back
inline constexpr std::string_view updateGift1 = "/friend/updateGift1";  // take all energy gifts and give back
inline constexpr std::string_view queryGift = "/friend/queryGift";  // received energy gifts
inline constexpr std::string_view insertFriendRequest = "/friend/insertFriendRequest";  // send a friend invitation
inline constexpr std::string_view deleteFriend = "/friend/deleteFriend";  // remove a friend
inline constexpr std::string_view getFriend = "/friend/getFriend";  // view a friend
inline constexpr std::string_view queryAllMails = "/mail/queryAllMails";  // all mails
inline constexpr std::string_view queryBattleMails = "/mail/queryBattleMails";  // battle mails
inline constexpr std::string_view queryFriendMails = "/mail/queryFriendMails";  // friend mails
inline constexpr std::string_view querySystemMails = "/mail/querySystemMails";  // system mails
inline constexpr std::string_view updateFriendRequestAccept = "/mail/updateFriendRequestAccept";
inline constexpr std::string_view updateFriendRequestDecline = "/mail/updateFriendRequestDecline";
inline constexpr std::string_view receiveWorld = "/chat/receiveWorld";  // poll world chat
inline constexpr std::string_view sendWorld = "/chat/sendWorld";  // send a world chat message

// Guild
inline constexpr std::string_view applyGuild = "/guild/applyGuild";  // apply to join
inline constexpr std::string_view guildContribute = "/guild/contribute";  // a building donation
inline constexpr std::string_view deleteGuild = "/guild/deleteGuild";  // disband
inline constexpr std::string_view deleteGuildPlayer = "/guild/deleteGuildPlayer";  // expel a member
inline constexpr std::string_view deleteSelfApply = "/guild/deleteSelfApply";  // withdraw an application
inline constexpr std::string_view getGuild = "/guild/getGuild";  // the player's guild
inline constexpr std::string_view inGuild = "/guild/inGuild";  // whether the player has a guild
inline constexpr std::string_view insertGuild = "/guild/insertGuild";  // found a guild
inline constexpr std::string_view queryGuild = "/guild/queryGuild";  // list guilds
inline constexpr std::string_view queryGuildApply = "/guild/queryGuildApply";  // applications to the guild
inline constexpr std::string_view queryGuildPlayer = "/guild/queryGuildPlayer";  // members
inline constexpr std::string_view querySelfApplies = "/guild/querySelfApplies";  // the player's applications
inline constexpr std::string_view quitGuild = "/guild/quitGuild";  // leave
inline constexpr std::string_view receiveGuildMessage = "/guild/receiveGuildMessage";  // poll guild chat
inline constexpr std::string_view sendGuildMessage = "/guild/sendGuildMessage";  // send a guild chat message
inline constexpr std::string_view updateGuildApply1 = "/guild/updateGuildApply1";  // accept an application
inline constexpr std::string_view updateGuildApply2 = "/guild/updateGuildApply2";  // decline an application
inline constexpr std::string_view updateGuildMessage = "/guild/updateMessage";  // change the guild's texts
inline constexpr std::string_view updateGuildPassword = "/guild/updatePassword";  // change the password
inline constexpr std::string_view guildVisit = "/guild/visit";  // worship
// clang-format on

// Only the sandbox serves this: the desktop channel's stand-in for a payment provider. It takes the `playerId`, the
// `rechargeId` and the order's `serial` (empty without an order), needs no session, and answers "#success#" or
// "#fail#".
inline constexpr std::string_view standInPayment = "/pay/standIn";

}  // namespace vesk::endpoint
