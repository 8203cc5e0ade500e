/*
 * Finds pictures, sounds and layouts by name in one folder, and caches pictures, rendered text and
 * character widths. A picture is looked up once and kept with its size, while its texture is
 * loaded when first asked for. File lookups go through `find`, which takes off a known ending and
 * refuses names that are empty, absolute or contain "..". Callers share ownership of pictures and
 * text, and the caches tell from that what is no longer in use.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <fstream>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Director.h"

namespace vesk {
namespace {

// A PNG file gives its width and height, big-endian, at bytes 16 and 20.
Size readPngSize(const std::string& path) {
    // Zeroed first, so that a missing or short file fails the check below.
    char header[24] = {};
    std::ifstream(path, std::ios::binary).read(header, sizeof header);
    const auto numberAt = [&header](int start) {
        float value = 0;
        // A plain char may be signed, and a byte above 127 would then count as negative. The bytes
        // 0, 0, 2, 128 give 2 * 256 + 128 = 640.
        for (int i = start; i < start + 4; ++i) value = value * 256 + static_cast<unsigned char>(header[i]);
        return value;
    };
    const Size size{numberAt(16), numberAt(20)};
    if (std::string_view(header + 1, 3) != "PNG" || size.width == 0 || size.height == 0) {
        throw Error("{} is not a PNG picture", path);
    }
    return size;
}

bool staysInside(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string_view withoutFileEnding(std::string_view name) {
    // At most one ending comes off. "hero.png" and "hero" thus share one cache entry.
    for (const std::string_view ending : {".png", ".pvr.gz", ".jpg", ".xml", ".mp3", ".ogg", ".wav"}) {
        if (name.ends_with(ending)) return name.substr(0, name.size() - ending.size());
    }
    return name;
}

Assets::Assets(std::string folder, Renderer& renderer) : folder_(std::move(folder)), renderer_(renderer) {
    for (const std::string& line : split_string(readFile(folder_ + "/art/slices.tsv").value_or(""), "\n")) {
        const auto cells = split_string(line, "\t");
        // Skips blank lines and rows whose second cell is no number, such as headings. In the rows
        // that remain, an inset that cannot be parsed counts as 0.
        if (cells.size() != 5 || !parseNumber(cells[1])) continue;
        const auto inset = [&cells](int i) { return static_cast<float>(parseNumber(cells[i]).value_or(0)); };
        slices_[cells[0]] = {inset(1), inset(2), inset(3), inset(4)};
    }
}

std::optional<std::string> Assets::find(std::string_view subfolder, std::string_view name,
                                        std::string_view ending) const {
    std::string path = fmt::format("{}/{}/{}{}", folder_, subfolder, withoutFileEnding(name), ending);
    if (!staysInside(name) || !fileExists(path)) return std::nullopt;
    return path;
}

std::shared_ptr<Picture> Assets::findPicture(std::string_view name) {
    name = withoutFileEnding(name);
    if (const auto cached = pictures_.find(name); cached != pictures_.end()) return cached->second;

    std::shared_ptr<Picture> picture;
    if (const auto path = find("art", name, ".png")) {
        // A file that is no PNG throws here, even when called from `hasPicture`, and leaves no
        // cache entry.
        picture = std::make_shared<Picture>(Picture{std::string(name), *path, readPngSize(*path)});
        if (const auto insets = slices_.find(name); insets != slices_.end()) picture->slices = insets->second;
    }
    // A miss is stored as null, so the disk is asked once per absent name. A file added later is
    // noticed only after `emptyPictureCache`.
    return pictures_[std::string(name)] = picture;
}

bool Assets::hasPicture(std::string_view name) {
    return findPicture(name) != nullptr;
}

std::shared_ptr<Picture> Assets::picture(std::string_view name) {
    if (auto found = findPicture(name)) return found;
    throw Error("there is no picture \"{}\"", name);
}

std::shared_ptr<Picture> Assets::pictureToShow(std::string_view name) {
    auto found = findPicture(name);
    if (!found) director().report(fmt::format("there is no picture \"{}\"", name));
    return found;
}

const Texture* Assets::texture(Picture& picture) {
    // The flag keeps a picture that failed to decode from being tried and logged again at each
    // call, which then returns null.
    if (!picture.texture && !picture.undecodable) {
        picture.texture = renderer_.loadTexture(picture.path);
        picture.undecodable = !picture.texture;
        if (picture.undecodable) log::error("picture \"{}\" cannot be decoded", picture.name);
    }
    return picture.texture.get();
}

std::string Assets::soundPath(std::string_view name) const {
    if (auto path = find("sound", name, ".ogg")) return *path;
    throw Error("there is no sound \"{}\"", name);
}

std::optional<std::string> Assets::findLayoutPath(std::string_view name) const {
    return find("layouts", name, ".xml");
}

void Assets::emptyPictureCache() {
    // Pictures still held elsewhere live on, but the next lookup makes a new object for the same
    // name.
    pictures_.clear();
}

void Assets::trimPictureCache() {
    constexpr float kIdlePixelsKept = 8e6;
    // A count of 1 means that only the cache holds the picture. The null of a missing one counts
    // 0, so it is never dereferenced and its entry stays.
    const auto isIdle = [](const auto& entry) { return entry.second.use_count() == 1 && entry.second->texture; };
    float idlePixels = 0;
    for (const auto& entry : pictures_) {
        if (isIdle(entry)) idlePixels += entry.second->units.width * entry.second->units.height;
    }
    // Idle pictures go all together or not at all: seven of 1024 by 1024 make 7.3 million pixels
    // and stay, while an eighth makes 8.4 million and clears them.
    if (idlePixels > kIdlePixelsKept) std::erase_if(pictures_, isIdle);
}

float Assets::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = renderer_.advance(character);
    return entry->second;
}

std::shared_ptr<Texture> Assets::text(const std::string& line, int pixelSize, int outline) {
    // Entries are weak, so expired ones pile up until a sweep. If 100 survive, the next comes at
    // 264 entries, which keeps sweeps rare as the cache grows.
    if (texts_.size() >= textsToSweepAt_) {
        std::erase_if(texts_, [](const auto& entry) { return entry.second.expired(); });
        textsToSweepAt_ = 2 * texts_.size() + 64;
    }
    // The two numbers come first, so a line that itself holds digits and spaces cannot collide
    // with another key.
    auto& cached = texts_[fmt::format("{} {} {}", pixelSize, outline, line)];
    auto texture = cached.lock();
    // The local pointer keeps the new texture alive; stored in the weak entry alone, it would
    // expire at once.
    if (!texture) cached = texture = renderer_.renderText(line, pixelSize, outline);
    return texture;
}

}  // namespace vesk
