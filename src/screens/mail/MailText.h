// What a mail says, and what it lets the player do, by its type.
#pragma once

#include "model/Records.h"
#include "ui/RichText.h"

namespace vesk {

class Tables;

enum class MailAction { None, Arena, Contest, Grab, AcceptOrDecline, Accepted, Declined, Reply };

MailAction mailAction(int type);

struct MailText {
    std::string title;
    Color titleColor;
    std::vector<TextRun> runs;
};

// A battle mail ends in a link, which calls `viewReport`.
MailText mailText(const Tables& tables, const MailInfo& mail, const Callback& viewReport);

// "今天" or "3天前".
std::string mailAge(std::int64_t insertTimeMs, std::int64_t nowSeconds);

}  // namespace vesk
