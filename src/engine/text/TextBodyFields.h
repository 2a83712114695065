#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/text/TextBody.h"

// For the source files of the labels only.
namespace engine {

template <class T>
void TextBody::DescribeText(TypeBuilder<T>& type) {
  using B = TextBody;
  type.template Field<&B::text_>().Shorthand();
  type.template OptionalFields<&B::font_, &B::material_>();
  type.template Fields<&B::size_, &B::minSize_, &B::maxSize_, &B::lineSpacing_, &B::align_, &B::verticalAlign_,
                       &B::bestFit_, &B::wrap_, &B::ellipsis_>();
}

}  // namespace engine
