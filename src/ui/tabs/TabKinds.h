#pragma once

#include "ui/tabs/Tab.h"

namespace engine {
class Image;
class Label;
class Label3D;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
}  // namespace engine

// Each kind of tab has one body, whose `Form` is Tab or TabValue. The classes to use are at the end.
namespace VellPackage {

// Activates the selected object and deactivates the others. Absent entries are skipped.
template <class Form>
class ObjectTab : public Form {
 public:
  static void Describe(TypeBuilder<ObjectTab>& type);

  std::any GetTabList() const override { return objList; }
  int GetLength() const override { return static_cast<int>(objList.size()); }
  void ActivateTab(int num) override { Show(num, true); }
  void DeactivateTab(int num) override { Show(num, false); }

  std::vector<Handle<Node>> objList;

 private:
  void Show(int num, bool shown);
};

// Opens the selected menu and closes the others, by name.
template <class Form>
class MenuTab : public Form {
 public:
  static void Describe(TypeBuilder<MenuTab>& type);

  std::any GetTabList() const override { return menuList; }
  int GetLength() const override { return static_cast<int>(menuList.size()); }
  void ActivateTab(int num) override;
  void DeactivateTab(int num) override;

  std::vector<std::string> menuList;
};

template <class Form, class Target>
class TargetListTab : public Form {
 public:
  std::any GetTabList() const override { return targetList; }
  int GetLength() const override { return static_cast<int>(targetList.size()); }

  std::vector<Target> targetList;
};

template <class Form>
class ScaleTab : public TargetListTab<Form, Handle<Node>> {
 public:
  static void Describe(TypeBuilder<ScaleTab>& type);

  void ActivateTab(int num) override { this->targetList.at(num)->SetLocalScale(activeScale); }
  void DeactivateTab(int num) override { this->targetList.at(num)->SetLocalScale(deactiveScale); }

  Vec3 activeScale{1};
  Vec3 deactiveScale{1};
};

// Gives the targets one of two sprites of an atlas.
template <class Form, class Target>
class SpriteTab : public TargetListTab<Form, Handle<Target>> {
 public:
  static void Describe(TypeBuilder<SpriteTab>& type);

  void ActivateTab(int num) override;
  void DeactivateTab(int num) override;
  // Looks both sprites up; with a bundle name, in the atlas of that loaded bundle.
  const Sprite* SpriteInit(bool getActiveSprite);

  const SpriteAtlas* atlas = nullptr;
  std::string assetBundleName, atlasName;
  std::string activeSprName, deactiveSprName;

 private:
  const Sprite* activeSprite = nullptr;
  const Sprite* deactiveSprite = nullptr;
};

template <class Form, class Target, bool kSkipsAbsent = false>
class ColorTab : public TargetListTab<Form, Handle<Target>> {
 public:
  static void Describe(TypeBuilder<ColorTab>& type);

  void ActivateTab(int num) override { Tint(num, activeColor); }
  void DeactivateTab(int num) override { Tint(num, deactiveColor); }

  Color activeColor;
  Color deactiveColor;

 private:
  void Tint(int num, Color color);
};

// Moves one marker to the selected place, a node or a position, and hides it when the selection is out of range.
template <class Form, class Place>
class MarkerTab : public TargetListTab<Form, Place> {
 public:
  static void Describe(TypeBuilder<MarkerTab>& type);

  void ActivateTab(int num) override;
  void DeactivateTab(int) override {}
  void OutOfRange() override { target->SetActive(false); }

  Handle<Node> target;
  Vec3 offset{0};
};

class TabSelect : public ObjectTab<Tab> {};
class TabSelectValue : public ObjectTab<TabValue> {};
class TabMenu : public MenuTab<Tab> {};
class TabMenuValue : public MenuTab<TabValue> {};
class TabScale : public ScaleTab<Tab> {};
class TabScaleValue : public ScaleTab<TabValue> {};
class TabImage : public SpriteTab<Tab, Image> {};
class TabImageValue : public SpriteTab<TabValue, Image> {};
class TabSprite : public SpriteTab<Tab, SpriteRenderer> {};
class TabSpriteValue : public SpriteTab<TabValue, SpriteRenderer> {};
class TabImageColor : public ColorTab<Tab, Image> {};
class TabImageColorValue : public ColorTab<TabValue, Image> {};
class TabSpriteColor : public ColorTab<Tab, SpriteRenderer> {};
class TabSpriteColorValue : public ColorTab<TabValue, SpriteRenderer> {};
class TabTextColor : public ColorTab<Tab, Label> {};
class TabTextColorValue : public ColorTab<TabValue, Label> {};
class TabPosition : public MarkerTab<Tab, Handle<Node>> {};
class TabPositionValue : public MarkerTab<TabValue, Handle<Node>> {};
class TabTextMeshColor : public ColorTab<Tab, Label, true> {};
class TabTextMeshColorValue : public ColorTab<TabValue, Label3D> {};
class TabPosVectorValue : public MarkerTab<TabValue, Vec3> {};

class TabPosVector : public MarkerTab<Tab, Vec3> {
 public:
  static void Describe(TypeBuilder<TabPosVector>& type);

  // Replaces the positions by those of the helper nodes.
  void SetPostionFromHelper();

  std::vector<Handle<Node>> targetHelper;
};

}  // namespace VellPackage
