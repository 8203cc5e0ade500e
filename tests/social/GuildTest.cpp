/*
 * Follows guilds from founding to dissolution, with a second client as applicant and member, and
 * checks what the hall, the temple and the members' list allow. Some tests use the sandboxed
 * server's own guild. Others script the getGuild reply, through enterHallAs() or directly, to set
 * the job, the contribution or an empty answer. Limits are tested by writing to
 * global().playerInfo, the client's copy, which leaves the server's player() as it was. Popups
 * stay open until dismissed, so the order of the dismiss() calls matters.
 */
#include "SocialScenario.h"
#include "base/Text.h"
#include "sandbox/World.h"

namespace vesk {
namespace {

using testing::HasSubstr;
using testing::Not;

// Near the left edge, where no popup used here reaches, so a tap closes the topmost one.
constexpr Vec2 kBesideEveryPopup{2, 30};

void dismiss(TestDriver& driver) {
    driver.tapThenSettle(kBesideEveryPopup);
}

class Guild : public SocialScenario {
protected:
    // Scripts one reply and then opens the hall, so it has to be called from Home. Records are
    // separated by ";" and their fields by ",", the first being the name and the third the kind of
    // contribution. "broken" and kind 9 are in the list to be skipped.
    void enterHallAs(int job, int contribution = 0, std::string records = "甲,1,2,0;broken;乙,2,9,0;丙,3,1,0;") {
        const Json guild = Json::object(
            {{"name", "长风"}, {"level", "3"}, {"exp", 7000}, {"playerAmount", 4}, {"records", std::move(records)}});
        const Json own = Json::object({{"job", job}, {"curContribution", contribution}});
        transport().answerData(endpoint::getGuild, Json::object({{"guild", guild}, {"guildData", own}}));
        tapThenSettle("gonghui");
    }

    // Taps the control and looks for the toast as soon as the screen has settled.
    void expectToast(std::string_view control, std::string_view toast) {
        tapThenSettle({control});
        EXPECT_TRUE(shows(toast)) << control << ": " << toast;
    }

