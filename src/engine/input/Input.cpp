/*
 * Queues input as it arrives and hands it out frame by frame. The Feed calls append to `pending`;
 * BeginFrame clears `frame` and applies events from the front until one of them ends the frame or
 * none is left. The getters read that snapshot, so BeginFrame has to run before them in a frame.
 * The pointer's position and whether it is held carry over from frame to frame.
 */
#include "engine/input/Input.h"

#include <deque>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kPinchPixelsPerNotch = 40;

struct FedEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel, Back, Key };

  Kind kind;
  Vec2 position{0};
  float notches = 0;
  Keystroke key{};
};

struct FrameInput {
  Vec2 delta{0};
  bool pressed = false;
  bool released = false;
  bool cancelled = false;
  bool back = false;
  bool enter = false;
  float wheel = 0;
  std::vector<Keystroke> keystrokes;
};

std::deque<FedEvent> pending;
FrameInput frame;
Vec2 pointer{0};
bool held = false;

void MovePointer(Vec2 position) {
  frame.delta += position - pointer;
  pointer = position;
}

// With no finger down, an up or a cancel reports nothing, though its event still ends the frame.
void Release(bool cancelled) {
  frame.released = std::exchange(held, false);
  frame.cancelled = frame.released && cancelled;
}

// False when the events after this one must wait for the next frame.
bool Apply(const FedEvent& event) {
  switch (event.kind) {
    case FedEvent::Kind::Down:
      pointer = event.position;
      // A press may land far from the last position, so neither that jump nor movement earlier in
      // the frame counts as a drag.
      frame.delta = Vec2{0};
      // A second Down while held moves the pointer but is no new press.
      frame.pressed = !std::exchange(held, true);
      // A Down and an Up fed between two frames show as pressed in the first and released in the
      // second.
      return false;
    case FedEvent::Kind::Move: MovePointer(event.position); return true;
    case FedEvent::Kind::Up:
      MovePointer(event.position);
      Release(false);
      return false;
    case FedEvent::Kind::Cancel: Release(true); return false;
    case FedEvent::Kind::Wheel: frame.wheel += event.notches; return true;
    case FedEvent::Kind::Back: frame.back = true; return false;
    case FedEvent::Kind::Key:
      frame.enter |= event.key.kind == Keystroke::Kind::Enter;
      frame.keystrokes.push_back(event.key);
      return true;
  }
  return true;
}

void FeedKey(Keystroke::Kind kind, std::string_view text = {}) {
  pending.push_back({.kind = FedEvent::Kind::Key, .key = {kind, std::string(text)}});
}

}  // namespace

void Input::FeedPointerDown(Vec2 position) { pending.push_back({FedEvent::Kind::Down, position}); }
void Input::FeedPointerMove(Vec2 position) { pending.push_back({FedEvent::Kind::Move, position}); }
void Input::FeedPointerUp(Vec2 position) { pending.push_back({FedEvent::Kind::Up, position}); }
void Input::FeedPointerCancel() { pending.push_back({FedEvent::Kind::Cancel}); }
void Input::FeedWheel(float notches) { pending.push_back({.kind = FedEvent::Kind::Wheel, .notches = notches}); }
void Input::FeedBack() { pending.push_back({FedEvent::Kind::Back}); }
void Input::FeedText(std::string_view text) { FeedKey(Keystroke::Kind::Text, text); }
void Input::FeedBackspace() { FeedKey(Keystroke::Kind::Backspace); }
void Input::FeedEnter() { FeedKey(Keystroke::Kind::Enter); }
void Input::FeedEditKey(Keystroke::Kind kind) { FeedKey(kind); }
void Input::FeedComposition(std::string_view text) { FeedKey(Keystroke::Kind::Compose, text); }

void Input::BeginFrame() {
  frame = {};
  bool goOn = true;
  while (goOn && !pending.empty()) {
    goOn = Apply(pending.front());
    // Popped only now, because Apply works on a reference to the front element.
    pending.pop_front();
  }
}

bool Input::HasPendingEvents() { return !pending.empty(); }

// The pointer's position stays as it was.
void Input::Reset() {
  pending.clear();
  frame = {};
  held = false;
}

Vec2 Input::PointerPosition() { return pointer; }
Vec2 Input::PointerDelta() { return frame.delta; }
bool Input::PointerPressed() { return frame.pressed; }
bool Input::PointerHeld() { return held; }
bool Input::PointerCancelled() { return frame.cancelled; }
// Still 1 in the frame of the release, when `held` is already false.
int Input::TouchCount() { return held || frame.released ? 1 : 0; }

float Input::Wheel() { return frame.wheel; }
// Two notches make 80 pixels. ConsumeWheel silences this as well, since both read one field.
float Input::PinchDelta() { return frame.wheel * kPinchPixelsPerNotch; }
void Input::ConsumeWheel() { frame.wheel = 0; }

bool Input::BackPressed() { return frame.back; }
bool Input::ConsumeBack() { return std::exchange(frame.back, false); }

// The span points into `frame`, so it must not be kept past the next BeginFrame or Reset.
std::span<const Keystroke> Input::Keystrokes() { return frame.keystrokes; }
bool Input::ConsumeEnter() { return std::exchange(frame.enter, false); }

}  // namespace engine
