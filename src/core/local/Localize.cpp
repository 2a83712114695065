/*
 * Fills the labels of a node with texts from Localization. LocalizedLabel decides when: OnStart, a
 * later OnEnabled and the message about a new language lead to OnLocalize, in which each subclass
 * fetches its texts and writes them. Read and Write take lists of label kinds and skip the kinds
 * that the node lacks.
 */
#include "core/local/Localize.h"

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {

using enum LabelKind;

void LocalizedLabel::Describe(TypeBuilder<LocalizedLabel>& type) {
  type.Base<Component>();
  type.Methods<&LocalizedLabel::OnLocalize>();
}

void LocalizedLabel::OnStart() {
  mStarted = true;
  OnLocalize();
}

void LocalizedLabel::OnEnabled() {
  // Enabling before the start is passed over, as OnStart writes the text itself.
  if (mStarted) OnLocalize();
}

void LocalizedLabel::Write(const std::string& text, std::initializer_list<LabelKind> kinds) const {
  for (const LabelKind kind : kinds) {
    if (const Handle<TextBody> label = FindLabel(*GetNode(), kind)) label->SetText(text);
  }
}

std::string LocalizedLabel::Read(std::initializer_list<LabelKind> kinds) const {
  std::string text;
  for (const LabelKind kind : kinds) {
    if (const Handle<TextBody> label = FindLabel(*GetNode(), kind)) text = label->Text();
  }
  return text;
}

void Localize::Describe(TypeBuilder<Localize>& type) {
  type.Base<LocalizedLabel>();
  type.Field<&Localize::key>().Names("text").Shorthand();
  type.Field<&Localize::toUpper>();
}

void Localize::OnLocalize() {
  if (!key.empty()) SetValue(Localization::Get(key));
}

void Localize::SetValue(const std::string& value) const {
  if (value.empty()) return;
  // The order is the precedence: on a node with both a TextType and a TextMeshType label, just the
  // TextType one is written.
  for (const LabelKind kind : {TextType, RichTextUIType, TextMeshType, RichText3DType}) {
    if (const Handle<TextBody> label = FindLabel(*GetNode(), kind))
      return label->SetText(toUpper ? ToUpper(value) : value);
  }
}

void LocalizeFormat::Describe(TypeBuilder<LocalizeFormat>& type) {
  type.Base<LocalizedLabel>();
  type.Field<&LocalizeFormat::key>().Names("text");
  type.Field<&LocalizeFormat::formatString>();
}

void LocalizeFormat::OnLocalize() {
  const auto labels = {TextType, RichTextUIType};
  // The key is kept, because after the first write the label holds the translated text, which
  // could no longer serve as the key.
  if (key.empty()) key = Read(labels);
  const std::string value = Localization::Get(key);
  // With the format "[{0}]" and the text "OK" this writes "[OK]".
  if (!value.empty()) Write(formatString.empty() ? value : Format(formatString, value), labels);
}

void LocalizeFormatInverse::Describe(TypeBuilder<LocalizeFormatInverse>& type) {
  type.Base<LocalizedLabel>();
  type.Field<&LocalizeFormatInverse::key>().Names("text");
  type.Field<&LocalizeFormatInverse::argString>();
}

void LocalizeFormatInverse::OnLocalize() {
  const auto labels = {TextType, TextMeshType};
  if (key.empty()) key = Read(labels);
  const std::string value = Localization::Get(key);
  // Here the translated text is the pattern: "Level {0}" with the argument "5" gives "Level 5".
  if (!value.empty()) Write(argString.empty() ? value : Format(value, argString), labels);
}

void LocalizeLink::Describe(TypeBuilder<LocalizeLink>& type) {
  type.Base<LocalizedLabel>();
  type.Field<&LocalizeLink::key>().Names("text");
  type.Fields<&LocalizeLink::linkString, &LocalizeLink::toUpper>();
}

void LocalizeLink::OnLocalize() {
  if (key.empty()) return;
  std::vector<std::string> texts;
  for (const std::string& part : key) texts.push_back(Localization::Get(part));
  const std::string text = Join(texts, linkString);
  // Upper case covers linkString too: "On" and "Off" joined by " or " become "ON OR OFF".
  Write(toUpper ? ToUpper(text) : text, {TextType, TextMeshType, RichTextUIType});
}

}  // namespace VellPackage
