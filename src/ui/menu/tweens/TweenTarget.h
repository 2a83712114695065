#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace VellPackage {

struct TransState {
  Vec3 pos{0};
  Vec3 rot{0};
  Vec3 scale{1};

  static void Describe(TypeBuilder<TransState>& type);
};

struct InitColor {
  Color imgColor, textColor, sprColor;
};

enum class TweenPreset { None, FromUp, FromDown, FromLeft, FromRight, Scale, Image };
void Describe(EnumBuilder<TweenPreset>& type);

// One part of a menu that moves or fades between its open-from, resting and close-to poses. Data gives the channels
// and poses, or just a preset: `[panel, Scale]`.
class TweenTarget {
 public:
  static void Describe(TypeBuilder<TweenTarget>& type);

  // Either ends the running animation without its callback. Without `initToStart` the part goes on from where it is.
  void Opening(Action _openCallback, bool initToStart);
  void Closing(Action _closeCallback);
  void Stop() const { _seq.Kill(); }

  // Captures the resting colours.
  void InitAnim();
  void InitToStart();
  void InitToEnd();

  static void SaveRectTransformState(TransState& state, Handle<Node> t);
  static void LoadRectTransformState(const TransState& state, Handle<Node> t);
  // Makes this a slide between the node's present pose and a place in the world.
  void MoveAndSave(Handle<Node> t, Vec3 newPos);
  void UseRectMove();

  void PresetTime();
  void PresetFromUp();
  void PresetFromDown();
  void PresetFromLeft();
  void PresetFromRight();
  void PresetScale();
  void PresetImage();
  void ApplyPreset(TweenPreset which);

  Handle<Node> mainTarget;
  // Fills the channels and poses whenever the menu opens, so that they fit the screen. The timing below is kept.
  TweenPreset preset = TweenPreset::None;
  bool useOneDirMode = false;  // Closes to where it came from.
  bool useRectTransform = false;
  bool useLocalPos = false, useLocalScale = false, useLocalRot = false;
  bool useImage = false, useText = false, useRichText = false, useSpriteRender = false;
  bool useRealTime = true;
  Color fromColor = Color::Clear();
  Color toColor = Color::Clear();
  float delay = 0;  // Of the opening only.
  Ease openEase = Ease::OutQuint;
  float openiningTime = 0.25f;
  Ease closeEase = Ease::OutQuad;
  float closingTime = 0.15f;
  TransState _initState, _openState, _closeState;

 private:
  void RefreshPreset();
  void PresetSlide(int axis, float side);
  void Show(const TransState& pose, Color color);
  Tween Animate(const TransState& pose, const InitColor& colors, float seconds, Action callback);

  InitColor _initColor;
  Tween _seq;
  bool _isInited = false;
};

}  // namespace VellPackage
