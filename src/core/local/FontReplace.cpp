/*
 * Fits labels and meshes to the current language. Each adapter captures the designed values first;
 * OnLocalize then puts them back for the design language or applies the replacements for another
 * one. FontAdapter holds the steps that labels share, while its subclasses supply the label, the
 * global option and the choice of material. Sizes and spacing start from the captured values and
 * not from the label's present ones, so repeated changes of language do not add up.
 */
#include "core/local/FontReplace.h"

#include <algorithm>
#include <cmath>

#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/text/Label.h"
#include "engine/text/Label3D.h"

namespace VellPackage {
namespace {

// Zero or less counts as not set. Local 0 and global 1.2 give 1.2; with both at 0 the fallback is
// used.
float FirstPositive(float local, float global, float fallback) {
  return local > 0 ? local : global > 0 ? global : fallback;
}

}  // namespace

void LanguageAdapter::Describe(TypeBuilder<LanguageAdapter>& type) {
  type.Base<Component>();
  type.Field<&LanguageAdapter::defaultLanCode>();
  type.Methods<&LanguageAdapter::OnLocalize>();
}

bool LanguageAdapter::IsDesignLanguage() const { return Localization::Language() == defaultLanCode; }

void FontAdapter::Describe(TypeBuilder<FontAdapter>& type) {
  type.Base<LanguageAdapter>();
  type.Field<&FontAdapter::opt>();
}

bool FontAdapter::Capture(Handle<TextBody> label, LabelKind kind) {
  if (!label) return false;
  // Has to be set before FitsItself is called below, which reads it.
  textType = kind;
  (label->IsRich() ? initFontAsset : initFont) = label->GetFont();
  initMat = label->GetMaterial();
  // For a label with best fit the designed size is its upper limit, which SetSize later scales in
  // turn.
  initSize = FitsItself(*label) ? label->BestFitMaxSize() : label->FontSize();
  initLineSpace = label->LineSpacing();
  return true;
}

void FontAdapter::Apply(const LocalOption& global) {
  const Handle<TextBody> label = Label();
  if (!label) return;
  const LocalOption local = LocalOption::Find(opt, Localization::Language());
  // Tested first, so options listed for the design language have no effect. In another language
  // with neither a global nor a local option the label is left as it is.
  if (IsDesignLanguage()) {
    Restore(*label);
  } else if (global.Exists() || local.Exists()) {
    // The plain font decides whose options count, also for a rich label.
    const LocalOption& fonts = local.font ? local : global;
    label->SetFont(label->IsRich() ? fonts.fontAsset : fonts.font);
    label->SetMaterial(ChooseMaterial(global, local));
    label->SetLineSpacing(FirstPositive(local.defaultLineSpacing, global.defaultLineSpacing, initLineSpace));
    SetSize(*label, initSize * FirstPositive(local.defaultFontScale, global.defaultFontScale, 1));
  }
}

// Only what was captured: a label met for the first time in another language keeps what it has.
void FontAdapter::Restore(TextBody& label) const {
  const Font* font = label.IsRich() ? initFontAsset : initFont;
  if (!font) return;
  label.SetFont(font);
  // For a plain canvas label ChooseMaterial returns the material it already has, so there is none
  // to put back.
  if (textType != LabelKind::TextType) label.SetMaterial(initMat);
  label.SetLineSpacing(initLineSpace);
  SetSize(label, initSize);
}

void FontAdapter::SetSize(TextBody& label, float size) const {
  // Sizes are rounded down to whole numbers: a designed 24 at scale 0.9 is 21.6 and is set as 21.
  label.SetFontSize(std::floor(size));
  if (FitsItself(label)) label.SetBestFitMaxSize(std::floor(size));
}

bool FontAdapter::FitsItself(const TextBody& label) const { return textType == LabelKind::TextType && label.BestFit(); }

void FontReplace::OnLocalize() {
  using enum TextType;
  for (const LabelKind kind : {TextType, TextMeshType, RichTextUIType, RichText3DType}) {
    // Stops at the first kind found. On later calls it ends the loop at once, so the designed
    // values are not overwritten by those of another language.
    if (isInited) break;
    const Handle<TextBody> found = FindLabel(*GetNode(), kind);
    switch (kind) {
      case TextType: text = found.As<engine::Label>(); break;
      case TextMeshType: textMesh = found.As<Label3D>(); break;
      case RichTextUIType: richTextUI = found.As<RichLabel>(); break;
      case RichText3DType: richText3D = found.As<RichLabel3D>(); break;
    }
    // Capture returns false for a null label, so the search goes on with the next kind and, if
    // none is found, starts again at the next call.
    isInited = Capture(found, kind);
  }
  Apply(Localization::currentOption);
}

Handle<TextBody> FontReplace::Label() const {
  switch (textType) {
    case TextType::TextType: return text;
    case TextType::TextMeshType: return textMesh;
    case TextType::RichTextUIType: return richTextUI;
    case TextType::RichText3DType: return richText3D;
  }
  return nullptr;
}

const TextMaterial* FontReplace::ChooseMaterial(const LocalOption& global, const LocalOption& local) const {
  if (textType == TextType::TextMeshType && global.font) return global.fontMat;
  // A rich label takes the material from its own list if there is one; otherwise the present
  // material stays.
  return Label()->IsRich() && local.fontMat ? local.fontMat : Label()->GetMaterial();
}

void FontReplaceTextMesh::OnCreated() {
  lbl = FindLabel(*GetNode(), LabelKind::TextMeshType).As<Label3D>();
  // Done at creation, so that the designed values are kept before Apply changes the label.
  Capture(lbl, LabelKind::TextMeshType);
}

Handle<TextBody> FontReplaceTextMesh::Label() const { return lbl; }

void FontReplaceTextMesh::OnLocalize() { Apply(Localization::GetLocalOption(Localization::Language())); }

const TextMaterial* FontReplaceTextMesh::ChooseMaterial(const LocalOption& global, const LocalOption&) const {
  return global.fontMat;
}

void LocalMeshReplace::LocalMeshPair::Describe(TypeBuilder<LocalMeshPair>& type) {
  type.Field<&LocalMeshPair::lanCode>();
  type.Field<&LocalMeshPair::mesh>().Optional();
}

void LocalMeshReplace::Describe(TypeBuilder<LocalMeshReplace>& type) {
  type.Base<LanguageAdapter>();
  type.Field<&LocalMeshReplace::localMesh>();
}

void LocalMeshReplace::OnCreated() {
  _mesh = GetComponent<MeshRenderer>();
  // Kept as the fallback for the design language and for languages without a mesh of their own.
  if (_mesh) defaultMesh = _mesh->GetMesh();
}

void LocalMeshReplace::OnLocalize() {
  if (!_mesh) return;
  // If a language is listed twice, the first entry counts.
  const auto pair = std::ranges::find(localMesh, Localization::Language(), &LocalMeshPair::lanCode);
  // The test against end() must come before pair->mesh, since there is no entry to read there. An
  // entry without a mesh falls back to the designed one.
  const bool hasOwnMesh = !IsDesignLanguage() && pair != localMesh.end() && pair->mesh;
  _mesh->SetMesh(hasOwnMesh ? pair->mesh : defaultMesh);
}

}  // namespace VellPackage
