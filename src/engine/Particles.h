// A source of small fading pictures: sparks, petals, smoke. They start anywhere within the node's box.
#pragma once

#include "engine/Backend.h"
#include "engine/Node.h"

namespace vesk {

struct Picture;

class Particles : public Node {
public:
    struct Settings {
        std::string picture;
        float rate = 0;  // a second
        int burst = 0;   // at the start
        float life = 1;
        float speed = 40;
        float angle = 90, spread = 360;  // degrees, anticlockwise from the right
        float spin = 0;                  // at most this many degrees a second
        Vec2 gravity;
        float startScale = 1, endScale = 1;
        Blend blend = Blend::Normal;
    };

    explicit Particles(Settings settings);

    void emit(int count);
    void setRate(float perSecond) { settings_.rate = perSecond; }
    std::string_view kind() const override { return "particles"; }

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, rotation, spin;
    };

    void advance(float seconds);
    void draw(Canvas& canvas, const Transform& toWorld, float opacity) override;

    Settings settings_;
    std::shared_ptr<Picture> picture_;
    std::vector<Particle> particles_;
    float owed_;
};

}  // namespace vesk
