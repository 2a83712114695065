#include "core/local/FontReplace.h"

#include <algorithm>
#include <cmath>

#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"

namespace VellPackage {
namespace {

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

bool FontAdapter::Capture(LabelKind kind) {
  label = FindLabel(*GetNode(), kind);
  if (!label) return false;
  textType = kind;
  initFont = label->GetFont();
  initMat = label->GetMaterial();
  initSize = FitsItself() ? label->BestFitMaxSize() : label->FontSize();
  initLineSpace = label->LineSpacing();
  return true;
}

void FontAdapter::Apply(const LocalOption& global) {
  if (!label) return;
  const LocalOption local = LocalOption::Find(opt, Localization::Language());
  if (IsDesignLanguage()) {
    label->SetFont(initFont);
    if (textType != LabelKind::TextType) label->SetMaterial(initMat);
    label->SetLineSpacing(initLineSpace);
    SetSize(initSize);
  } else if (global.Exists() || local.Exists()) {
    // The plain font decides whose options count, also for a rich label.
    const LocalOption& fonts = local.font ? local : global;
    label->SetFont(label->IsRich() ? fonts.fontAsset : fonts.font);
    label->SetMaterial(ChooseMaterial(global, local));
    label->SetLineSpacing(FirstPositive(local.defaultLineSpacing, global.defaultLineSpacing, initLineSpace));
    SetSize(initSize * FirstPositive(local.defaultFontScale, global.defaultFontScale, 1));
  }
}

void FontAdapter::SetSize(float size) const {
  label->SetFontSize(std::floor(size));
  if (FitsItself()) label->SetBestFitMaxSize(std::floor(size));
}

bool FontAdapter::FitsItself() const { return textType == LabelKind::TextType && label->BestFit(); }

void FontReplace::OnLocalize() {
  for (const LabelKind kind :
       {TextType::TextType, TextType::TextMeshType, TextType::RichTextUIType, TextType::RichText3DType}) {
    if (!isInited) isInited = Capture(kind);
  }
  Apply(Localization::currentOption);
}

const TextMaterial* FontReplace::ChooseMaterial(const LocalOption& global, const LocalOption& local) const {
  if (textType == TextType::TextMeshType && global.font) return global.fontMat;
  return label->IsRich() && local.fontMat ? local.fontMat : label->GetMaterial();
}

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
  if (_mesh) defaultMesh = _mesh->GetMesh();
}

void LocalMeshReplace::OnLocalize() {
  if (!_mesh) return;
  const auto pair = std::ranges::find(localMesh, Localization::Language(), &LocalMeshPair::lanCode);
  const bool hasOwnMesh = !IsDesignLanguage() && pair != localMesh.end() && pair->mesh;
  _mesh->SetMesh(hasOwnMesh ? pair->mesh : defaultMesh);
}

}  // namespace VellPackage
