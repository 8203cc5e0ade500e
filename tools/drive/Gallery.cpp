/*
 * Takes a picture for each chosen gallery entry and can put those pictures together on one sheet.
 * save() picks the entries by prefix and part and passes each to open(), which runs it on a Driver
 * of its own and collects what went wrong as text. The shot is taken in the callback that save()
 * hands over, while that driver still lives. Only the PNG files link the pictures to the sheet:
 * saveSheet() loads them back from the paths they were saved under, so it has to run after the
 * loop.
 */
#include "drive/Gallery.h"

#include <filesystem>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "platform/SdlRenderer.h"

namespace vesk::gallery {
namespace {

std::string pathOf(const std::string& name, const DriveSettings& settings) {
    return fmt::format("{}/{}.png", settings.galleryFolder, name);
}

// An entry's choices, such as a server that is not open, must not reach the next one.
std::string freshHome(const std::string& home, const std::string& entryName) {
    const std::filesystem::path folder = std::filesystem::path(home) / "gallery-homes" / entryName;
    std::error_code failure;
    // Removing a folder that does not exist is no error, so a first run passes. The new one is
    // made only if the removal worked, so `failure` keeps the first problem.
    std::filesystem::remove_all(folder, failure);
    if (!failure) std::filesystem::create_directories(folder, failure);
    if (failure) throw Error("cannot make the home folder {}: {}", folder.string(), failure.message());
    return folder.string();
}

void drawAt(Renderer& renderer, const std::shared_ptr<Texture>& texture, Vec2 topLeft, float scale) {
    if (!texture) return;
    const Size size = texture->pixelSize();
    std::vector<Vertex> quad;
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        quad.push_back({topLeft + Vec2{uv.x * size.width, uv.y * size.height} * scale, kWhite, uv});
    }
    renderer.drawQuads(texture.get(), quad, Blend::Normal);
}

void saveSheet(const std::vector<std::string>& names, const DriveSettings& settings) {
    constexpr std::size_t kAcross = 4;
    constexpr float kWidestPicture = 480, kTallestSheet = 8192, kGap = 8, kCaptionHeight = 24;
    constexpr int kCaptionSize = 17;

    // This driver never launches its client: renderer() alone gives the picture size that the
    // settings lead to.
    const Size shape = Driver({.settings = settings}).renderer().outputSize();
    const float rows = static_cast<float>((names.size() + kAcross - 1) / kAcross);
    // The tighter limit wins. For pictures of 640 by 960 the width allows 480 / 640 = 0.75, but 20
    // rows allow only (409.6 - 24) / 960, about 0.40.
    const float scale = std::min(kWidestPicture / shape.width, (kTallestSheet / rows - kCaptionHeight) / shape.height);
    const Size cell{std::floor(shape.width * scale) + kGap, std::floor(shape.height * scale) + kCaptionHeight};
    const Size whole{cell.width * static_cast<float>(std::min(names.size(), kAcross)), cell.height * rows};

    SdlRenderer sheet(whole, assetFolder());
    sheet.beginFrame();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Vec2 corner{cell.width * static_cast<float>(i % kAcross), cell.height * static_cast<float>(i / kAcross)};
        drawAt(sheet, sheet.renderText(names[i], kCaptionSize, 0), corner + Vec2{kGap, 2}, 1);
        drawAt(sheet, sheet.loadTexture(pathOf(names[i], settings)), corner + Vec2{kGap / 2, kCaptionHeight}, scale);
    }
    sheet.saveImage(settings.sheetFile, {0, 0, whole.width, whole.height}, 1);
}

}  // namespace

std::vector<std::string> open(const Entry& entry, DriveSettings settings, const std::function<void(Driver&)>& then) {
    if (entry.start == Start::Home) settings.user = "veteran";
    if (!settings.home.empty()) settings.home = freshHome(settings.home, entry.name);
    Driver driver({.settings = settings});
    const auto attempt = [&driver](const auto& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            // Joins the errors that the client reported, so the caller gets one list in the order
            // they came.
            driver.errors().push_back(failure.what());
        }
    };
    attempt([&] {
        if (entry.start == Start::Home) driver.logIn();
        entry.show(driver);
    });
    // A picture is taken even after a failure, since it usually tells why.
    if (then) attempt([&] { then(driver); });
    return driver.errors();
}

void tapInTurn(Driver& driver, const std::vector<std::string>& controls, double seconds) {
    for (const std::string& control : controls) {
        driver.tap(control);
        driver.wait(seconds);
    }
}

bool save(const Entries& entries, const DriveSettings& settings) {
    std::vector<std::string> names, saved;
    bool flawless = true;
    int index = 0;
    for (const Entry& entry : entries) {
        if (!entry.name.starts_with(settings.galleryPrefix)) continue;
        // Equal names would share one file. Entries outside this part are compared too, so a clash
        // between two parts is noticed.
        if (std::ranges::count(names, entry.name) > 0) throw Error("two pictures are named \"{}\"", entry.name);
        names.push_back(entry.name);
        // Only entries with the prefix are counted, and parts are numbered from 1: with 3 parts,
        // part 2 takes indices 1, 4 and 7.
        if (index++ % settings.galleryParts != settings.galleryPart - 1) continue;
        saved.push_back(entry.name);

        const std::vector<std::string> problems =
            open(entry, settings, [&](Driver& driver) { driver.shot(pathOf(entry.name, settings)); });
        flawless = flawless && problems.empty();
        const std::string verdict = problems.empty() ? "" : " FAILED: " + join(problems, "; ");
        fmt::print("{}{}\n", pathOf(entry.name, settings), verdict);
        // Puts the line out before the next entry starts, even when the output is buffered.
        std::fflush(stdout);
    }
    if (names.empty()) throw Error("no picture's name begins with \"{}\"", settings.galleryPrefix);
    if (!settings.sheetFile.empty()) saveSheet(saved, settings);
    return flawless;
}

}  // namespace vesk::gallery
