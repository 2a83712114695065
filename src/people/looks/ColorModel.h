#pragma once

#include "core/model/Model.h"
#include "engine/tween/Gradient.h"

namespace VellPackage::Tycoon::Adoptor {

// The colours that looks are drawn from. An unknown group gives white.
class ColorModel : public Model<ColorModel> {
 public:
  struct ColorEntity {
    Color color;
    // A drawn colour is multiplied by a random point of this.
    Gradient RandomMultiplyer;
    float ratioWeight = 0;

    static void Describe(TypeBuilder<ColorEntity>& type);
  };

  struct ColorEntityGroup {
    std::string key;
    std::vector<ColorEntity> colorEntity;

    static void Describe(TypeBuilder<ColorEntityGroup>& type);
  };

  static void Describe(TypeBuilder<ColorModel>& type);

  Color GetRandomColor(const std::vector<ColorEntity>& entries) const;
  Color GetSkinColor() const;
  Color GetGroupColor(const std::string& groupName) const;
  // The entry's plain colour; that of the first for an index outside the group.
  Color GetGroupColor(const std::string& groupName, int index) const;
  // Null when there is none.
  const ColorEntityGroup* FindGroup(const std::string& groupName) const;

  // The swatches of the colour picker.
  std::vector<Color> userFavotiteColor;
  std::vector<ColorEntity> skinColor;
  std::vector<ColorEntityGroup> colorEntityGroup;

 private:
  void CheckData() const;
};

// How a catalogue row is coloured.
struct ColorValue {
  bool isColorChangable = false;
  Color defaultColor;
  std::string randomColorGroup;

  static void Describe(TypeBuilder<ColorValue>& type);

  Color GetRandomColor() const;
};

}  // namespace VellPackage::Tycoon::Adoptor
