#pragma once

#include "ui/lists/UIElementList.h"

namespace drive {

// Loads the scene LongList and keeps its list as a screen would: two numbered slots a line, 100 units a line.
class LongList {
 public:
  LongList();
  ~LongList();

  void Fill(int count);
  // From 0 at the top to 1 at the bottom; takes a frame.
  void ScrollTo(float share);
  // The numbers of the slots that are drawn, also where the window clips them away.
  std::vector<int> DrawnSlots() const;

  VellPackage::UIElementList list;

 private:
  engine::Handle<engine::Node> view_;
};

}  // namespace drive
