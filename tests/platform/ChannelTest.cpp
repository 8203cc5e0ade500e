#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "data/Tables.h"
#include "net/Http.h"
#include "platform/DesktopChannel.h"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Channel : public testing::Test, public HttpTransport {
protected:
    DesktopChannel& open(const std::string& code) {
        // Opening again replaces the channel, while the preferences, the home folder and the
        // events gathered so far remain.
        channel_.emplace(DesktopChannel::Setup{code, "阿\"七", "http://host", home_.path(), *tables_, *this, stored_});
        channel_->methods({"setSdkHandl"},
                          [this](auto& event, auto& message) { events_.emplace_back(event, message); });
        return *channel_;
    }

    void get(const std::string& url, std::function<void(const HttpResponse&)> done) override {
        urls_.push_back(url);
        reply_ = std::move(done);
    }
    void poll() override {}
    std::size_t inFlight() const override { return 0; }

    TemporaryFolder home_;
    std::shared_ptr<const Tables> tables_ = Tables::fromText({{"sdk_config", "sdk\tactionCode\none\t1\ntwo\t2\n"}});
    MemoryPreferences stored_;
    // Declared after the folder, the tables and the preferences it is given, so it is destroyed
    // before them.
    std::optional<DesktopChannel> channel_;
    std::vector<std::pair<std::string, std::string>> events_;
    std::vector<std::string> urls_;
    std::function<void(const HttpResponse&)> reply_;
};

TEST_F(Channel, ReportsALoginInTheFormOfItsFlowAndOnlyWhenPolled) {
    for (const char* code : {"one", "two", "unknown"}) {
        const std::size_t before = events_.size();
        open(code).methods({"sdkLogin"});
        // The call itself reports nothing; the event comes with the next poll.
        EXPECT_EQ(events_.size(), before);
        channel_->poll();
    }
    // Action code 1 gets an object, in which the quote in the name is escaped. Code 2 and a name
    // missing from the table get the bare name.
    EXPECT_THAT(events_, ElementsAre(Pair("登陆成功", R"({"uid":"阿\"七","token":"desktop-token"})"),
                                     Pair("登陆成功", "阿\"七"), Pair("登陆成功", "阿\"七")));
}

TEST_F(Channel, APaymentSucceedsOnlyWhenConfirmedAndCredited) {
    DesktopChannel& channel = open("two");
    std::function<void()> agree;
    int notices = 0;
    // The agreement is kept instead of run, which shows that no request leaves before the player
    // agrees.
    channel.confirm = [&](const std::string&, std::function<void()> agreed) { agree = std::move(agreed); };
    channel.notify = [&](const std::string&) { ++notices; };
    channel.methods({"sdkPay", "6", "3", "60金币", "s1", "1", "1007", "名", "9", "50", "a&b"});
    channel.poll();
    EXPECT_THAT(urls_, IsEmpty());

    // No connection, a body that is no JSON, and a plain refusal: each gives a notice and no
    // payment event.
    for (const HttpResponse& failure : {HttpResponse{0, ""}, {200, "<html>"}, {200, R"({"action":"#fail#"})"}}) {
        agree();
        reply_(failure);
        channel.poll();
    }
    EXPECT_EQ(notices, 3);
    EXPECT_THAT(events_, IsEmpty());

    agree();
    reply_({200, R"({"action":"#success#"})"});
    channel.poll();
    // The serial is escaped in the URL but reported back as it was given.
    EXPECT_EQ(urls_.back(), "http://host/pay/standIn?playerId=1007&rechargeId=3&serial=a%26b");
    EXPECT_THAT(events_, ElementsAre(Pair("支付成功", "desktop$a&b")));
}

TEST_F(Channel, EachShareKeepsItsScreenshotAndFailsWithoutOne) {
    DesktopChannel& channel = open("two");
    std::vector<int> results;
    channel.registerShareResultHandler([&](int result) { results.push_back(result); });
    channel.shareToWX();
    for (const char* picture : {"first", "second"}) {
        writeFileAtomically(home_.path() + "/screenshot.JPG", picture);
        channel.shareToWX();
    }
    channel.poll();
    // The first share finds no screenshot and gives 1. It also uses up no number, so the next
    // picture is 0001.
    EXPECT_THAT(results, ElementsAre(1, 0, 0));
    // The screenshot was overwritten before the poll, so the picture must have been copied at the
    // share itself.
    EXPECT_EQ(readFile(home_.path() + "/shared/0001.jpg"), "first");
    EXPECT_EQ(readFile(home_.path() + "/shared/0002.jpg"), "second");
}

// As the preferences do: a kill while a picture is written leaves its draft, which goes when the next run opens.
TEST_F(Channel, DraftsOfSharedPicturesThatAKillLeftGoAtTheNextOpen) {
    // Yields the id of a process that has ended. It is waited for because an unreaped child still
    // holds its id, and _exit keeps the child from running the test program's own exit handlers.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string shared = home_.path() + "/shared/";
    // A draft carries its writer's process id. The parent process is still running, so its draft
    // has to stay.
    const std::string left = fmt::format("0002.jpg.{}.new", gone),
                      beingWritten = fmt::format("0003.jpg.{}.new", getppid());
    for (const std::string& file : {std::string("0001.jpg"), left, beingWritten})
        writeFileAtomically(shared + file, "picture");

    open("two");
    EXPECT_THAT(listFiles(shared), ElementsAre("0001.jpg", beingWritten));
    writeFileAtomically(home_.path() + "/screenshot.JPG", "next");
    channel_->shareToWX();
    // The draft of 0003 does not count as a picture: the next number follows 0001.
    EXPECT_EQ(readFile(shared + "0002.jpg"), "next");
}

}  // namespace
}  // namespace vesk
