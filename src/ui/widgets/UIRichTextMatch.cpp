/*
 * Copies the source label's text to the target label at each update, so both labels have to be
 * set.
 */
#include "ui/widgets/UIRichTextMatch.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace VellPackage {

void UIRichTextMatch::Describe(TypeBuilder<UIRichTextMatch>& type) {
  type.Base<UpdatableBehaviour>();
  type.Fields<&UIRichTextMatch::tSource, &UIRichTextMatch::tTarget>();
}

void UIRichTextMatch::OnUpdate(float, float, float, float) { tTarget->SetText(tSource->Text()); }

}  // namespace VellPackage
