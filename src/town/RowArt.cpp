/*
 * Fills in a table row's model and icon by name and checks that models are complete. What a row
 * already has stays unless a lookup finds something.
 */
#include "town/RowArt.h"

#include "engine/assets/data/DataFiles.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/templates/Templates.h"
#include "town/DataRule.h"

namespace VellPackage::Tycoon::RowArt {

void FindModel(Handle<Node>& model, const std::string& path) {
  if (!model) model = Templates::Find(path);
  if (model) return;
  // For "a/b" this looks in the template "a/all" for the node "b".
  const size_t slash = path.rfind('/');
  if (const Handle<Node> all = Templates::Find(path.substr(0, slash) + "/all"))
    model = all->Find(path.substr(slash + 1));
}

void FindIcon(const Sprite*& icon, const std::string& name) {
  if (const Sprite* drawn = Assets::Find<Sprite>("icon_" + name)) icon = drawn;
}

void CheckModel(Handle<Object> model, const std::string& folder) {
  // An empty folder passes, since no row is expected to have a model there.
  CheckRule(model || DataFiles::List(folder).empty(), "the row has no model in " + folder);
}

}  // namespace VellPackage::Tycoon::RowArt
