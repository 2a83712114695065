#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Label3D;
class SpriteRenderer;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The stadium's line score: both clubs with their emblems and short names, their runs in each inning and in all. It
// shows the last innings that it has room for, and follows every change of the score.
class StadiumScoreboard : public Component {
 public:
  static void Describe(TypeBuilder<StadiumScoreboard>& type);

  void Redraw();

  std::vector<Handle<Label3D>> innings;             // The numbers over the columns.
  std::vector<Handle<Label3D>> awayRuns, homeRuns;  // One for each column, as the data check holds.
  Handle<Label3D> awayName, homeName, awayTotal, homeTotal;
  Handle<SpriteRenderer> awayMark, homeMark;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void CheckColumns() const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
