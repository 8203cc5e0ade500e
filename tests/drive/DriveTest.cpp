/*
 * Plays small scenes through text commands and scenario helpers, then checks what came of it: the
 * JSON reply, the captions of tapped buttons, the requests sent or the time the clock moved. Most
 * scene tests build their nodes under one bare root, so names, texts and positions are known
 * exactly. The later tests need no scene: they read command lines into a settings struct, and the
 * last one starts the built program as a child process and checks how it ends.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/Error.h"
#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "drive/Commands.h"
#include "drive/Monkey.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "support/Scenario.h"

namespace vesk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// A scene of the test's own, so that these tests do not follow the game's screens.
class Drive : public Scenario {
protected:
    Drive() {
        // A frame runs between replaceScene and the first use of stage(), because stage()
        // dereferences the running scene.
        director().replaceScene(std::make_unique<Node>());
        frames(1);
        stage().setName("stage");
    }

    Node& stage() { return *director().runningScene(); }

    // The caption is what lands in tapped_, so two buttons of one name can still be told apart.
    // The handler holds its own copy of it, and so does not depend on the argument living on.
    Button& addButton(Node& parent, const std::string& name, const std::string& caption, Vec2 position) {
        Button& button = parent.add<Button>();
        button.setSize({40, 20}).setPosition(position).setName(name);
        return button.setText(caption).onTap([this, caption] { tapped_.push_back(caption); });
    }

    // Gives the error text of the reply, or an empty string when the command was carried out, so
    // comparing with "" means success.
    std::string refusal(std::string_view command) { return runCommand(*this, command)["error"].text(); }

    std::vector<std::string> tapped_;
};

TEST_F(Drive, TapsTheTopmostVisibleMatchThroughTheDispatcher) {
    addButton(stage(), "ok", "下", {50, 50});
    addButton(stage(), "ok", "上", {100, 50});
    addButton(stage(), "ok", "隐", {150, 50}).setVisible(false);
    // Three ways to aim: by name, where the later of the two visible buttons wins (上); by quoted
    // text (下); and by a point, which hits the button centred at 100,50 (上).
    for (const char* command : {"tap ok", "tap \"下\"", "tap 100 50"}) EXPECT_EQ(refusal(command), "");
    // The refusal lists what could have been tapped. The hidden button's text is left out, and the
    // name shared by the buttons appears once.
    EXPECT_THAT(refusal("tap \"隐\""), HasSubstr("controls: ok; texts: 下 | 上"));

    // This node takes touches ahead of the buttons, so the fourth tap adds no caption. A tap that
    // called the button's handler directly would still have been recorded.
    stage().add().setTouchHandler({.priority = -999});
    tap("ok");
    EXPECT_THAT(tapped_, ElementsAre("上", "下", "上"));
}

TEST_F(Drive, FindsARowAndItsOwnButton) {
    TableView& table = stage().add<TableView>(Size{200, 100});
    // Fifty rows of height 30 in a view 100 high: only about three fit, so row 7 must be scrolled
    // to before it can be tapped.
    table.setSource({[] { return 50; }, [](int) { return 30.f; },
                     [this](TableCell& cell, bool) {
                         // A cell may come back with the children of an earlier row; without this,
                         // old labels and buttons would pile up under the new ones.
                         cell.removeAllChildren();
                         cell.add<Label>(fmt::format("row {}", cell.index())).setPosition(50, 15);
                         // Row 8 has no button of its own, so tapBeside has to throw there and not
                         // press the one of a neighbouring row.
                         if (cell.index() != 8) addButton(cell, "sell", std::to_string(cell.index()), {150, 15});
                     }});
    EXPECT_FALSE(shows("row 7"));
    scrollTo("row 7");
    tapBeside("row 7", "sell");
    EXPECT_THAT(tapped_, ElementsAre("7"));
    EXPECT_THROW(tapBeside("row 8", "sell"), Error);
    // Rows count from 0, so 50 is one past the last.
    EXPECT_THROW(scrollTo("row 50"), Error);
}

TEST_F(Drive, DumpsWhatIsNewAndNeverAMaskedText) {
    stage().add<EditBox>().setMasked(true).setText("old").setSize({100, 20}).setPosition(60, 30).setName("password");
    tap("password");
    // Typing replaces the text: the box ends with "open sesame" and nothing of "old".
    EXPECT_EQ(refusal("type open sesame"), "");
    EXPECT_EQ(static_cast<EditBox*>(find("password").node)->text(), "open sesame");

    const Json first = runCommand(*this, "dump");
    EXPECT_EQ(first["scene"].text(), "stage");
    EXPECT_EQ(first["native"].at(0).dump(), R"(["getMetaData","pl"])");
    // The position is the centre of the box: 60 - 100/2 = 10 and 30 - 20/2 = 20 give the corner,
    // followed by the size. The typed text must not occur anywhere in the dump.
    EXPECT_THAT(first.dump(), AllOf(HasSubstr(R"("rect":[10,20,100,20])"), Not(HasSubstr("sesame"))));
    // Calls to the native side are reported once: the first dump hands them over, the second has
    // none left.
    EXPECT_EQ(runCommand(*this, "dump")["native"].size(), 0u);
}

TEST_F(Drive, DumpsTheColourOfEveryText) {
    stage().add<Label>("维护", 12).setColor({255, 128, 0}).setPosition(60, 30);
    stage().add<Sprite>("theme/plaque").setPosition(60, 80);
    const Json nodes = runCommand(*this, "dump")["nodes"];
    ASSERT_EQ(nodes.size(), 3u);  // the stage, the label and the sprite
    EXPECT_EQ(nodes.at(1)["color"].dump(), "[255,128,0]");
    EXPECT_FALSE(nodes.at(2)["color"].present());
    EXPECT_EQ(find("维护").color, (Color{255, 128, 0}));
}

TEST_F(Drive, RefusesBadCommandsAndGoesOn) {
    // Covers an unknown verb, missing and malformed numbers, values out of range, missing targets
    // and a path that cannot be written. Each must give an error text and not throw out of
    // runCommand.
    for (const char* command :
         {"fly", "wait", "wait -1", "wait 1e99", "frames x", "tap", "drag 1 2 3", "type x", "native", "native share",
          "native share yes", "native update 0.5", "shot", "shot /proc/no/such.png", "settle 5"}) {
        EXPECT_NE(refusal(command), "") << command;
    }
    const std::int64_t before = clock().nowMs();
    EXPECT_EQ(runCommand(*this, "wait 2").dump(), R"({"ok":true})");
    EXPECT_EQ(clock().nowMs() - before, 2000);
}

TEST_F(Drive, AHeldReplyComesAfterLaterOnes) {
    std::vector<int> statuses;
    transport().answer("/slow", {503, ""});
    transport().hold("/slow");
    for (const char* url : {"http://host/slow;?a=1", "http://host/unknown"}) {
        transport().get(url, [&](const HttpResponse& response) { statuses.push_back(response.status); });
    }
    // The second of waiting lets the unheld request get its 404 while /slow is still held back;
    // only after the release do the next frames bring the 503.
    wait(1);
    transport().release("/slow");
    frames(2);
    EXPECT_THAT(statuses, ElementsAre(404, 503));
}

TEST_F(Drive, SettlesWhenAllThatEndsHasEndedAndNamesWhatDoesNot) {
    Node& panel = stage().add().setName("panel");
    Node& pulsing = stage().add().setName("pulsing");
    panel.run(act::moveBy(0.5, {0, 10}));
    // Every 0.2 seconds the loop starts a 0.3 second fade on another node. The fade begun at 0.4
    // would last until 0.7, so settling at 0.5 shows that actions started by an endless one are
    // not waited for either.
    stage().add().setName("spinner").run(
        act::forever(act::sequence({act::delay(0.2), act::call([&pulsing] { pulsing.run(act::fadeOut(0.3)); })})));
    stage().add().setName("toast").run(act::sequence({act::delay(30), act::remove()}).passing());
    stage().every(0.5, [] {});
    transport().hold("/slow");
    bool answered = false;
    for (const char* url : {"http://host/slow;?a=1", "http://host/unknown"}) {
        transport().get(url, [&answered](const HttpResponse&) { answered = true; });
    }
    const std::int64_t before = clock().nowMs();
    EXPECT_EQ(refusal("settle"), "");
    // Only the panel's half second move is waited for. The loop, the passing toast, the repeating
    // timer and the held request do not delay settling.
    EXPECT_EQ(clock().nowMs() - before, 500);
    EXPECT_TRUE(answered);

    panel.after(60, [] {});
    // Unlike the fades of the spinner, this turn is started by a sequence that ends, so it counts
    // and is named when the limit of 10 seconds is reached.
    panel.run(act::sequence({act::delay(0.2), act::call([&panel] { panel.run(act::rotateBy(30, 90)); })}));
    EXPECT_THAT(refusal("settle"), HasSubstr("still running after 10 seconds: a timer of panel in stage, an action "
                                             "of panel in stage in scene \"stage\""));
    // Stopping the actions leaves the 60 second timer in place, so the next refusal names it
    // again, now beside the request.
    panel.stopAllActions();
    transport().tamper = [](const RequestUrl&, HttpResponse&) { return 1000; };  // polls
    transport().get("http://host/late", {});
    EXPECT_THAT(refusal("settle"), HasSubstr("10 seconds: a timer of panel in stage, a request for /late in"));
}

TEST_F(Drive, TheMonkeyReportsErrorsAndDeadEnds) {
    addButton(stage(), "trap", "", {100, 100}).onTap([] { throw Error("sprung"); });
    const MonkeyReport report = playAtRandom(*this, 402, false);
    // The handler's error is expected twice: here behind the name of the button, and in the
    // scenario's list of errors.
    EXPECT_THAT(report.problems, ElementsAre(HasSubstr("trap: sprung"), HasSubstr("a dead end")));
    EXPECT_THAT(takeErrors(), Contains("sprung"));
}

// The native side as a script outside the process plays it: by commands alone.
class NativeCommands : public Scenario {
protected:
    void command(std::string_view line) {
        // In a helper, ASSERT_EQ leaves only the helper: the test goes on after a failure, with
        // the command named in the message.
        ASSERT_EQ(runCommand(*this, line).dump(), R"({"ok":true})") << line;
        wait(0.4);
    }
};

TEST_F(NativeCommands, DeliverAShareResult) {
    logIn();
    // Drops the requests of logging in, so that the lists below hold only what the share results
    // cause.
    transport().forgetRequests();
    command("native share 1");
    EXPECT_EQ(textOf("txt"), "很遗憾，你分享失败了");
    tap("确认");
    EXPECT_THAT(transport().urls(), testing::IsEmpty());

    command("native share 0");
    EXPECT_EQ(textOf("txt"), "恭喜你，分享成功");
    EXPECT_THAT(transport().urls(), ElementsAre(testing::EndsWith("?&key=38001")));
}

TEST_F(NativeCommands, SetWhatTheUpdateCheckAnswersAndFinishTheUpdate) {
    frames(3);
    command("tap btn");
    preferences().set("current-version-code", "1.2.9");
    transport().answer("/version/size1.2.10", {200, R"({"key":1006,"data":{"size":"3.5M"}})"});

    command("native update 1");
    command("tap goingame");
    // The size in the tips, 3.5M, is the one from the answer set above.
    EXPECT_THAT(channel().commands("showUpdateTips"),
                ElementsAre(ScriptedChannel::Command{"showUpdateTips", "3.5M", "1"}));
    command("native update 0");
    command("native updated");
    EXPECT_EQ(textOf("desc"), "更新结束，请重启游戏");
    EXPECT_EQ(scene(), scene::kLogin);
}

TEST(Settings, RefusesABadValueWithOneLine) {
    // For the gallery, a part must lie between 1 and the number of parts, and both numbers must be
    // there with nothing after them. Every case ends with code 2 and exactly one line on standard
    // error.
    const std::vector<std::vector<const char*>> cases = {
        {"--size", "640"},
        {"--size", "0x960"},
        {"--account-service", "file:///x"},
        {"--user", " "},
        {"--time", "-1"},
        {"monkey", "many"},
        {"gallery"},
        {"--unknown"},
        {"gallery", "d", "--part", "0/4"},
        {"gallery", "d", "--part", "5/4"},
        {"gallery", "d", "--part", "2"},
        {"gallery", "d", "--part", "1/4x"},
    };
    // Takes each case by copy, since the program's name has to be put in front as argv[0];
    // arguments[1] is then the first word of the case.
    for (std::vector<const char*> arguments : cases) {
        arguments.insert(arguments.begin(), "vesk-drive");
        DriveSettings settings;
        testing::internal::CaptureStderr();
        EXPECT_EQ(readCommandLine(static_cast<int>(arguments.size()), arguments.data(), settings), 2) << arguments[1];
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << arguments[1];
    }
}

TEST(Settings, ALaterOptionWinsAlsoAfterACommand) {
    const char* arguments[] = {"vesk-drive",        "--account-service", "http://a", "monkey", "9",
                               "--account-service", "https://b/",        "--size",   "480x800"};
    DriveSettings settings;
    // No value means that the program may go on, whereas a refused line gives an exit code. The
    // trailing slash of the later address is dropped.
    EXPECT_EQ(readCommandLine(std::size(arguments), arguments, settings), std::nullopt);
    EXPECT_EQ(settings.accountService, "https://b");
    EXPECT_EQ(std::tuple(settings.width, settings.height, settings.monkeySteps), std::tuple(480, 800, 9));
}

TEST(Settings, TheGalleryTakesAShareOfItsPictures) {
    const char* arguments[] = {"vesk-drive", "gallery", "shots", "--part", "3/4"};
    DriveSettings settings;
    EXPECT_EQ(readCommandLine(std::size(arguments), arguments, settings), std::nullopt);
    EXPECT_EQ(std::tuple(settings.galleryPart, settings.galleryParts), std::tuple(3, 4));
}

// A script that stops reading the program's output must not end it without a word.
TEST(Programs, OutliveAReaderOfTheirOutputThatWentAway) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vesk-drive";
    const TemporaryFolder folder;
    const std::string commands = folder.path() + "/commands";
    writeFileAtomically(commands, "dump\nwait 1\ndump\n");
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    // Closed before the fork, so the child does not inherit a reading end. If it did, the pipe
    // would still have a reader and its writes would not fail.
    close(output[0]);  // the reader is gone before the first line
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const int input = open(commands.c_str(), O_RDONLY);
        dup2(input, STDIN_FILENO);
        // Output and errors both go to the broken pipe. Writing there raises SIGPIPE, which by
        // default ends the process, so the program has to deal with it to reach the end of its
        // commands.
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffered output copied
        // from the test process, and 127 makes the check of the exit status fail.
        _exit(127);
    }
    close(output[1]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace vesk
