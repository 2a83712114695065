/*
 * Gives the kinds of tab their bodies, written once as templates over Tab or TabValue.
 * TabValue::Select walks the indices and calls ActivateTab or DeactivateTab, which here show a
 * node, open a menu, swap a sprite, tint a target or move a marker. Small overloads level out the
 * differences between target types, and the instantiations at the end produce the code for the
 * classes that the header declares.
 */
#include "ui/tabs/TabKinds.h"

#include "core/resources/AssetBundleManager.h"
#include "engine/paint/SpriteRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/text/Label3D.h"
#include "engine/widgets/Image.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage {
namespace {

// The two overloads let SpriteTab have one body, although one target takes its sprite through a
// setter and the other through a field. A null sprite is passed on as it is.
void ShowSprite(Image& image, const Sprite* sprite) { image.SetSprite(sprite); }
void ShowSprite(SpriteRenderer& renderer, const Sprite* sprite) { renderer.sprite = sprite; }

Vec3 PositionOf(Vec3 place) { return place; }
// Read at the moment of selection, so a node that moves later does not take the marker along. The
// value is local to the node's parent, so it fits the marker only if both parents share a frame.
Vec3 PositionOf(Handle<Node> place) { return place->LocalPosition(); }

}  // namespace

template <class Form>
void ObjectTab<Form>::Describe(TypeBuilder<ObjectTab>& type) {
  // The word `template` is needed because the type of `type` depends on Form; without it the `<`
  // would be parsed as a comparison.
  type.template Base<Form>();
  type.template Field<&ObjectTab::objList>().Optional();
}

template <class Form>
void ObjectTab<Form>::Show(int num, bool shown) {
  // at() checks the range, so the plain index after it is within bounds.
  if (objList.at(num)) objList[num]->SetActive(shown);
}

template <class Form>
void MenuTab<Form>::Describe(TypeBuilder<MenuTab>& type) {
  type.template Base<Form>();
  type.template Field<&MenuTab::menuList>();
}

template <class Form>
void MenuTab<Form>::ActivateTab(int num) {
  // Select goes upwards through the list, so with three menus and index 1 it closes the first,
  // opens the second and then closes the third.
  MenuManager::Instance->OpenMenu<Menu>(menuList.at(num));
}

template <class Form>
void MenuTab<Form>::DeactivateTab(int num) {
  MenuManager::Instance->CloseMenu<Menu>(menuList.at(num));
}

template <class Form>
void ScaleTab<Form>::Describe(TypeBuilder<ScaleTab>& type) {
  using T = ScaleTab;
  type.template Base<Form>();
  type.template Fields<&T::activeScale, &T::deactiveScale, &T::targetList>();
}

template <class Form, class Target>
void SpriteTab<Form, Target>::Describe(TypeBuilder<SpriteTab>& type) {
  using T = SpriteTab;
  type.template Base<Form>();
  type.template Field<&T::atlas>().Optional();
  type.template Fields<&T::assetBundleName, &T::atlasName, &T::activeSprName, &T::deactiveSprName, &T::targetList>();
}

template <class Form, class Target>
void SpriteTab<Form, Target>::ActivateTab(int num) {
  // A sprite once found is kept, so later changes to the names or the atlas do not show. One that
  // is still null is looked up again at each call.
  ShowSprite(*this->targetList.at(num), activeSprite ? activeSprite : SpriteInit(true));
}

template <class Form, class Target>
void SpriteTab<Form, Target>::DeactivateTab(int num) {
  ShowSprite(*this->targetList.at(num), deactiveSprite ? deactiveSprite : SpriteInit(false));
}

