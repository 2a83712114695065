/*
 * Builds template trees from data files, keeps one per path, and finds the object that a reference
 * in data means. Find makes the nodes, lists the root in a map and only then has the fields read.
 * Resolve gathers the nodes that a text or an inline map can mean, then takes the first object
 * among them that the caller accepts. Instantiate copies a tree into the world and activates the
 * copy last.
 */
#include "engine/scene/templates/Templates.h"

#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/Kit.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/scene/World.h"
#include "engine/scene/templates/TemplateBuilder.h"

namespace engine {
namespace {

using Acceptor = std::function<bool(Object*)>;

// The node itself is tried before its components, so a test that holds for both answers the node.
Object* Accepted(Node& node, const Acceptor& accepts) {
  if (accepts(&node)) return &node;
  for (const auto& component : node.Components()) {
    if (accepts(component.get())) return component.get();
  }
  return nullptr;
}

// The nodes that `path` may mean, best first: those below `scope`, then those below each of its ancestors in turn.
std::vector<Handle<Node>> Candidates(std::string_view path, Handle<Node> scope) {
  // Each leading "../" moves the scope up by one: "../../Icon" becomes "Icon", two nodes up. The
  // min is for a bare "..", which is shorter than the 3 characters taken off. Climbing past the
  // root leaves no scope, and nothing is found.
  for (; scope && (path == ".." || path.starts_with("../")); scope = scope->Parent()) {
    path.remove_prefix(std::min<size_t>(3, path.size()));
  }
  if (scope && (path.empty() || path == ".")) return {scope};
  for (; scope; scope = scope->Parent()) {
    std::vector<Handle<Node>> found = scope->FindAll(path);
    if (scope->Name() == path) found.push_back(scope);
    // The first level with a match ends the search, even if its nodes turn out to lack the wanted
    // component.
    if (!found.empty()) return found;
  }
  return {};
}

Object* FirstAccepted(const std::vector<Handle<Node>>& nodes, const Acceptor& accepts) {
  for (Handle<Node> node : nodes) {
    if (Object* object = Accepted(*node, accepts)) return object;
  }
  return nullptr;
}

// "@Folder/Name" is a template's root, "@Folder/Name:path" a node inside it.
std::vector<Handle<Node>> NodesMeant(const Data& data, Handle<Node> scope) {
  if (data.IsMap()) {
    TemplateBuilder builder;
    Node& root = builder.BuildNodes(data, data.Key());
    builder.ReadComponents();
    return {&root};
  }
  const std::string& text = data.AsString();
  if (!text.starts_with('@')) return Candidates(text, scope);
  const size_t colon = text.find(':');
  // In "@Menu/Option:Icon" the colon is at 12, so 11 characters from 1 give "Menu/Option". Without
  // a colon, npos - 1 reaches past the end and substr takes the whole rest.
  const Handle<Node> root = Templates::Find(text.substr(1, colon - 1));
  if (!root) data.Fail("no such template: " + text);
  return colon == std::string::npos ? std::vector{root} : root->FindAll(text.substr(colon + 1));
}

}  // namespace

Handle<Node> Templates::Find(const std::string& path) {
  static auto* built = new std::map<std::string, Handle<Node>>;
  // A missing file is not remembered here, so each Find for it asks DataFiles again.
  if (const auto known = built->find(path); known != built->end()) return known->second;
  const Data* file = DataFiles::Load(path);
  if (!file) return nullptr;

  const bool isPiece = IsPiece(*file);
  Data tree;
  ReportingErrors(*file, [&] { tree = ExpandKit(*file); });
  TemplateBuilder builder;
  Node& root = builder.BuildNodes(tree, "");
  // A name that the root only has from a kit piece does not count.
  if (!file->Find("name")) root.SetName(path.substr(path.rfind('/') + 1));
  // Listed before its fields are read, so that templates may refer to each other.
  (*built)[path] = &root;
  builder.ReadComponents();
  // The template is built, and another file's pieces are read afresh when needed.
  if (!isPiece) DataFiles::Forget(path);
  return &root;
}

Handle<Node> Templates::Get(const std::string& path) {
  const Handle<Node> root = Find(path);
  if (!root) ReportMissing("template", path);
  return root;
}

std::vector<Handle<Node>> Templates::LoadAll(const std::string& folder) {
  std::vector<Handle<Node>> roots;
  for (const std::string& path : DataFiles::List(folder)) {
    const Data& file = *DataFiles::Load(path);
    // `file` must not be used after Find, which may make DataFiles forget it.
    if (!IsPiece(file) && !Assets::IsCollection(file)) roots.push_back(Find(path));
  }
  return roots;
}

Object* Templates::Resolve(const Data& data, Handle<Node> scope, const Acceptor& accepts) {
  // "path:Type" picks one of several components that would do.
  if (const size_t colon = data.IsScalar() ? data.AsString().rfind(':') : std::string::npos;
      colon != std::string::npos) {
    // Only a known type name is split off, and it narrows what the caller accepts. Otherwise the
    // text stays whole, and the colon in "@Menu/Option:Icon" leads to a node.
    if (const TypeInfo* type = Types::FindByName(data.AsString().substr(colon + 1))) {
      return Resolve(data.Derive(Data::Kind::Scalar, data.AsString().substr(0, colon)), scope,
                     [&](Object* object) { return TypeOf(*object).IsA(*type) && accepts(object); });
    }
  }
  const std::vector<Handle<Node>> nodes = NodesMeant(data, scope);
  if (nodes.empty()) data.Fail("no such node: " + data.AsString());
  Object* object = FirstAccepted(nodes, accepts);
  if (!object) data.Fail(nodes.front()->Path() + " lacks the component that is needed here");
  return object;
}

Object* Templates::ResolveByName(std::string_view name, Handle<Node> scope, const Acceptor& accepts) {
  // Unlike Resolve, this looks only below `scope`, and finding nothing is no error.
  return FirstAccepted(scope->FindAll(name), accepts);
}

Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent) { return Instantiate(original, parent, nullptr); }

Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent, const std::function<void(Node&)>& prepare) {
  World& world = World::Get();
  Node& copy = world.Copy(*original, parent ? *parent : world.ActiveContainer());
  copy.SetName(original->Name() + "(Clone)");
  if (prepare) prepare(copy);
  world.Activate(copy);
  return &copy;
}

}  // namespace engine
