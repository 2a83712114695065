/*
 * Plays one menu part's opening and closing as a single tween sequence over the channels that are
 * switched on: position, rotation, scale and colours. Opening refills a preset's poses, captures
 * the resting colours once, may snap the part to an outer pose and then animates to rest. Closing
 * animates from wherever the part is to one of the two outer poses. Both go through Animate, which
 * replaces the sequence in _seq, so a new animation takes over from the old one. Resting colours
 * are read from the node, while poses come from data or from a preset.
 */
#include "ui/menu/tweens/TweenTarget.h"

#include "core/utility/Utility.h"
#include "engine/paint/SpriteRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "ui/menu/Menu.h"

namespace VellPackage {
namespace {

enum Axis { kX, kY };

// Visits each colour that the target animates, with the member of InitColor that holds its resting value.
template <class Visit>
void ForEachColor(const TweenTarget& target, Visit visit) {
  const Handle<Node> node = target.mainTarget;
  if (target.useImage) visit(node->GetComponent<Image>(), &InitColor::imgColor);
  if (target.useText) visit(node->GetComponent<Label>(), &InitColor::textColor);
  if (target.useRichText) visit(node->GetComponent<RichLabel>(), &InitColor::textColor);
  if (target.useSpriteRender) visit(node->GetComponent<SpriteRenderer>(), &InitColor::sprColor);
}

}  // namespace

void Describe(EnumBuilder<TweenPreset>& type) {
  using enum TweenPreset;
  type.Values<None, FromUp, FromDown, FromLeft, FromRight, Scale, Image>();
}

void TransState::Describe(TypeBuilder<TransState>& type) {
  type.Fields<&TransState::pos, &TransState::rot, &TransState::scale>();
}

void TweenTarget::Describe(TypeBuilder<TweenTarget>& type) {
  using T = TweenTarget;
  type.Fields<&T::mainTarget, &T::preset, &T::useOneDirMode, &T::useRectTransform, &T::useLocalPos, &T::useLocalScale,
              &T::useLocalRot, &T::useImage, &T::useText, &T::useRichText, &T::useSpriteRender, &T::useRealTime,
              &T::fromColor, &T::toColor, &T::delay, &T::openEase, &T::openiningTime, &T::closeEase, &T::closingTime,
              &T::_initState, &T::_openState, &T::_closeState>();
}

void TweenTarget::Opening(Action _openCallback, bool initToStart) {
  // The preset goes first because it may switch the image channel on or off, and InitAnim captures
  // colours only for channels that are on.
  if (initToStart && preset != TweenPreset::None) RefreshPreset();
  if (!_isInited) InitAnim();
  // This has to follow InitAnim: snapping overwrites the very colours that it captures. A reversed
  // opening starts from the close pose.
  if (initToStart) Menu::isReverseOpen ? InitToEnd() : InitToStart();
  Animate(_initState, _initColor, openiningTime, std::move(_openCallback)).SetDelay(delay).SetEase(openEase);
}

void TweenTarget::Closing(Action _closeCallback) {
  // With one-direction mode on, the part returns to the pose it opened from: _openState normally,
  // _closeState when reversed. With the mode off it goes on to the opposite one.
  const TransState& pose = useOneDirMode != Menu::isReverseOpen ? _openState : _closeState;
  const Color color = Menu::isReverseOpen ? fromColor : toColor;
  Animate(pose, {color, color, color}, closingTime, std::move(_closeCallback)).SetEase(closeEase);
}

Tween TweenTarget::Animate(const TransState& pose, const InitColor& colors, float seconds, Action callback) {
  _seq.Kill();
  _seq = Tween::Sequence(mainTarget);
  if (useLocalPos)
    _seq.Join((useRectTransform ? Tween::AnchoredMove : Tween::LocalMove)(mainTarget, pose.pos, seconds));
  if (useLocalRot) _seq.Join(Tween::LocalRotate(mainTarget, pose.rot, seconds));
  if (useLocalScale) _seq.Join(Tween::Scale(mainTarget, pose.scale, seconds));
  ForEachColor(*this, [&](auto part, auto member) {
    // The fade starts from the colour shown now, so a closing that interrupts an opening doesn't
    // jump.
    _seq.Join(Tween::Value(part, part->color, colors.*member, seconds, [part](Color color) { part->color = color; }));
  });
  return _seq.SetRealTime(useRealTime).OnComplete(std::move(callback));
}

void TweenTarget::InitAnim() {
  _isInited = true;
  if (mainTarget) ForEachColor(*this, [&](auto part, auto member) { _initColor.*member = part->color; });
}

void TweenTarget::InitToStart() { Show(_openState, fromColor); }

void TweenTarget::InitToEnd() { Show(_closeState, toColor); }

void TweenTarget::Show(const TransState& pose, Color color) {
  if (useLocalPos)
    useRectTransform ? mainTarget->SetAnchoredPosition3D(pose.pos) : mainTarget->SetLocalPosition(pose.pos);
  if (useLocalRot) mainTarget->SetLocalEuler(pose.rot);
  if (useLocalScale) mainTarget->SetLocalScale(pose.scale);
  ForEachColor(*this, [&](auto part, auto) { part->color = color; });
}

void TweenTarget::SaveRectTransformState(TransState& state, Handle<Node> t) {
  state = {t->AnchoredPosition3D(), t->LocalEuler(), t->LocalScale()};
}

void TweenTarget::LoadRectTransformState(const TransState& state, Handle<Node> t) {
  t->SetAnchoredPosition3D(state.pos);
  t->SetLocalEuler(state.rot);
  t->SetLocalScale(state.scale);
}

void TweenTarget::MoveAndSave(Handle<Node> t, Vec3 newPos) {
  UseRectMove();
  SaveRectTransformState(_initState, t);
  // The node is really moved for a moment, so that its world position can be read back as an
  // anchored one. The last step puts it back at rest.
  t->SetWorldPosition(newPos);
  SaveRectTransformState(_openState, t);
  _closeState = _openState;
  LoadRectTransformState(_initState, t);
}

void TweenTarget::UseRectMove() {
  // Only these channels are set. Rotation, text and sprite flags stay as data gave them.
  useImage = useLocalScale = false;
  useRectTransform = useLocalPos = true;
}

void TweenTarget::PresetTime() {
  openEase = closeEase = Ease::OutQuint;
  openiningTime = 0.5f;
  closingTime = 0.3f;
}

void TweenTarget::PresetFromUp() { PresetSlide(kY, 1); }

void TweenTarget::PresetFromDown() { PresetSlide(kY, -1); }

void TweenTarget::PresetFromLeft() { PresetSlide(kX, -1); }

void TweenTarget::PresetFromRight() { PresetSlide(kX, 1); }

// Half the canvas, half the part and a margin beyond the edge, measured from the canvas's middle.
void TweenTarget::PresetSlide(int axis, float side) {
  constexpr float kBeyondEdge = 100;
  const Handle<Node> canvas = Utility::FindTopCanvas(mainTarget);
  // Sizes are in canvas units, and the canvas scale turns the sum into world units. With a canvas
  // 1000 high, a part 200 high and a scale of 0.5, FromUp gives 500 + 100 + 100 = 700, so y
  // becomes 350. The other axes keep their values.
  const float offset = canvas->Size()[axis] * 0.5f + (mainTarget->Size()[axis] * 0.5f + kBeyondEdge);
  Vec3 position = mainTarget->WorldPosition();
  position[axis] = canvas->LocalScale().x * side * offset;
  MoveAndSave(mainTarget, position);
  PresetTime();
}

void TweenTarget::PresetScale() {
  useImage = useLocalPos = false;
  useRectTransform = useLocalScale = true;
  PresetTime();
  // The node's present scale becomes the resting one, so it must be at rest here; RefreshPreset
  // sees to that on later openings. Both outer poses shrink to zero.
  SaveRectTransformState(_initState, mainTarget);
  _openState = _closeState = {_initState.pos, _initState.rot, Vec3(0)};
}

void TweenTarget::PresetImage() {
  useRectTransform = useLocalPos = useLocalScale = false;
  useImage = true;
  PresetTime();
}

void TweenTarget::ApplyPreset(TweenPreset which) {
  switch (which) {
    case TweenPreset::None: return;
    case TweenPreset::FromUp: return PresetFromUp();
    case TweenPreset::FromDown: return PresetFromDown();
    case TweenPreset::FromLeft: return PresetFromLeft();
    case TweenPreset::FromRight: return PresetFromRight();
    case TweenPreset::Scale: return PresetScale();
    case TweenPreset::Image: return PresetImage();
  }
}

void TweenTarget::RefreshPreset() {
  // After a closing the node still stands at an outer pose. Without this the preset would measure
  // that as the resting pose, and a Scale part would stay at zero. The first opening skips it, as
  // nothing has been captured yet.
  if (_isInited && useLocalPos) mainTarget->SetAnchoredPosition3D(_initState.pos);
  if (_isInited && useLocalScale) mainTarget->SetLocalScale(_initState.scale);
  // The tuple holds copies, since the preset overwrites all four through PresetTime. A closingTime
  // of 0.15 thus survives the preset's 0.3.
  const std::tuple timing(openEase, openiningTime, closeEase, closingTime);
  ApplyPreset(preset);
  std::tie(openEase, openiningTime, closeEase, closingTime) = timing;
}

}  // namespace VellPackage
