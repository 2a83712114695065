#pragma once

#include <string>
#include <vector>

namespace drive {

// Looks at the lesson steps on the screen, also while they fade in, and reports a fault, once for each step and
// trouble, where a step
// - covers its own spot or finger with its words;
// - lays its words, its spot or its finger over the coins or the clock;
// - covers with its words, its finger or a panel of its own what its words speak of (the node names listed for it in
//   LessonCheck.cpp);
// - leaves dimmed under a shade a control or a result that its words name (a second list there);
// - draws its spot's frame off the button that the spot stands for;
// - leaves that button dimmed under a shade that is not the button's own;
// - lifts a card of a player or a machine onto another card of the page, or covers it with its words;
// - points at a house of the town that lies off the screen, or under the ticker, its words or its finger;
// - has its words under a toast, or its words or its finger cut by the edge of the screen;
// - is drawn over a page or a dialog that is not its own: one that opened after it was first seen, holds no button that
//   it points at, and that it does not name as its own.
// Every script line ends with it. The first call also reports each step named in that list that no lesson has.
void CheckLessonPanels();

// The steps named in the lists of what the words speak of and name that no lesson of data/Tutorial has.
std::vector<std::string> UnknownSpokenOfSteps();

}  // namespace drive
