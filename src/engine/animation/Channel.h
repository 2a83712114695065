#pragma once

#include <string_view>

#include "engine/base/numbers/Math.h"

namespace engine {

class Node;

// A property of a node that clips animate, as up to four numbers.
struct Channel {
  // What the node has before any clip touches it.
  Vec4 (*readRest)(Node& node);
  void (*write)(Node& node, const Vec4& rest, const Vec4& value);
  // Relative channels are added to or multiplied with the rest value, so one clip fits any skeleton or layout.
  bool isRelative = false;
  // The value of a relative channel that changes nothing.
  float neutral = 0;
};

// The word after the dot in a track's name: which numbers of which channel its keys give.
struct TrackKind {
  enum class Keys { Number, Uniform, Vector, Color, Switch };

  // Null for an unknown word.
  static const TrackKind* Find(std::string_view word);

  std::string_view word;
  const Channel* channel;
  Keys keys;
  int firstComponent;
  int componentCount;
};

}  // namespace engine
