/*
 * Checks how YAML texts become node templates: the faults they report, the pieces and parameters
 * they share, and the references and rectangles of their copies. TemplateOf stores a text under a
 * path and builds it through the same lookup that other files use, so a test can register one text
 * and refer to it from the next. Faults are gathered by a FaultCapture that must exist before the
 * faulty text is built.
 */
#include <gmock/gmock.h>

#include "engine/base/Fault.h"
#include "tests/engine/scene/Probe.h"

namespace test {
namespace {

using namespace engine;

// Puts a space behind every name, the last one included, so expected texts end in a space.
std::string ChildNames(Handle<Node> node) {
  std::string names;
  for (Handle<Node> child : node->Children()) names += child->Name() + " ";
  return names;
}

TEST(TemplatesTest, BadDataIsReportedWithFileAndLine) {
  DataFiles::AddText("Test/ring.yaml", "params: {}\nchildren:\n  - {use: Test/ring}");
  // A case's position is its file's number, and the ninth text names itself as Test/bad8. A case
  // put in before it would shift the numbers, so new ones belong at the end.
  const struct {
    const char *yaml, *place, *message;
  } cases[] = {
      {"name: a\nchildren: [{name: b}}", "bad0.yaml:2", ""},
      {"name: a\nProbe: {nummer: 3}", "bad1.yaml:2", "nummer"},
      {"name: a\n\nProde: {}", "bad2.yaml:3", "unknown component type"},
      {"Probe:\n  target: nowhere", "bad3.yaml:2", "no such node"},
      {"Probe:\n  target: '@Test/none'", "bad4.yaml:2", "no such template"},
      {"Probe:\n  other: leaf\nchildren: [{name: leaf}]", "bad5.yaml:2", "lacks the component"},
      {"Probe:\n  number: many", "bad6.yaml:2", "number"},
      {"children:\n  - {use: Test/ring}", "ring.yaml:3", "includes itself"},
      {"use: Test/bad8", "bad8.yaml:1", "includes itself"},
      {"children:\n  - {name: $who}", "bad9.yaml:2", "unknown parameter"},
      {"children: 3", "bad10.yaml:1", "expected a list"},
      {"anchor: middle", "bad11.yaml:1", "unknown anchor"},
  };
  int index = 0;
  for (const auto& c : cases) {
    FaultCapture faults;
    TemplateOf("Test/bad" + std::to_string(index++), c.yaml);
    EXPECT_THAT(faults.Text(), testing::AllOf(testing::HasSubstr(c.place), testing::HasSubstr(c.message))) << c.yaml;
  }
}

// A built file's tree is let go, so that its pieces are read again when another file uses them; one with bad syntax is
// kept, so that its fault is not reported twice.
TEST(TemplatesTest, ABuiltFileLendsItsPiecesAndABadOneIsReportedOnce) {
  EXPECT_EQ(ChildNames(TemplateOf("Test/deck", "define: {pip: {name: pip}}\nchildren: [{use: pip}]")), "pip ");
  // The part after the colon names a piece in the other file's `define`. That file was built a
  // moment ago, so its text has to be read again here.
  EXPECT_EQ(ChildNames(TemplateOf("Test/table", "children: [{use: 'Test/deck:pip'}, {name: end}]")), "pip end ");
  FaultCapture faults;
  TemplateOf("Test/torn", "name: a\nchildren: [{name: b}}");
  EXPECT_TRUE(DataFiles::Load("Test/torn"));
  // TemplateOf reports the fault, and Load then finds the kept file without adding a second one.
  EXPECT_EQ(faults.Faults().size(), 1u);
}

// Aliases that copy what they name again and again would fill the memory from a few lines.
TEST(TemplatesTest, AliasesCopyWithinABound) {
  EXPECT_EQ(ChildNames(TemplateOf("Test/alias", "define: {pip: &pip {name: pip}}\nchildren: [*pip, *pip]")),
            "pip pip ");
  std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  // Each level holds ten aliases of the level before, so a has 10 values, b 100, and i would have
  // 10^9.
  for (char level = 'b'; level <= 'i'; ++level) {
    bomb += std::string(1, level) + ": &" + level + " [";
    for (int i = 0; i < 10; ++i) bomb += std::string(i ? ", *" : "*") + static_cast<char>(level - 1);
    bomb += "]\n";
  }
  FaultCapture faults;
  TemplateOf("Test/bomb", bomb);
  EXPECT_THAT(faults.Text(), testing::HasSubstr("bomb.yaml:5: aliases copy more than"));
}

// A component class whose name is not capitalised.
class marker : public Component {};

TEST(TemplatesTest, AComponentKeyMayBeLowerCaseWhenItNamesAComponent) {
  Register<marker>();
  EXPECT_TRUE(TemplateOf("Test/lower", "marker: {}\nProbe: {number: 2}")->GetComponent<marker>());
  FaultCapture faults;
  TemplateOf("Test/lowerBad", "name: a\nmarkers: {}");
  // An unknown key in lower case is taken for a misspelt field, whereas the capitalised `Prode`
  // above is reported as an unknown component type.
  EXPECT_THAT(faults.Text(), testing::HasSubstr("unknown field of a node"));
}

TEST(TemplatesTest, APieceTakesParametersSlotsAndOverrides) {
  DataFiles::AddText("Test/card.yaml", R"(
params: {title: ~, count: 2, framed: false}
Probe: {text: "card ${title}", number: 1}
children:
  - {name: frame, if: $framed}
  - {name: "pip${n}", repeat: $count}
  - {name: inside, slot: body, Probe: {number: 5}}
)");
  const Handle<Node> root = TemplateOf("Test/hand", R"(
use: Test/card
with: {title: ace, count: 3}
Probe: {number: 7}
body: [{name: $item, each: [left, right]}]
set: {inside: {Probe: {text: laid}}}
children: [{name: last}]
)");
  // `framed` keeps its default of false, so the frame is left out. The count of 3 replaces 2 and
  // numbers the pips from 1, and the user's own child comes after those of the piece.
  EXPECT_EQ(ChildNames(root), "pip1 pip2 pip3 inside last ");
  EXPECT_EQ(ChildNames(root->Find("inside")), "left right ");
  EXPECT_EQ(root->GetComponent<Probe>()->text, "card ace");
  EXPECT_EQ(root->GetComponent<Probe>()->number, 7);
  EXPECT_EQ(root->Find("inside")->GetComponent<Probe>()->text, "laid");
  // Overrides merge field by field: `set` changes the text and leaves the 5, just as the root
  // above takes the number 7 and keeps the text with its title filled in.
  EXPECT_EQ(root->Find("inside")->GetComponent<Probe>()->number, 5);
}

TEST(TemplatesTest, ACopyFollowsInnerReferencesAndKeepsOuterOnes) {
  const Handle<Node> menu = Instantiate(TemplateOf("Test/menu", R"(
Probe: {text: menu}
children:
  - name: row
    active: false
    Probe: {other: ..}
    children: [{name: target}, {name: marks0}, {name: marks1}]
)"));
  const Handle<Node> row = Instantiate(menu->Find("row"), menu);
  const Handle<Probe> probe = row->GetComponent<Probe>();
  EXPECT_EQ(row->Name(), "row(Clone)");
  // `..` leads out of the copied row, so the copy points to the same menu as the original.
  EXPECT_EQ(probe->other, menu->GetComponent<Probe>());
  // The text gives no value for `target` or `marks`; they are filled from the children of those
  // names. The copy must point to its own children and not to those of the first row.
  EXPECT_EQ(probe->target, row->Child(0));
  EXPECT_THAT(probe->marks, testing::ElementsAre(row->Child(1), row->Child(2)));
}

TEST(TemplatesTest, RectanglesFollowTheirParent) {
  const Handle<Node> page = Instantiate(TemplateOf("Test/page", R"(
size: [400, 200]
children:
  - {name: bar, anchor: fill-top, size: [0, 40], margin: 10}
  - {name: close, anchor: bottom-right, size: [48, 48], margin: [16, 8]}
)"));
  page->SetSize({600, 300});
  EXPECT_EQ(page->Find("bar")->Size(), Vec2(580, 40));
  // The page's origin is its centre, and a node's position is its anchored edge or corner. The bar
  // is 600 - 2 × 10 = 580 wide and its top edge lies at 150 - 10 = 140. The other node's corner is
  // at (300 - 16, -150 + 8) = (284, -142).
  EXPECT_EQ(page->Find("bar")->WorldPosition(), Vec3(0, 140, 0));
  EXPECT_EQ(page->Find("close")->WorldPosition(), Vec3(284, -142, 0));

  const Handle<Node> elsewhere = Node::Create("elsewhere");
  elsewhere->SetLocalPosition({100, 0, 0});
  elsewhere->SetLocalScale(Vec3(2));
  const Handle<Node> bar = page->Find("bar");
  bar->SetParent(elsewhere);
  EXPECT_EQ(bar->WorldPosition(), Vec3(0, 140, 0));
  // The new parent is moved and doubled in scale, so local values have to change for the bar to
  // stay put. Size times scale is compared, since that is what remains the same on the page.
  EXPECT_EQ(bar->Size() * Vec2(bar->WorldScale()), Vec2(580, 40));
}

}  // namespace
}  // namespace test
