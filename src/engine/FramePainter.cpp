#include "engine/FramePainter.h"

#include <algorithm>
#include <bit>

namespace vesk {
namespace {

// Past this many boxes the nearest are joined, since each box walks every quad and costs its own draws.
constexpr std::size_t kMostBoxes = 16;
// Boxes closer than this many pixels are joined.
constexpr float kNearness = 16;
// Past this share of the output, drawing everything is as quick.
constexpr float kMostDamagedShare = 0.5f;

class Hasher {
public:
    void add(std::uint64_t bits) {
        constexpr std::uint64_t kPrime = 0x100000001b3;
        value_ = (value_ ^ bits) * kPrime;
    }
    void add(float number) { add(std::uint64_t{std::bit_cast<std::uint32_t>(number)}); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

std::uint64_t hashOf(const DrawnQuad& quad) {
    Hasher hash;
    hash.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(quad.texture)));
    hash.add(quad.serial);
    hash.add(static_cast<std::uint64_t>(quad.blend));
    for (const float side : {quad.clip.x, quad.clip.y, quad.clip.width, quad.clip.height}) hash.add(side);
    for (const Vertex& corner : quad.corners) {
        hash.add(corner.position.x);
        hash.add(corner.position.y);
        hash.add(corner.uv.x);
        hash.add(corner.uv.y);
        hash.add(std::uint64_t{std::bit_cast<std::uint32_t>(corner.color)});
    }
    return hash.value();
}

float area(const Rect& box) {
    return box.width * box.height;
}

Rect unite(const Rect& one, const Rect& two) {
    const float left = std::min(one.x, two.x), top = std::min(one.y, two.y);
    return {left, top, std::max(one.right(), two.right()) - left, std::max(one.top(), two.top()) - top};
}

bool near(const Rect& one, const Rect& two) {
    const Rect grown{one.x - kNearness, one.y - kNearness, one.width + 2 * kNearness, one.height + 2 * kNearness};
    return !grown.intersection(two).empty();
}

// Adds a box, joining it with every box that it comes near, so that no two overlap.
void addBox(std::vector<Rect>& boxes, Rect box) {
    if (box.empty()) return;
    for (std::size_t index = 0; index < boxes.size();) {
        if (!near(boxes[index], box)) {
            ++index;
            continue;
        }
        box = unite(box, boxes[index]);
        boxes[index] = boxes.back();
        boxes.pop_back();
        index = 0;
    }
    boxes.push_back(box);
}

// Joins the two boxes whose union adds the least, until few enough are left.
void joinDownTo(std::vector<Rect>& boxes, std::size_t most) {
    while (boxes.size() > most) {
        std::size_t first = 0, second = 1;
        float leastGrowth = -1;
        for (std::size_t one = 0; one < boxes.size(); ++one) {
            for (std::size_t two = one + 1; two < boxes.size(); ++two) {
                const float growth = area(unite(boxes[one], boxes[two])) - area(boxes[one]) - area(boxes[two]);
                if (leastGrowth < 0 || growth < leastGrowth) {
                    leastGrowth = growth;
                    first = one;
                    second = two;
                }
            }
        }
        const Rect joined = unite(boxes[first], boxes[second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(first));
        addBox(boxes, joined);
    }
}

// Hands quads to the renderer in batches of one texture, blend and clip.
class Batcher {
public:
    Batcher(Renderer& renderer, std::vector<Vertex>& vertices) : renderer_(renderer), vertices_(vertices) {
        vertices_.clear();
    }
    ~Batcher() { flush(); }
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    void draw(const Texture* texture, Blend blend, const Rect& clip, const std::array<Vertex, 4>& corners) {
        if (clip != clip_ || !started_) {
            flush();
            renderer_.setClip(clip);
            clip_ = clip;
            started_ = true;
        }
        if (texture != texture_ || blend != blend_) flush();
        texture_ = texture;
        blend_ = blend;
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    }

private:
    void flush() {
        if (!vertices_.empty()) renderer_.drawQuads(texture_, vertices_, blend_);
        vertices_.clear();
    }

    Renderer& renderer_;
    std::vector<Vertex>& vertices_;
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::Normal;
    Rect clip_;
    bool started_ = false;
};

// Whether the quad alone paints every pixel of the box, so that what lay there before cannot show through.
bool hidesAll(const DrawnQuad& quad, const Rect& box) {
    const auto& [one, two, three, four] = quad.corners;
    const bool upright = one.position.y == two.position.y && three.position.y == four.position.y &&
                         one.position.x == four.position.x && two.position.x == three.position.x;
    const bool solid = quad.texture && quad.texture->isOpaque() && quad.blend == Blend::Normal &&
                       std::ranges::all_of(quad.corners, [](const Vertex& corner) { return corner.color.a == 255; });
    return upright && solid && boundsOf(quad.corners).intersection(box) == box && quad.clip.intersection(box) == box;
}

}  // namespace

Damage FramePainter::damageFrom(const std::vector<DrawnQuad>& quads, const Rect& outputPixels) {
    Damage damage;
    lastByHash_.clear();
    for (int index = 0; index < std::ssize(last_); ++index) lastByHash_.emplace_back(hashOf(last_[index]), index);
    std::ranges::sort(lastByHash_);
    lastMatched_.assign(last_.size(), false);

    int lastMatch = -1;
    for (const DrawnQuad& quad : quads) {
        // The first of the last frame's quads that is the same and not yet matched.
        int match = -1;
        const std::uint64_t hash = hashOf(quad);
        for (auto candidate = std::ranges::lower_bound(lastByHash_, std::pair{hash, 0});
             candidate != lastByHash_.end() && candidate->first == hash; ++candidate) {
            if (!lastMatched_[candidate->second] && last_[candidate->second] == quad) {
                match = candidate->second;
                break;
            }
        }
        if (match < 0) {
            addBox(damage.boxes, quad.bounds());
            continue;
        }
        // A quad that moved behind or in front of another can change pixels that neither frame's boxes hold.
        if (match < lastMatch) return {.everything = true};
        lastMatch = match;
        lastMatched_[match] = true;
    }
    for (std::size_t index = 0; index < last_.size(); ++index) {
        if (!lastMatched_[index]) addBox(damage.boxes, last_[index].bounds());
    }

    joinDownTo(damage.boxes, kMostBoxes);
    float damaged = 0;
    for (const Rect& box : damage.boxes) damaged += area(box.intersection(outputPixels));
    if (damaged > kMostDamagedShare * area(outputPixels)) return {.everything = true};
    return damage;
}

Damage FramePainter::paint(Renderer& renderer, const Rect& outputPixels) {
    const std::vector<DrawnQuad>& quads = next_;
    Damage damage = outputPixels == lastOutput_ ? damageFrom(quads, outputPixels) : Damage{.everything = true};
    // When one frame after another changes all over, the copy that kept frames need would only add to the cost.
    const bool busy = damage.everything && lastDrewEverything_;
    lastDrewEverything_ = damage.everything;
    lastOutput_ = outputPixels;

    if (busy) {
        renderer.beginFrame();
        drawAll(renderer, quads);
    } else if (renderer.beginKeptFrame(!damage.everything)) {
        for (const Rect& box : damage.boxes) drawWithin(renderer, quads, box);
    } else {
        drawAll(renderer, quads);
        damage = {.everything = true};
    }
    std::swap(last_, next_);
    return damage;
}

void FramePainter::drawAll(Renderer& renderer, const std::vector<DrawnQuad>& quads) {
    Batcher batcher(renderer, batch_);
    for (const DrawnQuad& quad : quads) batcher.draw(quad.texture, quad.blend, quad.clip, quad.corners);
}

void FramePainter::drawWithin(Renderer& renderer, const std::vector<DrawnQuad>& quads, const Rect& box) {
    Batcher batcher(renderer, batch_);
    const auto clear = [&] {
        const auto corner = [](float x, float y) { return Vertex{{x, y}, kBlack, {}}; };
        batcher.draw(nullptr, Blend::Normal, box,
                     {corner(box.x, box.y), corner(box.right(), box.y), corner(box.right(), box.top()),
                      corner(box.x, box.top())});
    };
    bool first = true;
    for (const DrawnQuad& quad : quads) {
        const Rect clip = quad.clip.intersection(box);
        if (clip.empty() || quad.bounds().intersection(box).empty()) continue;
        // The first is mostly a backdrop, under which nothing of the last frame is left to clear.
        if (std::exchange(first, false) && !hidesAll(quad, box)) clear();
        batcher.draw(quad.texture, quad.blend, clip, quad.corners);
    }
    if (first) clear();
}

}  // namespace vesk
