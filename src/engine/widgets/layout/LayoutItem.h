#pragma once

#include "engine/scene/Component.h"

namespace engine {

// How a node wants to be sized in a row, column or grid; the layout adds one where it is missing. A size that data or
// code gave the node holds, and an axis left at 0 follows the content.
class LayoutItem : public Component {
 public:
  static void Describe(TypeBuilder<LayoutItem>& type);
  static LayoutItem& Of(Node& node);

  // The size that was given to the node by anything but the layout; 0 on an axis that is free or stretched.
  Vec2 OwnSize();
  void NoteAssignedSize();

  Vec2 MinSize() const { return {minWidth_, minHeight_}; }
  void SetMinSize(Vec2 size);
  float Grow() const { return grow_; }
  bool IgnoresLayout() const { return ignoreLayout_; }

 protected:
  void OnRectChanged() override;

 private:
  void ApplyWrittenSize();

  float width_ = 0;
  float height_ = 0;
  float minWidth_ = 0;
  float minHeight_ = 0;
  float grow_ = 0;  // its share of the room that the others leave
  bool ignoreLayout_ = false;

  Vec2 ownSize_{0};
  Vec2 assignedSize_{-1};
};

// Sizes a node outside any group to its content, for as long as it is enabled.
class SizeFitter : public Component {
 public:
  static void Describe(TypeBuilder<SizeFitter>& type);

  bool horizontal = false;
  bool vertical = true;

 protected:
  void OnEnabled() override;
  void OnRectChanged() override;
};

}  // namespace engine
