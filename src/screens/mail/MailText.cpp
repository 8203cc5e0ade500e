/*
 * Turns a mail record into a coloured title and body, chooses the action offered for its type, and
 * words its age. The body comes from a pattern picked by mail type: literal parts become white
 * runs, and each name in braces is resolved to a coloured run from the mail's own fields, its
 * "|"-separated message or the config tables. A new kind of mail therefore needs a row in the form
 * table, and a new field name needs a branch in the resolver. The action is derived from the type
 * alone, separately from the form table, so the two must be kept in step.
 */
#include "screens/mail/MailText.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "data/Cells.h"
#include "data/Tables.h"

namespace vesk {
namespace {

constexpr Color kBattleTitle{255, 153, 121}, kFriendTitle{255, 228, 121}, kSystemTitle{153, 255, 121};
constexpr Color kKnownSender{0, 234, 255}, kUnknownSender{0, 138, 255}, kValue{54, 255, 0}, kLink{255, 240, 0};

// The pattern's fields stand in braces; see `fieldRun`.
struct MailForm {
    int type;
    std::string_view title;
    Color titleColor;
    std::string_view pattern;
};

constexpr std::string_view kRequest =
    "玩家{ name }想与你举酒结义，对天盟誓，有苦同受，有难同当，有福同享，共同实现自己人生的美好理想。附言: {note}";

// The lookup takes the first row with a matching type, so a type should stand here once. A number
// in braces is a position in the message split at "|"; other names must be ones that `fieldRun`
// knows.
constexpr MailForm kForms[] = {
    {10, "擂台防守成功", kBattleTitle, "玩家{ name }在擂台中挑战你,被你轻松击败了。{link}"},
    {11, "擂台防守失败", kBattleTitle, "玩家{ name }在擂台中轻松击败了你,你的排名降至{3}{link}"},
    {12, "擂台被掠夺银币", kBattleTitle, "玩家{ name }在擂台中轻松击败了你,你被掠夺了{2}银币，排名降至{3}{link}"},
    {20, "比武防守成功", kBattleTitle, "玩家{ name }在比武场中挑战你，你成功击败了他。{link}"},
    {21, "比武积分掠夺", kBattleTitle, "玩家{ name }在比武场中击败了你，你失去了{3}积分{link}"},
    {22, "比武被掠夺银币", kBattleTitle, "玩家{ name }在比武场中击败了你，你被掠夺了{2}银币，排名降至{3}积分{link}"},
    {31, "夺宝被掠夺", kBattleTitle, "玩家{ name }在比夺宝中掠夺你，被你成功击退。{link}"},
    {32, "夺宝被掠夺碎片", kBattleTitle, "玩家{ name }在比夺宝中掠夺你,你失去了{piece}{link}"},
    {33, "夺宝被掠夺碎片", kBattleTitle, "玩家{ name }在比夺宝中掠夺你,你失去了{2}铜钱{link}"},
    {34, "夺宝被掠夺碎片", kBattleTitle, "玩家{ name }在比夺宝中掠夺你,你失去了{2}铜钱并被夺走{piece}{link}"},
    {110, "申请好友", kFriendTitle, kRequest},
    {111, "申请好友", kFriendTitle, kRequest},
    {112, "申请好友", kFriendTitle, kRequest},
    {120, "好友留言", kFriendTitle, "{name}{said}"},
    {130, "同意好友请求", kFriendTitle, "玩家{name}同意了你的好友申请,与你举酒结义，从此有福同享，有难同当"},
    {131, "拒绝好友请求", kFriendTitle, "玩家{name}拒绝了你的好友申请"},
    {140, "断绝好友关系", kFriendTitle, "玩家{name}断绝了与你的好友关系"},
    {210, "擂台排行奖励", kSystemTitle, "恭喜您在擂台中取得了第{1}名的成绩，获得奖励{reward}"},
    {220, "比武场排行奖励", kSystemTitle, "恭喜您在比武场中取得了第{1}名的成绩，获得奖励{reward}"},
};
// Used for a type without a row in `kForms`. Its own type, 0, is not looked up.
constexpr MailForm kUnknownForm{0, "错误的数据", kSystemTitle, "这条数据是错误的{name}"};

// Counted from 1.
std::string valueIn(const MailInfo& mail, std::size_t number) {
    const std::vector<std::string> values = split_string(mail.message, "|");
    // For the message "a|b|c", number 3 gives "c" and number 4 gives an empty string.
    return number <= values.size() ? values[number - 1] : "";
}

// Words the two currencies only; other ids give an empty string.
std::string rewardText(std::string_view idCount) {
    const IdCount reward = parseIdCount(idCount).value_or(IdCount{});
    if (reward.id == CurrencyTid::kMoney) return fmt::format("{}银币", reward.count);
    if (reward.id == CurrencyTid::kGold) return fmt::format("{}金币", reward.count);
    return "";
}

TextRun fieldRun(const Tables& tables, const MailInfo& mail, std::string_view field, const Callback& viewReport) {
    const Color sender = tables["roles_config"].find(mail.tid) ? kKnownSender : kUnknownSender;
    if (field == "name") return {mail.friendName, sender};
    // The spaces inside the braces ask for a padded name, so "{ name }" and "{name}" are different
    // fields.
    if (field == " name ") return {" " + mail.friendName + " ", sender};
    if (field == "link") return {"【查看战报】", kLink, viewReport};
    if (field == "note") return {" \t" + mail.message, kValue};
    if (field == "said") return {": " + mail.message, kValue};
    if (field == "reward") return {rewardText(valueIn(mail, 2)), kValue};
    if (field == "piece") {
        // The third value is the piece's id. An id that the table lacks leaves an empty run.
        const ConfigRow* piece = tables["treasurePieces_config"].find(valueIn(mail, 3));
        return {piece ? piece->text("name") : "", kValue};
    }
    return {valueIn(mail, parseInteger(field).value()), kValue};
}

}  // namespace

// Exact types are tested first, then the tens: 12 / 10 is 1, hence Arena. 110 / 10 is 11, so the
// friend and system mails cannot fall into the battle cases.
MailAction mailAction(int type) {
    switch (type) {
        case 110: return MailAction::AcceptOrDecline;
        case 111: return MailAction::Accepted;
        case 112: return MailAction::Declined;
        case 120: return MailAction::Reply;
    }
    // Battle mails come in tens, one for each kind of fight.
    switch (type / 10) {
        case 1: return MailAction::Arena;
        case 2: return MailAction::Contest;
        case 3: return MailAction::Grab;
    }
    return MailAction::None;
}

MailText mailText(const Tables& tables, const MailInfo& mail, const Callback& viewReport) {
    const auto found = std::ranges::find(kForms, mail.type, &MailForm::type);
    const MailForm& form = found == std::end(kForms) ? kUnknownForm : *found;

    MailText text{std::string(form.title), form.titleColor, {}};
    for (std::string_view rest = form.pattern; !rest.empty();) {
        const std::size_t open = rest.find('{'), close = rest.find('}');
        // Without another brace `open` is npos, so this copies the whole remainder and the next
        // line ends the loop.
        if (open > 0) text.runs.push_back({std::string(rest.substr(0, open)), kWhite});
        if (open == rest.npos) break;
        text.runs.push_back(fieldRun(tables, mail, rest.substr(open + 1, close - open - 1), viewReport));
        rest.remove_prefix(close + 1);
    }
    return text;
}

std::string mailAge(std::int64_t insertTimeMs, std::int64_t nowSeconds) {
    // The mail's time is in milliseconds and the current time in seconds.
    const double seconds = static_cast<double>(nowSeconds) - static_cast<double>(insertTimeMs) / 1000;
    // The cast drops the fraction, so these are full days elapsed, not calendar days: 1.9 days
    // gives 1. A time in the future also reads as today.
    const auto days = static_cast<std::int64_t>(seconds / kSecondsPerDay);
    return days <= 0 ? "今天" : fmt::format("{}天前", days);
}

}  // namespace vesk
