/*
 * Keeps a long scrolling list for tests of which slots are drawn. The constructor loads the scene
 * and sets the list up, Fill gives it numbered slots, and ScrollTo moves the view, whose scroll
 * event hides the slots that went out of sight. DrawnSlots then reads the numbers back from the
 * canvas itself and not from the list's own books.
 */
#include "tests/drive/scenes/LongList.h"

#include <algorithm>

#include "engine/assets/data/DataReader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/canvas/CanvasWalk.h"
#include "engine/widgets/controls/ScrollView.h"
#include "tests/drive/Session.h"

namespace drive {

using namespace engine;

LongList::LongList() {
  Scenes::Load("LongList");
  Session::RunFrames(2);
  view_ = Scenes::Roots().front()->Find("list");
  // The list is a plain member and no part of the scene, so its settings are read from text here,
  // with node names looked up from the view's parent.
  DataReader(view_->Parent()).Read(list, Data::Parse("{in: list, elementNumInLine: 2, spacing: 12}", "LongList"));
  // The listener holds a bare `this`, so it must not outlive the object.
  view_->GetComponent<ScrollView>()->onScroll.AddListener(view_.Get(), [this] { list.HideOffScreenUI(); });
}

// Destroyed at once and not at the end of a frame, which takes the scroll listener away before
// `list` is gone.
LongList::~LongList() { view_->DestroyNow(); }

void LongList::Fill(int count) {
  list.UpdateList(view_->Parent()->Find("slot")->GetComponent<Panel>(), count, [](int index, Handle<Panel> slot) {
    slot->GetNode()->Find("name")->GetComponent<Label>()->SetText(std::to_string(index));
  });
}

// The scroll view counts from 1 at the top to 0 at the bottom, so a share of 0.25 becomes 0.75.
void LongList::ScrollTo(float share) {
  view_->GetComponent<ScrollView>()->SetVerticalPosition(1 - share);
  Session::RunFrames();
}

std::vector<int> LongList::DrawnSlots() const {
  // Walks what the canvas draws and picks the labels that Fill has numbered. Enter always returns
  // true, so that the walk goes on into the children.
  struct Collector : CanvasWalk {
    bool Enter(const CanvasStep& step) override {
      if (step.node.Name() == "name") numbers.push_back(std::stoi(step.node.GetComponent<Label>()->Text()));
      return true;
    }
    std::vector<int> numbers;
  } collector;
  collector.Run();
  // The walk meets slots in canvas order, which need not be the order of their numbers.
  std::ranges::sort(collector.numbers);
  return collector.numbers;
}

}  // namespace drive
