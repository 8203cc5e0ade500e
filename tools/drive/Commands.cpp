/*
 * Runs one line of text as a command on the driver and answers with JSON. The line is split into a
 * command word and the rest, the helpers turn the rest into numbers or refuse it with the expected
 * usage, and the driver does the work. Refusals and failures of the driver travel as exceptions up
 * to `runCommand`, which makes them an answer, so a bad line does not end the session.
 */
#include "drive/Commands.h"

#include "base/Error.h"
#include "base/Text.h"
#include "drive/Driver.h"
#include "drive/ScriptedChannel.h"

namespace vesk {
namespace {

// Small enough that the casts to int cannot overflow and that a float still holds each whole
// number exactly.
constexpr double kLargestNumber = 1e7;

// The first word, and the rest without the blanks before it.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    // Without a blank the search gives `npos`, so the minimum takes the whole text as the word and
    // leaves the rest empty.
    const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), trim(text.substr(end))};
}

// Nothing unless the text is exactly that many numbers.
std::optional<std::vector<float>> readNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : split_string(text, " \t")) {
        const auto number = parseNumber(word);
        if (!number || std::abs(*number) > kLargestNumber) return std::nullopt;
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

[[noreturn]] void refuse(std::string_view usage) {
    throw Error("expected: {}", usage);
}

float readAmount(std::string_view text, std::string_view usage) {
    const auto numbers = readNumbers(text, 1);
    if (!numbers || numbers->front() < 0) refuse(usage);
    return numbers->front();
}

int readWhole(std::string_view text, std::string_view usage) {
    const auto numbers = readNumbers(text, 1);
    // Negative numbers pass here, unlike in `readAmount`: -1 is accepted and 1.5 refused.
    if (!numbers || numbers->front() != std::floor(numbers->front())) refuse(usage);
    return static_cast<int>(numbers->front());
}

// The native side: a share's outcome, what the update check answers, the end of an update, or an SDK event.
void playNative(Driver& driver, std::string_view rest) {
    const auto [code, message] = splitWord(rest);
    if (code.empty()) refuse("native CODE MESSAGE, native share RESULT, native update ANSWER or native updated");
    driver.client();
    ScriptedChannel& channel = driver.channel();
    if (code == "share") {
        channel.reportShare(readWhole(message, "native share RESULT"));
    } else if (code == "update") {
        channel.updateNeeded = readWhole(message, "native update ANSWER");
    } else if (code == "updated" && message.empty()) {
        channel.finishUpdate();
    } else {
        // Any other code goes on as an SDK event, and so does "updated" with a message after it.
        // This returns before the frame below.
        return driver.native(std::string(code), std::string(message));
    }
    driver.frames(1);
}

void tap(Driver& driver, std::string_view target) {
    if (target.empty()) refuse("tap NAME, tap \"TEXT\" or tap X Y");
    // A single quote mark is no quoted text: it would be its own end, and the length minus 2 would
    // wrap round.
    if (target.size() > 1 && target.starts_with('"') && target.ends_with('"')) {
        driver.tapText(target.substr(1, target.size() - 2));
    } else if (const auto point = readNumbers(target, 2)) {
        driver.tap(Vec2{point->at(0), point->at(1)});
    } else {
        driver.tap(target);
    }
}

Json perform(Driver& driver, std::string_view command, std::string_view rest) {
    if (command == "dump") return driver.dump();

    if (command == "wait") {
        driver.wait(readAmount(rest, "wait SECONDS"));
    } else if (command == "settle") {
        if (!rest.empty()) refuse("settle");
        driver.settle();
    } else if (command == "frames") {
        // A fraction is cut off: 2.7 runs 2 frames.
        driver.frames(static_cast<int>(readAmount(rest, "frames N")));
    } else if (command == "tap") {
        tap(driver, rest);
    } else if (command == "drag") {
        const auto ends = readNumbers(rest, 4);
        if (!ends) refuse("drag X1 Y1 X2 Y2");
        driver.drag({ends->at(0), ends->at(1)}, {ends->at(2), ends->at(3)});
    } else if (command == "type") {
        // The text has lost the blanks round it when the line was split.
        driver.type(rest);
    } else if (command == "native") {
        playNative(driver, rest);
    } else if (command == "shot") {
        if (rest.empty()) refuse("shot FILE");
        driver.shot(std::string(rest));
    } else if (command == "login") {
        driver.logIn();
    } else {
        throw Error("there is no command \"{}\"", command);
    }
    // Commands with nothing to tell give an empty object, to which `runCommand` adds its "ok".
    return Json::object();
}

}  // namespace

Json runCommand(Driver& driver, std::string_view line) {
    try {
        const auto [command, rest] = splitWord(trim(line));
        Json answer = perform(driver, command, rest);
        // Put in front, so that the outcome leads even a long dump.
        answer.editMembers().insert(answer.editMembers().begin(), {"ok", true});
        return answer;
    } catch (const std::exception& failure) {
        // The message may quote bytes of the command, so it is made valid UTF-8 before it goes
        // into JSON.
        return Json::object({{"ok", false}, {"error", validUtf8(failure.what())}});
    }
}

}  // namespace vesk
