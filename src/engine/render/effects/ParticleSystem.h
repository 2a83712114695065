#pragma once

#include <random>

#include "engine/render/Renderer.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Gradient.h"

namespace engine {

struct Geometry;

enum class ParticleShape { Disc, Square, Star };
void Describe(EnumBuilder<ParticleShape>& type);

// Dust, sparks and confetti: flat shapes that face the viewer and fly from the node along its +y. Lengths scale with
// the node. A pair of numbers is a range to draw from.
class ParticleSystem : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  // Does nothing while it is playing.
  void Play();
  // Particles in the air live out their time.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Draw(const View& view) override;

  bool playOnEnable = true;
  bool unscaledTime = false;
  // At once on playing; then `rate` a second, for `duration` seconds or with 0 until stopped.
  int burst = 0;
  float rate = 0;
  float duration = 0;
  // The box in which particles start.
  Vec3 area{0};
  // Degrees from +y; 180 is every way.
  float spread = 30;
  Vec2 life{0.6f};
  Vec2 speed{1};
  Vec2 size{0.2f};
  // Degrees a second.
  Vec2 spin{0};
  float gravity = 0;
  float drag = 0;
  ParticleShape shape = ParticleShape::Disc;
  // Each particle takes one of `colors`, multiplied over its life by `fade`, and is scaled by `grow`.
  std::vector<Color> colors = {Color::White()};
  Gradient fade{{{0.5f, Color::White()}, {1, Color::White().WithAlpha(0)}}};
  Curve grow{{{0, 1}}};

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void LateUpdate() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float life;
    float age = 0;

    float Progress() const { return life > 0 ? age / life : 1; }
  };

  float Pick(Vec2 range);
  float Scale() const;
  float Radius(const Particle& particle) const;
  void Emit(int count);
  void Move(float seconds);
  void AddShape(const Particle& particle, const View& view, Geometry& shapes) const;

  // Apart from the game's generator, so that an effect never changes a result.
  static inline std::minstd_rand random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0;
  float owed_ = 0;
};

}  // namespace engine
