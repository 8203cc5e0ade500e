/*
 * Moves and draws a cloud of short-lived pictures in the node's own coordinates. The constructor
 * hooks advance into the node's updates, where it ages and moves the living, drops the expired,
 * then emits what the rate has earned. Size and fade are worked out from age while drawing, so
 * neither is stored.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <numbers>

#include "base/Random.h"
#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Director.h"

namespace vesk {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kFadeInShare = 0.1f, kFadeOutShare = 0.4f;  // of a particle's life

}  // namespace

// picture_ is built from settings_, which must therefore stay declared before it. The burst starts
// as a debt in owed_, so the first update that finds the node shown emits it.
Particles::Particles(Settings settings)
    : settings_(std::move(settings)),
      picture_(director().assets().pictureToShow(settings_.picture)),
      owed_(settings_.burst) {
    setAnchor(anchor::kCentre);
    onUpdate([this](double seconds) { advance(static_cast<float>(seconds)); });
}

void Particles::emit(int count) {
    Random& random = director().effectsRandom();
    for (int i = 0; i < count; ++i) {
        // The spread lies half to each side: angle 90 with spread 60 gives 60 to 120 degrees.
        const float angle = (settings_.angle + settings_.spread * random.real(-0.5f, 0.5f)) * kRadiansPerDegree;
        particles_.push_back({
            .position = {random.real(0, size().width), random.real(0, size().height)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * (settings_.speed * random.real(0.5f, 1)),
            .age = 0,
            .life = settings_.life * random.real(0.7f, 1),
            .rotation = settings_.spin == 0 ? 0 : random.real(0, 360),
            .spin = settings_.spin * random.real(-1, 1),
        });
    }
}

// A hidden source stands still, so a timeline sets off a burst by showing it.
void Particles::advance(float seconds) {
    if (!isShown()) return;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + settings_.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // The fraction carries over to later frames: at 30 a second and 60 frames a second, one frame
    // owes 0.5 and emits nothing, and the next makes it 1.
    owed_ += settings_.rate * seconds;
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    emit(due);
}

void Particles::draw(Canvas& canvas, const Transform& toWorld, float opacity) {
    const Texture* texture = picture_ ? director().assets().texture(*picture_) : nullptr;
    if (!texture) return;
    const Size units = picture_->units;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float scale = kArtScale * mix(settings_.startScale, settings_.endScale, t);
        const float cos = std::cos(particle.rotation * kRadiansPerDegree) * scale;
        const float sin = std::sin(particle.rotation * kRadiansPerDegree) * scale;
        // The lowest of the three wins: at t 0.05 the fade is 0.5, in mid-life 1, and at 0.8 it is
        // back to 0.5.
        const float fade = std::min({t / kFadeInShare, (1 - t) / kFadeOutShare, 1.f});
        canvas.quad(texture, toWorld * Transform{cos, -sin, sin, cos, particle.position.x, particle.position.y},
                    {-units.width / 2, -units.height / 2, units.width, units.height}, Canvas::kWhole,
                    faded(color(), opacity * fade), settings_.blend);
    }
}

}  // namespace vesk
