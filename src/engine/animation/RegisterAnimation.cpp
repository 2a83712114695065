/*
 * Makes the animation types known to the engine, and steps the enabled players in the animation
 * phase, by real or game time as each one asks.
 */
#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/timeline/TimelinePlayer.h"
#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Roster.h"
#include "engine/scene/timing/Frame.h"
#include "engine/scene/timing/Time.h"

namespace engine {
namespace {

template <class Player>
void AdvanceAll() {
  // A step can send events that destroy or disable other players, so each handle is checked just
  // before use.
  for (const Handle<Player> player : Roster<Player>::Snapshot()) {
    if (!player || !player->IsActiveAndEnabled()) continue;
    Guarded("Animation", [&] { player->Advance(player->unscaledTime ? Time::RealDelta() : Time::Delta()); });
  }
}

// A clip does not know its node's components, so an event's name passes if one registered type has
// such a method.
bool IsMethodOfAnyType(const std::string& method) {
  return std::ranges::any_of(Types::All(), [&](const TypeInfo* type) { return type->HasMethod(method); });
}

}  // namespace

void RegisterAnimation() {
  Register<AnimationClip>();
  Register<AnimatorController>();
  Register<Animator>();
  Register<Timeline>();
  Register<TimelinePlayer>();
  DataReader::AddNameKind("animation event", IsMethodOfAnyType);
  Frame::On(Frame::Phase::Animation).AddListener(&AdvanceAll<Animator>);
  Frame::On(Frame::Phase::Animation).AddListener(&AdvanceAll<TimelinePlayer>);
}

}  // namespace engine
