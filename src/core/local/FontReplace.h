#pragma once

#include "core/local/LabelKind.h"
#include "core/local/LocalOption.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace VellPackage {

// Adapts its node to the language, when enabled and when the language changes.
class LanguageAdapter : public Component {
 public:
  static void Describe(TypeBuilder<LanguageAdapter>& type);

  virtual void OnLocalize() = 0;

  // The language that the node was designed in.
  std::string defaultLanCode = "english";

 protected:
  void OnEnabled() override { OnLocalize(); }
  bool IsDesignLanguage() const;
};

// Sets a label's font, size and line spacing by the language's options; its own list of options wins over those.
class FontAdapter : public LanguageAdapter {
 public:
  static void Describe(TypeBuilder<FontAdapter>& type);

  std::vector<LocalOption> opt;

 protected:
  // Keeps the label and its designed values; false when the node has none of that kind.
  bool Capture(LabelKind kind);
  void Apply(const LocalOption& global);
  virtual const TextMaterial* ChooseMaterial(const LocalOption& global, const LocalOption& local) const = 0;

  LabelKind textType = LabelKind::TextType;
  Handle<TextBody> label;

 private:
  void SetSize(float size) const;
  bool FitsItself() const;

  const Font* initFont = nullptr;
  const TextMaterial* initMat = nullptr;
  float initSize = 0;
  float initLineSpace = 0;
};

// For a label of any kind.
class FontReplace : public FontAdapter {
 public:
  using TextType = LabelKind;

  void OnLocalize() override;

 private:
  const TextMaterial* ChooseMaterial(const LocalOption& global, const LocalOption& local) const override;

  bool isInited = false;
};

// For a plain 3D label, which always takes the language's material.
class FontReplaceTextMesh : public FontAdapter {
 public:
  void OnLocalize() override;

 private:
  void OnCreated() override { Capture(LabelKind::TextMeshType); }
  const TextMaterial* ChooseMaterial(const LocalOption& global, const LocalOption& local) const override;
};

// Swaps a whole mesh, such as a sign with lettering.
class LocalMeshReplace : public LanguageAdapter {
 public:
  struct LocalMeshPair {
    std::string lanCode;
    const Mesh* mesh = nullptr;

    static void Describe(TypeBuilder<LocalMeshPair>& type);
  };

  static void Describe(TypeBuilder<LocalMeshReplace>& type);

  void OnLocalize() override;

  std::vector<LocalMeshPair> localMesh;

 private:
  void OnCreated() override;

  const Mesh* defaultMesh = nullptr;
  Handle<MeshRenderer> _mesh;
};

}  // namespace VellPackage
