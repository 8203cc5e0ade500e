/*
 * Reads layouts from XML into trees of elements and works the theme and the includes into them, so
 * that LayoutBuilder meets neither styles nor includes. get() reads the theme first, then the
 * file, resolves the tree from the root down and keeps the result under the layout's name. Text
 * given to define() goes before a file of the same name. The theme also supplies the named colours
 * and the words for wrapping, and is read when one of them or a layout is first asked for.
 */
#include "engine/LayoutLibrary.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/Assets.h"

namespace vesk {
namespace {

// Counts includes within includes. A file that includes itself would otherwise never end; here the
// ninth level throws.
constexpr int kDeepestInclude = 8;

Element toElement(const pugi::xml_node& node) {
    Element element{node.name()};
    for (const auto& attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
    for (const auto& child : node.children()) {
        // Text and comments between the elements are dropped.
        if (child.type() == pugi::node_element) element.children.push_back(toElement(child));
    }
    return element;
}

// Replaces plain text in the values of attributes, at any depth. The names of attributes and the
// kinds of elements stay as they are.
void substitute(Element& element, const std::string& hole, const std::string& value) {
    for (auto& [name, text] : element.attributes) text = replaceAll(text, hole, value);
    for (Element& child : element.children) substitute(child, hole, value);
}

}  // namespace

const std::string* Element::find(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string Element::text(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    // An attribute that is present but empty gives "", not the fallback.
    return value ? *value : std::string(fallback);
}

bool LayoutLibrary::has(std::string_view name) const {
    name = withoutFileEnding(name);
    return layouts_.contains(name) || defined_.contains(name) || assets_.findLayoutPath(name);
}

void LayoutLibrary::define(std::string name, std::string xml) {
    // Drops the finished tree, so the next get() reads the new text. A reference that get() gave
    // for this name is no longer valid after this.
    layouts_.erase(name);
    if (name == "theme") themeRead_ = false;
    defined_[std::move(name)] = std::move(xml);
}

Element LayoutLibrary::read(std::string_view name) const {
    std::optional<std::string> xml;
    if (const auto defined = defined_.find(name); defined != defined_.end()) {
        xml = defined->second;
    } else if (const auto path = assets_.findLayoutPath(name)) {
        xml = readFile(*path);
    }
    if (!xml) throw Error("there is no layout \"{}\"", name);

    pugi::xml_document document;
    if (const auto result = document.load_string(xml->c_str()); !result) {
        const auto line = std::count(xml->begin(), xml->begin() + std::min(result.offset, std::ssize(*xml)), '\n') + 1;
        throw Error("layout \"{}\", line {}: {}", name, line, result.description());
    }
    return toElement(document.document_element());
}

void LayoutLibrary::readTheme() {
    // The flag is set even when there is no theme, so it is looked for once and not again until
    // define() brings one.
    if (std::exchange(themeRead_, true) || !has("theme")) return;
    // The words are appended below, so without this a second reading would double them.
    wrapWords_ = {};
    for (Element& entry : read("theme").children) {
        const std::string name = entry.text("name");
        // Without this, an element that takes the style would also take its name.
        entry.attributes.erase("name");
        if (entry.kind == "color") {
            colors_[name] = entry.text("value");
        } else if (entry.kind == "words") {
            const auto add = [&](std::string_view attribute, WrapWord::Kind kind) {
                for (const std::string& word : split_string(entry.text(attribute), " \n\t")) {
                    if (std::u32string text = decodeUtf8(word); !text.empty()) {
                        // Taken before the text is moved away on the next line, as it is the key
                        // under which the word is stored.
                        const char32_t first = text.front();
                        wrapWords_[first].push_back({std::move(text), kind});
                    }
                }
            };
            add("whole", WrapWord::Kind::Whole);
            add("trailing", WrapWord::Kind::Trailing);
            add("counting", WrapWord::Kind::Counting);
        } else {
            // A base style has to stand earlier in the theme, or applyStyle() doesn't find it. The
            // bases are folded in now, so a stored style is complete.
            for (const std::string& base : split_string(entry.text("style"), " ")) applyStyle(entry, base);
            styles_[name] = std::move(entry);
        }
    }
}

const WrapWords& LayoutLibrary::wrapWords() {
    readTheme();
    return wrapWords_;
}

void LayoutLibrary::applyStyle(Element& element, std::string_view style) const {
    const auto found = styles_.find(style);
    if (found == styles_.end()) throw Error("the theme has no style \"{}\"", style);
    // insert() skips names that are already there, so whatever is applied first wins: an element
    // with font="12" keeps it against a style's font="10".
    element.attributes.insert(found->second.attributes.begin(), found->second.attributes.end());
}

// The included file's root becomes a plain node. The attributes that it lists in `params` fill its $holes; the others
// are set on that node, and the include's own children are added to it.
Element LayoutLibrary::included(const Element& include, int depth) {
    if (depth > kDeepestInclude) throw Error("\"{}\" includes itself", include.text("layout"));
    // read() gives a fresh tree with its holes still open, so filling them here changes no other
    // use of the file. Its styles are applied later, by resolve().
    Element root = read(withoutFileEnding(include.text("layout")));
    Element::Attributes given = include.attributes;
    given.erase("layout");
    auto params = split_string(root.text("params"), " ");
    // The longer names go first, so that $title does not fill the start of $titleName.
    std::ranges::stable_sort(params, std::greater(),
                             [](const std::string& param) { return std::min(param.find('='), param.size()); });
    for (const std::string& param : params) {
        // "title=OK" splits into the name "title" and the default "OK". Without an equals sign the
        // position is the text's length, which makes the whole text the name and the default
        // empty.
        const std::size_t equals = std::min(param.find('='), param.size());
        const std::string name = param.substr(0, equals);
        substitute(root, "$" + name, include.text(name, param.substr(std::min(equals + 1, param.size()))));
        given.erase(name);
    }
    root.attributes.erase("params");
    // merge() adds only what the include hasn't set, so the include's attributes win over those of
    // the file's root.
    given.merge(root.attributes);
    // Added after the holes are filled, so a $name in the include's own children isn't touched by
    // this file's params.
    root.children.insert(root.children.end(), include.children.begin(), include.children.end());
    return {"node", std::move(given), std::move(root.children)};
}

void LayoutLibrary::resolve(Element& element, int depth) {
    // Done first, so that the styles below see the resulting node. Only an include raises the
    // depth, and siblings don't add to each other's count.
    if (element.kind == "include") element = included(element, ++depth);
    // The element's own attributes hold, then its styles from the last to the first, then the style of its kind.
    const auto styles = split_string(element.text("style"), " ");
    for (auto style = styles.rbegin(); style != styles.rend(); ++style) applyStyle(element, *style);
    if (styles_.contains(element.kind)) applyStyle(element, element.kind);
    // Removed last, since a style built on another brings its own `style` attribute along, and the
    // builder would refuse it as unknown.
    element.attributes.erase("style");
    for (Element& child : element.children) resolve(child, depth);
}

const Element& LayoutLibrary::get(std::string_view name) {
    name = withoutFileEnding(name);
    if (const auto cached = layouts_.find(name); cached != layouts_.end()) return cached->second;

    readTheme();
    Element root = read(name);
    try {
        // A file that is meant to be included shows its defaults when it is read by itself.
        if (root.find("params")) root = {"include", {{"layout", std::string(name)}}};
        resolve(root, 0);
    } catch (const Error& error) {
        throw Error("layout \"{}\": {}", name, error.what());
    }
    // Stored only once everything has worked, so a layout that failed is read again at the next
    // call.
    return layouts_[std::string(name)] = std::move(root);
}

Color LayoutLibrary::color(std::string_view text) {
    readTheme();
    // A name is looked up once, so the theme's value has to be a # colour and not another name.
    if (const auto named = colors_.find(text); named != colors_.end()) text = named->second;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Six or eight hex digits after the #. Stopping before the end means that some character was
    // no digit.
    const bool wellFormed = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                            std::from_chars(text.data() + 1, end, value, 16).ptr == end;
    if (!wellFormed) throw Error("\"{}\" is no colour", text);
    // Six digits get a full last byte: "#FF8000" becomes FF8000FF, which the shifts below split
    // into 255, 128, 0 and 255.
    if (text.size() == 7) value = value << 8 | 0xFF;
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace vesk
