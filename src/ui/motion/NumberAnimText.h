#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
}

namespace VellPackage {

// A number in a label that counts to each new value. A field of a screen; in data the label's path is enough.
class NumberAnimText {
 public:
  static void Describe(TypeBuilder<NumberAnimText>& type);
  ~NumberAnimText() { tween.Kill(); }

  // The value that is being counted to.
  int64_t Number() const { return _number; }
  // Takes half a second of real time; the very first value is shown at once.
  void CountTo(int64_t value);
  // Shows the value at once.
  void SetNumber(int64_t value);
  void DisplayNum();

  Handle<Label> text;
  // Shortens values above 999: "1.5K".
  bool isFormatted = false;
  // With the value as {0}; empty for the plain number.
  std::string stringFormat;

 private:
  int64_t _number = 0;
  int64_t _currentNum = 0;
  bool _isInited = false;
  Tween tween;
};

// The same for a rich label.
class NumberAnimRichText : public NumberAnimText {};

}  // namespace VellPackage
