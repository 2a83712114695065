/*
 * Turns YAML into live nodes: BuildTemplate expands the kit pieces and builds a template, and the
 * two Spawn functions instantiate it.
 */
#include "tests/support/TestNodes.h"

#include "engine/assets/Kit.h"
#include "engine/scene/templates/TemplateBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/layout/Layout.h"

namespace test {

using namespace engine;

namespace {

Handle<Node> BuildTemplate(const std::string& yaml) {
  TemplateBuilder builder;
  Node& root = builder.BuildNodes(ExpandKit(Data::Parse(yaml, "test")), "test");
  // Comes after BuildNodes, which makes the nodes that the components belong to.
  builder.ReadComponents();
  return &root;
}

}  // namespace

Handle<Node> Spawn(const std::string& yaml) { return Instantiate(BuildTemplate(yaml)); }

Handle<Node> SpawnOnCanvas(const std::string& yaml) {
  const Handle<Node> canvas = Node::Create("canvas");
  canvas->AddComponent<Canvas>();
  Instantiate(BuildTemplate(yaml), canvas);
  // Lays out at once, so that a caller can read sizes and places without running a frame.
  Layout::Flush();
  return canvas;
}

}  // namespace test
