/*
 * Looks at the widgets on the screen: checks them, waits for them, prints them or saves a picture.
 * `expect` and `absent` judge the present frame, while the `until` commands let frames run until
 * their condition holds or the patience is over. Most of it rests on ListVisibleWidgets, which is
 * asked anew at each look because widgets come and go between frames. Failed checks throw, but the
 * faults of texts are reported one by one.
 */
#include <iostream>

#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "tests/drive/Languages.h"
#include "tests/drive/Session.h"
#include "tests/drive/Target.h"

namespace drive {
namespace {

using namespace engine;

// Seconds, used where the script names none.
constexpr float kUsualPatience = 10;

void Expect(const Arguments& arguments) {
  const Target target(arguments.words[0]);
  if (!target.IsVisible()) throw Error(target.Trouble());
}

void Absent(const Arguments& arguments) {
  if (Target(arguments.words[0]).IsVisible()) throw Error("it is on the screen");
}

// The same target is asked again while frames run. Its trouble is read after the time is up, so
// the message tells of the last state and not the first.
void Until(const Arguments& arguments) {
  const Target target(arguments.words[0]);
  if (!Session::RunUntil([&] { return target.IsVisible(); }, arguments.Float(1, kUsualPatience)))
    throw Error(target.Trouble());
}

void UntilAbsent(const Arguments& arguments) {
  const Target target(arguments.words[0]);
  // The result can be ignored, because Absent looks once more and throws if the target is still
  // there.
  Session::RunUntil([&] { return !target.IsVisible(); }, arguments.Float(1, kUsualPatience));
  Absent(arguments);
}

// Lets frames run until a widget whose path ends in the name shows the whole text.
void UntilShows(const Arguments& arguments) {
  const std::string& path = arguments.Text(0);
  const std::string& wanted = arguments.Text(1);
  std::vector<std::string> seen;
  const auto shows = [&] {
    // Emptied at each look, so that the error names only the texts of the last one and not
    // everything shown during the wait.
    seen.clear();
    for (const VisibleWidget& widget : ListVisibleWidgets()) {
      if (!PathEndsIn(*widget.node, path)) continue;
      // One match is enough: if two widgets of that name show `Home` and `Away`, waiting for
      // `Away` succeeds.
      if (Languages::Shows(widget, wanted, true)) return true;
      seen.push_back('"' + widget.text + '"');
    }
    return false;
  };
  if (Session::RunUntil(shows, arguments.Float(2, kUsualPatience))) return;
  // Tells a widget that never came apart from one that shows something else.
  throw Error(seen.empty() ? path + " is not on the screen" : path + " shows " + Join(seen, ", "));
}

// Reports instead of throwing, so one pass names every text in trouble, and a label with both
// faults is named twice.
void CheckTexts() {
  for (const VisibleWidget& widget : ListVisibleWidgets()) {
    const Handle<Label> label = widget.node->GetComponent<Label>();
    if (!label || widget.text.empty()) continue;
    const std::string name = Format("{0} \"{1}\"", ShortPath(*widget.node), widget.text);
    if (label->Overflows()) ReportFault(name + " overflows its box");
    if (label->LacksGlyph()) ReportFault(name + " lacks a glyph");
  }
}

// The picture is saved before the texts are checked, so a text fault still leaves a picture to
// look at. Missing folders on the way are made first.
void Shot(const Arguments& arguments) {
  const std::filesystem::path file = std::filesystem::absolute(Languages::ShotFile(arguments.Text(0)));
  std::filesystem::create_directories(file.parent_path());
  if (!CaptureFrame().SavePng(file)) throw Error("cannot write " + file.string());
  CheckTexts();
}

void Tree(const Arguments&) {
  for (const VisibleWidget& widget : ListVisibleWidgets()) {
    // Leaves out plain containers, which neither draw nor take a touch.
    if (!widget.drawn && !widget.tappable && !widget.draggable) continue;
    const Rect& rect = widget.screenRect;
    std::cout << ShortPath(*widget.node);
    // A line break inside a text is printed as two characters, which keeps the output at one line
    // a widget.
    if (!widget.text.empty()) std::cout << " \"" << ReplaceAll(widget.text, "\n", "\\n") << '"';
    // Rects count y from the bottom, the output from the top. On a screen 1080 high, a rect from y
    // 900 to 1000 is printed with y 80 and height 100.
    std::cout << Format(" {0:0},{1:0} {2:0}x{3:0}", rect.min.x, Screen::Size().y - rect.max.y, rect.max.x - rect.min.x,
                        rect.max.y - rect.min.y);
    std::cout << (widget.tappable ? " tap" : "") << (widget.draggable ? " drag" : "") << '\n';
  }
}

const CommandSet kCommands = {
    {"expect TARGET", "checks that it is visible", Expect},
    {"absent TARGET", "checks that it is not", Absent},
    {"until TARGET [SECONDS]", "lets frames run until it is visible", Until},
    {"until-absent TARGET [SECONDS]", "lets frames run until it is not", UntilAbsent},
    {"until-shows NAME TEXT [SECONDS]", "lets frames run until the widget whose path ends in NAME shows the whole TEXT",
     UntilShows},
    {"shot FILE", "writes a PNG; fails where a text overflows or lacks a glyph", Shot},
    {"tree", "prints the visible widgets", Tree},
};

}  // namespace
}  // namespace drive
