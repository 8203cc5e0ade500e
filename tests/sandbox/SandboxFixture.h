// A sandbox on virtual time with the shipped tables, spoken to as the client would.
#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Log.h"
#include "sandbox/Areas.h"
#include "sandbox/Sandbox.h"

namespace vesk::sandbox {

class SandboxFixture : public testing::Test {
protected:
    static constexpr int kKey = 9001;

    SandboxFixture() {
        log::redirect([](log::Level level, std::string_view line) { EXPECT_NE(level, log::Level::Error) << line; });
    }
    ~SandboxFixture() override { log::redirect({}); }

    static const std::shared_ptr<const Tables>& tables() {
        static const auto loaded = Tables::load(assetFolder() + "/data");
        return loaded;
    }

    ReplyEnvelope send(std::string_view path, const Query& query = {}) {
        const HttpResponse response = sandbox_->handle(gameUrl("http://sandbox", path, session_, query, kKey));
        EXPECT_EQ(response.status, kHttpOk) << path;
        return ReplyEnvelope::parse(response.body).value_or(ReplyEnvelope{});
    }

    // The `data` of a request that must not be answered with a directive.
    Json get(std::string_view path, const Query& query = {}) {
        ReplyEnvelope reply = send(path, query);
        EXPECT_EQ(reply.directive(), Directive::None) << path << '?' << query.text();
        return std::move(reply.data);
    }

    bool isRefused(std::string_view path, const Query& query = {}) {
        return send(path, query).action == replyAction::kError;
    }

    void openSession(const std::string& user) {
        session_ = send(endpoint::login, {{"name", user}, {"password", "channel token"}, {"sdk", "baidu"}}).sessionId;
    }

    // Later requests are this user's. A user without a player gets a new one.
    Player& logIn(const std::string& user = "veteran") {
        Player& player = sandbox_->player(user);
        openSession(user);
        return player;
    }

    World& world() { return sandbox_->world(); }

    ManualClock clock_;
    std::unique_ptr<Sandbox> sandbox_ = std::make_unique<Sandbox>(tables(), clock_);
    std::string session_;
};

}  // namespace vesk::sandbox
