#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/numbers/Math.h"

namespace engine {

// One step of typing: a piece of text, or an editing key. Delete takes the character after the caret, Backspace the one
// before it; Left and Right move the caret by a character, Home and End to the ends. Compose carries what an input
// method is putting together, which stands at the caret until it comes as Text (an empty one ends it).
struct Keystroke {
  enum class Kind { Text, Backspace, Enter, Delete, Left, Right, Home, End, SelectAll, Compose };

  Kind kind = Kind::Text;
  std::string text;
};

// What the player does in this frame. The mouse is the one finger, the wheel a pinch, Escape the back key.
// Positions are pixels of the screen with the origin at the bottom left.
class Input {
 public:
  // The window or the driver feeds events at any time. They take effect from the next frame on, in order, with at
  // most one press or release a frame, so that no tap is too quick to be seen.
  static void FeedPointerDown(Vec2 position);
  static void FeedPointerMove(Vec2 position);
  static void FeedPointerUp(Vec2 position);
  // Lifts the finger without a tap, as when the window loses the focus.
  static void FeedPointerCancel();
  // Positive away from the player.
  static void FeedWheel(float notches);
  static void FeedBack();
  static void FeedText(std::string_view text);
  static void FeedBackspace();
  static void FeedEnter();
  static void FeedEditKey(Keystroke::Kind kind);
  static void FeedComposition(std::string_view text);

  // Takes the next frame's share of the fed events.
  static void BeginFrame();
  static bool HasPendingEvents();
  // Forgets everything, fed or held.
  static void Reset();

  static Vec2 PointerPosition();
  static Vec2 PointerDelta();
  static bool PointerPressed();  // went down in this frame
  static bool PointerHeld();
  static bool PointerCancelled();  // that release is no tap
  static int TouchCount();

  static float Wheel();
  // Pixels by which two fingers moved apart in this frame; 0 when a widget took the wheel.
  static float PinchDelta();
  static void ConsumeWheel();

  static bool BackPressed();
  // True for the first caller after a press, so that one press never has two effects.
  static bool ConsumeBack();

  static std::span<const Keystroke> Keystrokes();
  // True for the first caller after Enter went down in this frame, as with the back key.
  static bool ConsumeEnter();
};

}  // namespace engine
