/*
 * Shows a number in a label and counts it up or down to new values. _number is the goal and
 * _currentNum what is on screen; the tween moves the second towards the first.
 */
#include "ui/motion/NumberAnimText.h"

#include "core/utility/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace VellPackage {

void NumberAnimText::Describe(TypeBuilder<NumberAnimText>& type) {
  type.Field<&NumberAnimText::text>().Shorthand();
  type.Fields<&NumberAnimText::isFormatted, &NumberAnimText::stringFormat>();
}

void NumberAnimText::CountTo(int64_t value) {
  constexpr float kCountSeconds = 0.5f;
  if (!_isInited || value == _currentNum) return SetNumber(value);
  tween.Kill();
  _number = value;
  DisplayNum();
  const auto show = [this](int64_t number) {
    _currentNum = number;
    DisplayNum();
  };
  // Counting starts from the number on screen: if a count from 0 to 100 is at 40 when 200 arrives,
  // it runs from 40 to 200.
  tween = Tween::Integer(text, _currentNum, _number, kCountSeconds, show).SetRealTime();
}

void NumberAnimText::SetNumber(int64_t value) {
  tween.Kill();
  _isInited = true;
  _number = _currentNum = value;
  DisplayNum();
}

void NumberAnimText::DisplayNum() {
  constexpr int64_t kLargestInFull = 999;
  // Shortened values ignore stringFormat; 999 and below, negatives included, still use it.
  if (isFormatted && _currentNum > kLargestInFull) return text->SetText(LongExtension::ToFormatted(_currentNum));
  text->SetText(stringFormat.empty() ? FormatNumber(_currentNum) : Format(stringFormat, _currentNum));
}

}  // namespace VellPackage