    // Expects the password box to be open already.
    void dissolveWith(std::string_view password) {
        fillIn("input", password);
        tapThenSettle("quedingBtn");
    }
};

TEST_F(Guild, LivesFromItsFoundingToItsDissolution) {
    logIn();
    // The player starts as the leader of a guild, which must be dissolved before another can be
    // founded.
    tapThenSettle({"gonghui", "guanliBtn", "jiesanbtn"});
    dissolveWith(client().settings.defaultGuildPassword);
    tapThenSettle({"gonghui", "chuangjianbangpaibtn"});
    expectToast("sureBtn", "请先输入帮派名称");
    fillIn("input", "私服");
    expectToast("sureBtn", "含有禁止字符");
    fillIn("input", "A b");
    // One gold short of the price, then exactly the price. Only the client's copy changes, so it
    // is the client that refuses here.
    global().playerInfo.gold = 499;
    expectToast("sureBtn", "金币不足无法创建");
    global().playerInfo.gold = 500;
    tapThenSettle("sureBtn");
    // A guild's name keeps its blank, unlike a chat message.
    EXPECT_EQ(sent(endpoint::insertGuild), "name=A%20b");
    EXPECT_EQ(scene(), "shanzhaiScencedt");
    EXPECT_EQ(textOf("bpcyttf"), "1/20");

    tapThenSettle({"guanliBtn", "xuanyanbtn"});
    // The motto also serves to find the new guild's row in the other player's list.
    fillIn("input", "来者是客");
    tapThenSettle("surebtn");

    TestDriver& other = logInOther();
    other.tapThenSettle("gonghui");
    other.tapInRow("more", "more");
    other.tapInRow("来者是客", "shenqingBtn");
    EXPECT_TRUE(other.shows("申请成功"));
    EXPECT_TRUE(other.shows("已申请"));

    tapThenSettle({"guanliBtn", "shenhebtn"});
    tapInRow(kOtherUser, "tongguobtn");
    // The approved applicant leaves the list, so the next button belongs to someone else.
    EXPECT_FALSE(shows(kOtherUser));
    tapThenSettle("jujuebtn");
    // The toast names the refused applicant's id, which the test learns from the request just
    // sent.
    EXPECT_TRUE(shows("拒绝" + transport().lastRequest(endpoint::updateGuildApply2).query.find("id").value()));
    dismiss(*this);

    other.tapThenSettle({"mainshouyebg", "gonghui", "guanliBtn"});
    EXPECT_TRUE(other.shows("无权管理帮派"));
    other.tapThenSettle({"zongtanbtn", "jianshe1btn"});
    EXPECT_EQ(other.textOf("bpjsttf"), "200");
    EXPECT_EQ(other.textOf("bpgxttf"), "200");
    // The smallest contribution costs 20000 silver, all this player had.
    EXPECT_EQ(otherPlayer().money, 0);
    other.tapThenSettle("zongtanbtn");
    EXPECT_EQ(other.textOf("contextttf"), "阿青提供了200建设值\n");
    // After one contribution the others are closed as well.
    EXPECT_FALSE(other.find("jianshe2btn").enabled);
    dismiss(other);
    other.tapThenSettle({"backBtn", "liaotian", "bangpaitian"});
    other.fillIn("input", "报到");
    other.tapThenSettle("send");
    tapThenSettle({"backBtn", "liaotian", "bangpaitian"});
    EXPECT_TRUE(shows("报到"));

    tapThenSettle({"fanhui", "gonghui", "guanliBtn", "mimabtn"});
    // Each tap gets one check further, because one more field has been filled in: old password,
    // new one, repetition, and at last the server's own verdict on the old one.
    expectToast("surebtn", "请输入旧密码默认为123456");
    fillIn("oldPassword", "wrong");
    expectToast("surebtn", "请输入新密码");
    fillIn("newPassword", "tiger&1");
    expectToast("surebtn", "两次新密码不同,请检查");
    fillIn("repeatedPassword", "tiger&1");
    // The new password may appear neither on the screen nor in the saved world nor in the log, and
    // all three are checked.
    EXPECT_FALSE(showsTextWith("tiger"));
    expectToast("surebtn", "密码修改失败");
    fillIn("oldPassword", "123456");
    expectToast("surebtn", "密码修改成功");
    EXPECT_EQ(sent(endpoint::updateGuildPassword), "oldPwd=123456&newPwd=tiger%261");
    EXPECT_THAT(sandbox().world().save().dump(), Not(HasSubstr("tiger")));

    tapThenSettle({"guanliBtn", "jiesanbtn"});
    // The old password has to fail now, which proves that the change took effect.
    dissolveWith("123456");
    EXPECT_TRUE(shows("解除帮会失败"));
    dissolveWith("tiger&1");
    EXPECT_EQ(scene(), "mainMenuScene");
    EXPECT_TRUE(shows("解除帮会成功"));
    EXPECT_THAT(logged(), Not(HasSubstr("tiger")));
    // Dissolving frees the members too: the other player is offered the founding of a guild again.
    other.tapThenSettle({"fanhui", "gonghui"});
    EXPECT_TRUE(other.shows("chuangjianbangpaibtn"));
}

TEST_F(Guild, ApplicationsHaveACapAndLeavingCostsADay) {
    TestDriver& other = logInOther();
    other.tapThenSettle("gonghui");
    // Five applications are the limit; the sixth, on the second page, is refused.
    for (const char* name : {"长风盟", "听雨楼", "铁骑营", "烟波坞", "落雁寨"}) other.tapInRow(name, "shenqingBtn");
    // The first request for page 2 fails, so the next tap must ask for page 2 again and not for
    // page 3.
    other.transport().answerEnvelope(endpoint::queryGuild, Json::object({{"action", "#error#"}}));
    other.tapInRow("more", "more");
    other.find("frame").node->parent()->removeFromParent();  // the reload notice
    other.tapInRow("more", "more");
    EXPECT_EQ(other.transport().lastRequest(endpoint::queryGuild).query.text(), "page=2") << "a failure skips no page";
    other.tapInRow("青竹社", "shenqingBtn");
    EXPECT_TRUE(other.shows("你的申请上线已满"));
    other.tapInRow("more", "more");
    other.tapInRow("more", "more");
    EXPECT_TRUE(other.shows("没有更多"));

    other.tapThenSettle("btnqxliebiao");
    other.tapInRow("长风盟", "shenqingBtn");
    EXPECT_TRUE(other.shows("取消成功"));
    EXPECT_FALSE(other.shows("长风盟"));

    // Within the minute one of the remaining applications is accepted. The first had been
    // withdrawn, so the guild is the second one applied to.
    clock().advanceSeconds(kSecondsPerMinute);
    other.tapThenSettle({"mainshouyebg", "gonghui"});
    EXPECT_EQ(other.textOf("bpnamettf"), "听雨楼");
    other.tapThenSettle("chengyuanBtn");
    other.tapInRow(kOtherUser, "bangwubtn");
    // In one's own row the popup offers only leaving.
    EXPECT_FALSE(other.shows("btn2"));
    other.tapThenSettle("退出帮派");
    EXPECT_TRUE(other.shows("退出帮派成功"));
    other.tapThenSettle({"gonghui", "shenqingBtn"});
    EXPECT_TRUE(other.shows("必须距离离开帮派24小时才能申请"));
    clock().advanceSeconds(kSecondsPerDay + 1);  // the client counts the server's time in whole seconds
    other.tapThenSettle("shenqingBtn");
    EXPECT_TRUE(other.shows("申请成功"));
}

TEST_F(Guild, TheHallAnswersBeforeItsRecordsAndThenFollowsThem) {
    logIn();
    // A reply without any records: the hall opens, but rights and labels have nothing to go by.
    transport().answerData(endpoint::getGuild, Json::object());
    tapThenSettle("gonghui");
    EXPECT_FALSE(shows("四海同心会"));
    expectToast("guanliBtn", "无权管理帮派");
    tapThenSettle("zongtanbtn");
    EXPECT_EQ(textOf("bangpaijibeittf"), "0级") << "no guild is known yet";
    dismiss(*this);
    expectToast("shangpubtn", "帮派商铺暂未开放");
    // The visit in between gets the server's ordinary reply. Its records are the last ones known
    // when the next visit brings a blank page.
    tapThenSettle({"backBtn", "gonghui", "backBtn"});

    transport().answer(endpoint::getGuild, {200, " "});
    tapThenSettle("gonghui");
    ASSERT_TRUE(shows("错误！！ 服务器返回空白页"));
    tapThenSettle("quxiao");
    EXPECT_FALSE(shows("四海同心会")) << "the labels wait for this visit's records";
    tapThenSettle("guanliBtn");
    EXPECT_TRUE(find("jiesanbtn").enabled) << "the leader's menu, from the last records known";
    dismiss(*this);
    tapThenSettle("backBtn");

    // Job 2 may judge applications but neither change the password nor dissolve the guild. The
    // contribution is one short of the 50 a worship takes.
    enterHallAs(2, 49);
    tapThenSettle("guanliBtn");
    EXPECT_TRUE(find("shenhebtn").enabled);
    EXPECT_FALSE(find("mimabtn").enabled || find("jiesanbtn").enabled);
    dismiss(*this);
    tapThenSettle("keldrinmiaobtn");
    expectToast("canbaibtn", "你的帮贡不足50");
    dismiss(*this);

    tapThenSettle("zongtanbtn");
    EXPECT_EQ(textOf("bangpaijibeittf"), "3级");
    EXPECT_EQ(textOf("shengjisuoxuttf"), "10000");
    // Kind 2 gives 600 and kind 1 gives 200, while the broken record and the one of kind 9 leave
    // no line.
    EXPECT_EQ(textOf("contextttf"), "甲提供了600建设值\n丙提供了200建设值\n");
    PlayerInfo& purse = global().playerInfo;
    // Silver and gold are each one below what a contribution asks. Three buttons refuse without a
    // request, and only the second, which these amounts allow, sends one.
    purse.money = 19999;
    purse.gold = 299;
    purse.vip = 1;
    expectToast("jianshe1btn", "银币不足");
    expectToast("jianshe3btn", "VIP等级不足");
    expectToast("jianshe4btn", "金币不足");
    tapThenSettle("jianshe2btn");
    EXPECT_EQ(timesSent(endpoint::guildContribute), 1u);
    EXPECT_EQ(sent(endpoint::guildContribute), "type=2");
    EXPECT_EQ(purse.gold, 299) << "the reply is not merged";
}

// The records show whole lines. While more lie below than the box holds, an arrow at its foot says so, until the
// last one is in view.
TEST_F(Guild, TheRecordsShowWholeLinesAndSayWhenMoreFollow) {
    logIn();
    // Four lines fit into the box and twelve don't, so the arrow is expected for twelve alone.
    for (const int entries : {4, 12}) {
        std::string records;
        // The kind runs through 1 to 4, all of them known, so each record yields one line.
        for (int i = 0; i < entries; ++i) records += fmt::format("帮众{},{},{},0;", i, i, i % 4 + 1);
        enterHallAs(3, 0, records);
        tapThenSettle("zongtanbtn");
        const SeenNode box = find("scrollView");
        EXPECT_THAT(cutInBox(box), testing::IsEmpty()) << entries;
        EXPECT_EQ(shows("moreBelow"), entries == 12);
        EXPECT_EQ(std::ranges::count(textOf("contextttf"), '\n'), entries);
        // Dragging upwards moves the list to its end; with four lines there is nothing to move.
        drag(box.box.centre(), box.box.centre() + Vec2{0, 400});
        wait(2);
        EXPECT_FALSE(shows("moreBelow")) << "at the end";
        dismiss(*this);
        tapThenSettle("backBtn");
    }
}

TEST_F(Guild, ThePlayerOfTheSameIdOnAnotherServerKnowsNothingOfTheLastOnesGuild) {
    logIn();
    tapThenSettle({"gonghui", "backBtn"});
    open(scene::kTapToLogin);
    transport().tamper = [](const RequestUrl&, HttpResponse& response) {
        // Only replies that carry the server's key are changed, which turns the same player id
        // into a player of another server.
        if (response.body.find("srvKey") != std::string::npos) {
            response.body = replaceAll(response.body, "\"s1\"", "\"s7\"");
        }
        return 0;
    };
    logIn();
    ASSERT_EQ(global().SERVERKEY, "s7");
    // A blank reply forces the client back on what it remembers. The leader's rights seen before
    // must not be found there.
    transport().answer(endpoint::getGuild, {200, " "});
    tapThenSettle({"gonghui", "quxiao"});
    expectToast("guanliBtn", "无权管理帮派");
}

TEST_F(Guild, TheTempleTakesTwoVisitsAndTheSecondCostsGold) {
    // Copied before the worships, because the server's amount is compared with it afterwards.
    const std::int64_t gold = player().gold;
    logIn();
    tapThenSettle("gonghui");
    const std::int64_t contribution = std::stoll(textOf("bpgxttf"));
    tapThenSettle({"keldrinmiaobtn", "canbaibtn"});
    EXPECT_TRUE(showsPicture("Text_Congratulation_01"));
    tapThenSettle("sureBtn");
    wait(2);
    // The first visit took no gold; the second asks for 30, so 29 is refused and 30 is enough.
    global().playerInfo.gold = 29;
    expectToast("30金参拜", "金币不足");
    global().playerInfo.gold = 30;
    tapThenSettle({"canbaibtn", "sureBtn"});
    wait(2);
    EXPECT_EQ(textOf("canbaibtn"), "参拜");
    EXPECT_FALSE(find("canbaibtn").enabled);
    // The server takes the price from its own amount, which the values written to the client
    // haven't touched.
    EXPECT_EQ(player().gold, gold - 30);
    expectToast("baowuyulanbtn", "初始奖励");
    scrollTo("20级奖励");

    EXPECT_EQ(textOf("bpgxttf"), std::to_string(contribution)) << "the worships leave the hall's labels as they were";
    // The preview of the rewards lies over the temple, so two popups have to be closed.
    dismiss(*this);
    dismiss(*this);
    tapThenSettle({"backBtn", "gonghui"});
    // Two worships at 50 contribution each make the 100 that are missing.
    EXPECT_EQ(textOf("bpgxttf"), std::to_string(contribution - 100)) << "the next visit's records show them";
}

TEST_F(Guild, AffairsDependOnOnesJob) {
    logIn();
    tapThenSettle({"gonghui", "chengyuanBtn"});
    // Each member has a job label, but only the others have the button, hence one fewer.
    EXPECT_EQ(findAll("bangwubtn").size(), findAll("job").size() - 1) << "the leader has no affairs with themself";
    tapInRow("副会长", "bangwubtn");
    expectToast("踢出成员", "成功");
    EXPECT_FALSE(shows("副会长") || shows("btn1"));
    dismiss(*this);
    tapThenSettle("backBtn");

    // A plain member gets no button for removing others and can only ask for friendship.
    enterHallAs(3);
    tapThenSettle({"chengyuanBtn", "bangwubtn"});
    EXPECT_FALSE(shows("btn1"));
    tapThenSettle("加为好友");
    expectToast("fasong", "发送好友请求成功!");
}

}  // namespace
}  // namespace vesk
