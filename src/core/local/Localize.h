#pragma once

#include "core/local/LabelKind.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Puts a text of the table into a label of its node: at its start, when enabled again and when the language changes.
class LocalizedLabel : public Component {
 public:
  static void Describe(TypeBuilder<LocalizedLabel>& type);

  virtual void OnLocalize() = 0;

 protected:
  void OnStart() override;
  void OnEnabled() override;

  void Write(const std::string& text, std::initializer_list<LabelKind> kinds) const;
  // The text of the last of these labels that the node has.
  std::string Read(std::initializer_list<LabelKind> kinds) const;

 private:
  bool mStarted = false;
};

// One text, in the node's first label of any kind. In data: `Localize: ok`.
class Localize : public LocalizedLabel {
 public:
  static void Describe(TypeBuilder<Localize>& type);

  void OnLocalize() override;
  // The empty text changes nothing.
  void SetValue(const std::string& value) const;

  std::string key;
  bool toUpper = false;
};

// A text as the argument of a fixed format, in canvas labels. Without a key, the label's own text is the key.
class LocalizeFormat : public LocalizedLabel {
 public:
  static void Describe(TypeBuilder<LocalizeFormat>& type);

  void OnLocalize() override;

  std::string key;
  std::string formatString;
};

// A text as the format of a fixed argument, in plain labels. Without a key, the label's own text is the key.
class LocalizeFormatInverse : public LocalizedLabel {
 public:
  static void Describe(TypeBuilder<LocalizeFormatInverse>& type);

  void OnLocalize() override;

  std::string key;
  std::string argString;
};

// Several texts with `linkString` between them, in any label but a rich 3D one.
class LocalizeLink : public LocalizedLabel {
 public:
  static void Describe(TypeBuilder<LocalizeLink>& type);

  void OnLocalize() override;

  std::vector<std::string> key;
  std::string linkString;
  bool toUpper = false;
};

}  // namespace VellPackage
