// The leaders' menu, and what it opens: the declaration, the password and the dissolving of the guild.
#include "screens/guild/GuildHall.h"
#include "ui/Typing.h"

namespace vesk {
namespace {

// Shared by the password change and the dissolving; a number other than 1 counts as failure.
bool succeeded(const Json& data) {
    return data["result"].integer() == 1;
}

// The label, not the edit box, holds the declaration: it starts with the known text, takes what is
// typed, and is what gets checked and sent.
void showDeclarationEditor(GuildHall& hall) {
    Popup& editor = hall.add<GuildPopup>("guild/shanzhaixuanyan");
    Label& text = editor.label("contextttf").setText(hall.records().guild.message);
    typeIntoLabel(editor.editBox("input"), text);
    editor.onTap("surebtn", [&hall, &editor, &text] {
        if (refuseForbiddenWords(hall, text.text())) {
            text.setText("");
            return;
        }
        // The reply's records replace the known ones, so the editor shows the new text when it is
        // next opened. It closes even if the reply lacks them.
        askGuild(editor, endpoint::updateGuildMessage, {{"message", text.text()}}, [&hall, &editor](const Json& data) {
            hall.takeRecords(data);
            editor.close();
        });
    });
}

void showPasswordChange(GuildHall& hall) {
    Popup& form = hall.add<GuildPopup>("guild/shanzhaimimaxiugai");
    form.onTap("surebtn", [&hall, &form] {
        // The fields are read at each tap, so a corrected entry is checked afresh. The first check
        // that fails ends the attempt, and the form stays open with its contents.
        const std::string old = form.editBox("oldPassword").text(), fresh = form.editBox("newPassword").text();
        autoDialog(hall, "修改密码");
        if (old.empty()) return autoDialog(hall, "请输入旧密码默认为" + client().settings.defaultGuildPassword);
        if (fresh.empty()) return autoDialog(hall, "请输入新密码");
        if (fresh != form.editBox("repeatedPassword").text()) return autoDialog(hall, "两次新密码不同,请检查");

        const Query query{{"oldPwd", old}, {"newPwd", fresh}};
        askGuild(form, endpoint::updateGuildPassword, query, [&hall, &form](const Json& data) {
            if (!succeeded(data)) return autoDialog(hall, "密码修改失败");
            autoDialog(hall, "密码修改成功");
            form.close();
        });
    });
}

void showDissolvePanel(GuildHall& hall) {
    Popup& panel = hall.add<GuildPopup>("guild/shanzhaimititishi");
    panel.onTap("quedingBtn", [&hall, &input = panel.editBox("input")] {
        const std::string password = input.text();
        if (password.empty()) return autoDialog(hall, "请先输入密码");
        if (refuseForbiddenWords(hall, password)) {
            input.setText("");
            return;
        }
        // The password travels under the key `message`. The hall owns this request, not the panel,
        // and the handler touches nothing but the hall.
        askGuild(hall, endpoint::deleteGuild, {{"message", password}}, [&hall](const Json& data) {
            if (!succeeded(data)) return autoDialog(hall, "解除帮会失败");
            hall.leaveForGood("解除帮会成功");
        });
    });
}

}  // namespace

void showManagement(GuildHall& hall) {
    // Until records have come the job is that of a member, so the menu is refused.
    if (!hall.records().mayManage()) return autoDialog(hall, "无权管理帮派");

    Popup& menu = hall.add<GuildPopup>("guild/shanzhaiguanli");
    // Closes the menu before opening the chosen popup, which then lies directly over the hall.
    const auto offer = [&](std::string_view buttonName, void (*showPopup)(GuildHall&)) -> Button& {
        return menu.onTap(buttonName, [&hall, &menu, showPopup] {
            menu.close();
            showPopup(hall);
        });
    };
    offer("xuanyanbtn", showDeclarationEditor);
    offer("shenhebtn", showApplications);
    // A vice leader gets this far too, but finds the password and the dissolving disabled; those
    // two are for the leader.
    offer("mimabtn", showPasswordChange).setEnabled(hall.records().isLeader());
    offer("jiesanbtn", showDissolvePanel).setEnabled(hall.records().isLeader());
}

}  // namespace vesk
