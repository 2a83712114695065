/*
 * Turns gestures into pointer, wheel and back events, and runs frames so that the engine takes
 * them in order.
 */
#include "tests/drive/Gestures.h"

#include "engine/input/Input.h"
#include "tests/drive/Session.h"

namespace drive {

using namespace engine;

void Tap(Vec2 point, float holdSeconds) {
  Input::FeedPointerDown(point);
  // The press is delivered before the hold begins, so press and release never arrive together,
  // even with a hold of 0.
  DeliverInput();
  Session::RunSeconds(holdSeconds);
  Input::FeedPointerUp(point);
  DeliverInput();
}

void Drag(Vec2 from, Vec2 to, float seconds) {
  Input::FeedPointerDown(from);
  DeliverInput();
  // Even a drag of no length makes one move. Counting from 1 makes the last move land on the
  // target: four frames give 1/4, 1/2, 3/4 and 1.
  const int frames = std::max(1, RoundToInt(seconds * kFramesPerSecond));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::FeedPointerMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Session::RunFrames();
  }
  Input::FeedPointerUp(to);
  DeliverInput();
}

void TurnWheel(Vec2 point, float notches) {
  Input::FeedPointerMove(point);
  Input::FeedWheel(notches);
  DeliverInput();
}

void PressBack() {
  Input::FeedBack();
  DeliverInput();
}

void DeliverInput() {
  constexpr float kLongestDelivery = 1;
  Session::RunUntil([] { return !Input::HasPendingEvents(); }, kLongestDelivery);
  Session::RunFrames();
}

}  // namespace drive
