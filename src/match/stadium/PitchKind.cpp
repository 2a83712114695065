/*
 * Holds the flight figures for the kinds of pitch in one table and looks them up by kind.
 */
#include "match/stadium/PitchKind.h"

#include <algorithm>

#include "engine/base/numbers/Random.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using enum PlayerSpecialist;

// Of falls back on the first row, so that row must stay first. Rows without a direction keep 0
// there and do not break; the other directions have length 1, so the size passed to Break is the
// length of the break.
const PitchKind kKinds[] = {
    {P_ch, {10, 12}, {10.5f, 12.5f}},
    {P_fa, {12, 15}, {12, 15}},
    {P_cu, {9.5f, 11}, {9.5f, 11}, {0.34202015f, -0.9396926f}, {0.2f, 0.3f}, {0.2f, 0.3f}, 0.1f, 40},
    {P_si, {10, 12}, {10, 12}, {-0.087155804f, -0.9961947f}, {0.1f, 0.2f}, {0.1f, 0.2f}, 0.15f, 30},
    {P_ri, {10, 12}, {10, 12}, {0, 1}, {0.07f, 0.1f}, {0.5f, 0.15f}, 0.15f, 20},
    {P_sl, {11, 13}, {11, 13}, {0.17364822f, -0.9848077f}, {0.1f, 0.2f}, {0.1f, 0.2f}, 0.05f, 30},
    {P_sc, {9.5f, 11}, {11, 13}, {-0.34202015f, -0.9396926f}, {0.2f, 0.3f}, {0.25f, 0.35f}, 0.18f, 50},
};

}  // namespace

float PitchKind::Span::Draw() const { return Random::Range(from, to); }

const PitchKind& PitchKind::Of(PlayerSpecialist kind) {
  const auto found = std::ranges::find(kKinds, kind, &PitchKind::kind);
  return found == std::end(kKinds) ? kKinds[0] : *found;
}

// Only x is mirrored: P_cu with size 0.2 gives about (0.07, -0.19) for a right-hander and (-0.07,
// -0.19) for a left-hander.
Vec2 PitchKind::Break(float size, PlayerHandType hand) const {
  return direction * Vec2(hand == PlayerHandType::L ? -size : size, size);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
