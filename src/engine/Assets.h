// Finds assets by name, and caches pictures and rasterised text.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Backend.h"

namespace vesk {

// The borders of a nine-slice picture that keep their size, in art units.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct Picture {
    std::string name;  // without a file ending
    std::string path;
    Size units;
    std::optional<Insets> slices;
    std::shared_ptr<Texture> texture;  // decoded when first drawn
    bool undecodable = false;
};

// A name works with or without its file ending, and never reaches outside the asset folder.
class Assets {
public:
    Assets(std::string folder, Renderer& renderer);

    bool hasPicture(std::string_view name);
    std::shared_ptr<Picture> picture(std::string_view name);  // throws, naming it, when there is none
    // For what is only drawn: null when there is none, after the error that names it has been reported. A damaged
    // install then shows a blank in its place, and the rest of the screen still works.
    std::shared_ptr<Picture> pictureToShow(std::string_view name);
    const Texture* texture(Picture& picture);
    std::string soundPath(std::string_view name) const;  // likewise
    std::optional<std::string> findLayoutPath(std::string_view name) const;

    // Sprites keep what they show.
    void emptyPictureCache();
    // Lets go of the textures that no sprite shows, once they add up to more than a few screens' worth.
    void trimPictureCache();

    float advance(char32_t character);
    // Labels that show the same line share its texture.
    std::shared_ptr<Texture> text(const std::string& line, int pixelSize, int outline);

    const std::string& folder() const { return folder_; }

private:
    std::optional<std::string> find(std::string_view subfolder, std::string_view name, std::string_view ending) const;
    std::shared_ptr<Picture> findPicture(std::string_view name);

    std::string folder_;
    Renderer& renderer_;
    std::map<std::string, Insets, std::less<>> slices_;
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures_;  // null for a name known to be missing
    std::map<char32_t, float> advances_;
    std::map<std::string, std::weak_ptr<Texture>> texts_;
    std::size_t textsToSweepAt_ = 0;
};

// "ui/frame.png" gives "ui/frame". Every picture is baked to PNG, so a packed sheet's "fx_1.pvr.gz" is "fx_1" too.
std::string_view withoutFileEnding(std::string_view name);

}  // namespace vesk
