/*
 * Builds a table that pairs names with routines, each of which steers a Driver to one view by
 * tapping controls. Building the table runs nothing: a routine owns its list of controls and acts
 * once it is called with a driver. Views that need more than taps either place a prepared answer
 * on the transport first or type text partway through.
 */
#include "drive/Gallery.h"
#include "drive/ScriptedTransport.h"
#include "net/Endpoints.h"

namespace vesk::gallery {
namespace {

auto tapping(std::vector<std::string> controls) {
    return [controls = std::move(controls)](Driver& driver) { tapInTurn(driver, controls, 0.5); };
}

// The answer must be in place before the first tap, so that requests caused by the taps can meet
// it. That is how the same gonghui tap serves both guild_browser here and guild_hall, which uses
// plain tapping.
auto withoutGuild(std::vector<std::string> controls) {
    return [tap = tapping(std::move(controls))](Driver& driver) {
        driver.transport().answerData(endpoint::inGuild, Json::object({{"inGuild", 2}}));
        tap(driver);
    };
}

// Typing has to fall between two taps, which a single control list cannot express. The field is
// tapped before the text is typed, and send comes last.
void chatting(Driver& driver) {
    tapping({"liaotian", "input"})(driver);
    driver.type("明日午时出镖，有同路的朋友吗？沿途酒钱算我的。");
    tapping({"send"})(driver);
}

}  // namespace

// Paths are written out in full from their first control: guild_affairs repeats gonghui and
// chengyuanBtn before bangwubtn.
Entries Social() {
    return {
        {"friends_list", tapping({"haoyou"})},
        {"friends_talk", tapping({"haoyou", "jiaoliu"})},
        {"friends_message", tapping({"haoyou", "jiaoliu", "liuyan"})},
        {"friends_recommended", tapping({"haoyou", "tuijianhaoyou"})},
        {"friends_invitation", tapping({"haoyou", "tuijianhaoyou", "yaoqing"})},
        {"friends_gifts", tapping({"haoyou", "lingqunaili"})},
        {"mail_all", tapping({"youjian"})},
        {"mail_battle", tapping({"youjian", "zhandou"})},
        {"chat_world", chatting},
        {"guild_browser", withoutGuild({"gonghui"})},
        {"guild_own_applications", withoutGuild({"gonghui", "btnqxliebiao"})},
        {"guild_creation", withoutGuild({"gonghui", "chuangjianbangpaibtn"})},
        {"guild_hall", tapping({"gonghui"})},
        {"guild_headquarters", tapping({"gonghui", "zongtanbtn"})},
        {"guild_temple", tapping({"gonghui", "keldrinmiaobtn"})},
        {"guild_temple_rewards", tapping({"gonghui", "keldrinmiaobtn", "baowuyulanbtn"})},
        {"guild_members", tapping({"gonghui", "chengyuanBtn"})},
        {"guild_affairs", tapping({"gonghui", "chengyuanBtn", "bangwubtn"})},
        {"guild_management", tapping({"gonghui", "guanliBtn"})},
        {"guild_declaration", tapping({"gonghui", "guanliBtn", "xuanyanbtn"})},
        {"guild_password", tapping({"gonghui", "guanliBtn", "mimabtn"})},
        {"guild_review", tapping({"gonghui", "guanliBtn", "shenhebtn"})},
        {"guild_dissolve", tapping({"gonghui", "guanliBtn", "jiesanbtn"})},
    };
}

}  // namespace vesk::gallery
