#pragma once

#include "core/local/LabelKind.h"
#include "core/local/LocalOption.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Label3D;
class Mesh;
class MeshRenderer;
class RichLabel;
class RichLabel3D;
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
  // Keeps the label's designed values; false when there is no label.
  bool Capture(Handle<TextBody> label, LabelKind kind);
  void Apply(const LocalOption& global);
  // The label that was captured, if any.
  virtual Handle<TextBody> Label() const = 0;
  virtual const TextMaterial* ChooseMaterial(const LocalOption& global, const LocalOption& local) const = 0;

  LabelKind textType = LabelKind::TextType;

 private:
  void Restore(TextBody& label) const;
  void SetSize(TextBody& label, float size) const;
  bool FitsItself(const TextBody& label) const;

  const Font* initFont = nullptr;
  // A rich label's font.
  const Font* initFontAsset = nullptr;
  const TextMaterial* initMat = nullptr;
  float initSize = 0;
  float initLineSpace = 0;
};

// For a label of any kind.
class FontReplace : public FontAdapter {
 public:
  using TextType = LabelKind;

  void OnLocalize() override;

  // The label found on the node; one at most is set.
  Handle<engine::Label> text;
  Handle<Label3D> textMesh;
  Handle<RichLabel> richTextUI;
  Handle<RichLabel3D> richText3D;

 private:
  Handle<TextBody> Label() const override;
  const TextMaterial* ChooseMaterial(const LocalOption& global, const LocalOption& local) const override;

  bool isInited = false;
};

// For a plain 3D label, which always takes the language's material.
class FontReplaceTextMesh : public FontAdapter {
 public:
  void OnLocalize() override;

  Handle<Label3D> lbl;

 private:
  void OnCreated() override;
  Handle<TextBody> Label() const override;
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