template <class Form, class Target>
const Sprite* SpriteTab<Form, Target>::SpriteInit(bool getActiveSprite) {
  // A bundle name overrides an atlas set in the data. The bundle must already be in the cache,
  // since the result is used at once.
  if (!assetBundleName.empty()) {
    atlas = AssetBundleManager::GetAssetBundleFromCache(assetBundleName)->template LoadAsset<SpriteAtlas>(atlasName);
  }
  // Both sprites stay null here, so the target is given a null sprite and the next call tries
  // again.
  if (!atlas) {
    ReportMissing("sprite atlas", atlasName);
    return nullptr;
  }
  // Both are fetched together, so one lookup serves the selected target and the others.
  activeSprite = atlas->GetSprite(activeSprName);
  deactiveSprite = atlas->GetSprite(deactiveSprName);
  return getActiveSprite ? activeSprite : deactiveSprite;
}

template <class Form, class Target, bool kSkipsAbsent>
void ColorTab<Form, Target, kSkipsAbsent>::Describe(TypeBuilder<ColorTab>& type) {
  type.template Base<Form>();
  type.template Fields<&ColorTab::activeColor, &ColorTab::deactiveColor>();
  FieldOptions targets = type.template Field<&ColorTab::targetList>();
  // The same flag governs loading and use: only the form that may omit its targets also passes
  // over empty handles in Tint.
  if (kSkipsAbsent) targets.Optional();
}

template <class Form, class Target, bool kSkipsAbsent>
void ColorTab<Form, Target, kSkipsAbsent>::Tint(int num, Color color) {
  const Handle<Target> target = this->targetList.at(num);
  if (target || !kSkipsAbsent) target->color = color;
}

template <class Form, class Place>
void MarkerTab<Form, Place>::Describe(TypeBuilder<MarkerTab>& type) {
  type.template Base<Form>();
  type.template Field<&MarkerTab::target>().Optional();
  type.template Fields<&MarkerTab::targetList, &MarkerTab::offset>();
}

template <class Form, class Place>
void MarkerTab<Form, Place>::ActivateTab(int num) {
  // OutOfRange may have hidden the marker, so each valid selection shows it again.
  target->SetActive(true);
  // A place at (10, 0, 0) with an offset of (0, 5, 0) puts the marker at (10, 5, 0).
  target->SetLocalPosition(PositionOf(this->targetList.at(num)) + offset);
}

void TabPosVector::Describe(TypeBuilder<TabPosVector>& type) {
  // MarkerTab without arguments names the base that this class inherits, MarkerTab<Tab, Vec3>.
  type.Base<MarkerTab>();
  type.Field<&TabPosVector::targetHelper>();
  type.Methods<&TabPosVector::SetPostionFromHelper>();
}

void TabPosVector::SetPostionFromHelper() {
  // Cleared first, so that repeated calls do not pile up entries. The positions are copies, and
  // moving a helper needs another call. Without helpers the list is empty and every index is out
  // of range.
  targetList.clear();
  for (Handle<Node> helper : targetHelper) targetList.push_back(helper->LocalPosition());
}

// The bodies above are visible only in this source file, so each combination that the header's
// classes use needs a line here, or linking fails.
template class ObjectTab<Tab>;
template class ObjectTab<TabValue>;
template class MenuTab<Tab>;
template class MenuTab<TabValue>;
template class ScaleTab<Tab>;
template class ScaleTab<TabValue>;
template class SpriteTab<Tab, Image>;
template class SpriteTab<TabValue, Image>;
template class SpriteTab<Tab, SpriteRenderer>;
template class SpriteTab<TabValue, SpriteRenderer>;
template class ColorTab<Tab, Image>;
template class ColorTab<TabValue, Image>;
template class ColorTab<Tab, SpriteRenderer>;
template class ColorTab<TabValue, SpriteRenderer>;
template class ColorTab<Tab, Label>;
template class ColorTab<TabValue, Label>;
template class MarkerTab<Tab, Handle<Node>>;
template class MarkerTab<TabValue, Handle<Node>>;
// The two forms of this kind differ: the component tints a Label and skips absent targets, while
// the value form below tints a Label3D and needs them all.
template class ColorTab<Tab, Label, true>;
template class ColorTab<TabValue, Label3D>;
template class MarkerTab<Tab, Vec3>;
template class MarkerTab<TabValue, Vec3>;

}  // namespace VellPackage
