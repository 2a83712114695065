/*
 * Emits, moves and draws particles that are kept in world space, so those in the air do not follow
 * the node. Each late update moves the old particles before it emits new ones, so a particle is
 * not moved in the update of its birth. Playing resets the clock and the count of particles owed,
 * while stopping only ends emission.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/View.h"
#include "engine/render/mesh/Geometry.h"
#include "engine/render/passes/Shading.h"
#include "engine/scene/timing/Time.h"

namespace engine {

void Describe(EnumBuilder<ParticleShape>& type) {
  using enum ParticleShape;
  type.Values<Disc, Square, Star>();
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  using T = ParticleSystem;
  type.Base<Renderer>();
  type.Fields<&T::playOnEnable, &T::unscaledTime, &T::burst, &T::rate, &T::duration, &T::area, &T::spread, &T::life,
              &T::speed, &T::size, &T::spin, &T::gravity, &T::drag, &T::shape, &T::colors, &T::fade, &T::grow>();
  type.Methods<&T::Play, &T::Stop>();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  playTime_ = 0;
  owed_ = burst;
}

Bounds ParticleSystem::LocalBounds() const { return {-area / 2.f, area / 2.f}; }

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds = Renderer::WorldBounds();
  for (const Particle& particle : particles_) {
    bounds = Union(bounds, {particle.position - Radius(particle), particle.position + Radius(particle)});
  }
  return bounds;
}

void ParticleSystem::Draw(const View& view) {
  Geometry shapes;
  for (const Particle& particle : particles_) AddShape(particle, view, shapes);
  if (!shapes.IsEmpty()) Shading::DrawFlat(view, shapes);
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  Stop();
  // Unlike a plain stop, this also removes those in the air.
  particles_.clear();
}

// Even the burst waits for this pass, since an effect is usually put in its place just after it is made.
void ParticleSystem::LateUpdate() {
  const float seconds = unscaledTime ? Time::RealDelta() : Time::Delta();
  Move(seconds);
  if (!playing_) return;
  playTime_ += seconds;
  owed_ += rate * seconds;
  // The fraction is carried over: at a rate of 30 and 0.05 seconds, 1.5 are owed, one is emitted
  // and 0.5 waits for the next update.
  const int due = FloorToInt(owed_);
  owed_ -= due;
  Emit(due);
  // Without a rate there is only the burst, so playing ends in the update that emits it.
  if (rate == 0 || (duration > 0 && playTime_ >= duration)) Stop();
}

float ParticleSystem::Pick(Vec2 range) {
  return Lerp(range.x, range.y, static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

// Taken from the y axis alone; the absolute value keeps a mirrored node from turning sizes
// negative.
float ParticleSystem::Scale() const { return std::abs(GetNode()->WorldScale().y); }

float ParticleSystem::Radius(const Particle& particle) const {
  return particle.size * grow.Evaluate(particle.Progress()) / 2;
}

void ParticleSystem::Emit(int count) {
  constexpr Vec2 kFullTurn(0, 360);
  constexpr Vec2 kEitherSide(-0.5f, 0.5f);
  // Without colours nothing is emitted, which also keeps the modulo below from dividing by zero.
  for (int i = 0; i < count && !colors.empty(); ++i) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap; otherwise
    // they would crowd around +y. A spread of 180 draws from -1 to 1, the whole sphere.
    const float tilt = std::acos(Pick({std::cos(spread * kDegreesToRadians), 1})) * kRadiansToDegrees;
    const Vec3 direction = GetNode()->WorldRotation() * FromEuler({tilt, Pick(kFullTurn), 0}) * Vec3(0, 1, 0);
    const Vec3 start = area * Vec3{Pick(kEitherSide), Pick(kEitherSide), Pick(kEitherSide)};
    particles_.push_back({.position = GetNode()->LocalToWorld(start),
                          .velocity = direction * Pick(speed) * Scale(),
                          .color = colors[random_() % colors.size()],
                          .size = Pick(size) * Scale(),
                          .angle = Pick(kFullTurn),
                          .spin = Pick(spin),
                          .life = Pick(life)});
  }
}

void ParticleSystem::Move(float seconds) {
  if (particles_.empty()) return;
  const Vec3 fall(0, -gravity * Scale() * seconds, 0);
  for (Particle& particle : particles_) {
    // Dividing lets drag slow a particle without turning it back, however long the frame: a drag
    // of 2 over 0.5 seconds halves the velocity.
    particle.velocity = (particle.velocity + fall) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  // A life of 0 counts as full progress, so such a particle goes at the next move.
  std::erase_if(particles_, [](const Particle& particle) { return particle.Progress() >= 1; });
}

void ParticleSystem::AddShape(const Particle& particle, const View& view, Geometry& shapes) const {
  constexpr float kStarWaist = 0.45f;
  // A disc is a polygon of ten corners; a star has the same ten, with the odd ones drawn in to
  // 0.45 of the radius.
  const uint32_t corners = shape == ParticleShape::Square ? 4 : 10;
  const Color color = particle.color * fade.Evaluate(particle.Progress()) * view.tint;
  const uint32_t center = shapes.AddVertex(particle.position, -view.Forward(), color);
  for (uint32_t i = 0; i < corners; ++i) {
    const float radius = Radius(particle) * (shape == ParticleShape::Star && i % 2 ? kStarWaist : 1);
    const float angle = particle.angle * kDegreesToRadians + 2 * kPi * i / corners;
    const Vec3 offset = view.rotation * Vec3(std::cos(angle), std::sin(angle), 0) * radius;
    shapes.AddVertex(particle.position + offset, -view.Forward(), color);
    // The rim directly follows the centre in the vertex list, and the modulo closes it: of ten
    // corners, 9 is joined to 0.
    shapes.indices.insert(shapes.indices.end(), {center, center + 1 + i, center + 1 + (i + 1) % corners});
  }
}

}  // namespace engine
