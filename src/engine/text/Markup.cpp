#include "engine/text/Markup.h"

#include <charconv>

#include "engine/assets/Theme.h"

namespace engine {
namespace {

// Removes `prefix` from the front of `text` when it is there.
bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view Unquoted(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

std::optional<SpanSize> ParseSize(std::string_view text) {
  constexpr float kLargestNumber = 1000;
  const bool isRelative = Skip(text, "+") || text.starts_with('-');
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || !(std::abs(number) <= kLargestNumber)) return std::nullopt;

  const std::string_view unit(end, text.data() + text.size());
  if (unit == "%" && !isRelative) return SpanSize{number / 100, 0};
  if (!unit.empty()) return std::nullopt;
  return SpanSize{isRelative ? 1.0f : 0.0f, number};
}

class MarkupParser {
 public:
  std::vector<TextSpan> Parse(std::string_view markup) && {
    while (!markup.empty()) {
      if (TakeTag(markup)) continue;
      const std::string_view text = markup.substr(0, markup.find('<', 1));
      AddText(text);
      markup.remove_prefix(text.size());
    }
    return std::move(spans_);
  }

 private:
  bool TakeTag(std::string_view& markup) {
    if (!markup.starts_with('<')) return false;
    const size_t end = markup.find_first_of("<>", 1);
    if (end == markup.npos || markup[end] != '>' || !Apply(markup.substr(1, end - 1))) return false;
    markup.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    if (Skip(tag, "size=")) return Push(sizes_, ParseSize(Unquoted(tag)));
    if (Skip(tag, "color=")) return Push(colors_, Theme::FindColor(Unquoted(tag)));
    if (Skip(tag, "sprite=")) return AddSprite(tag);
    if (tag == "/size") return Pop(sizes_);
    if (tag == "/color") return Pop(colors_);
    if (tag == "br") AddText("\n");
    if (tag == "lt") AddText("<");
    return tag == "br" || tag == "lt" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
  }

  template <class T>
  bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (!value) return false;
    stack.push_back(*value);
    spanIsOpen_ = false;
    return true;
  }

  template <class T>
  bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    spanIsOpen_ = false;
    return true;
  }

  bool AddSprite(std::string_view arguments) {
    constexpr std::string_view kSeparator = " name=";
    const size_t split = arguments.find(kSeparator);
    if (split == arguments.npos) return false;
    NewSpan().sprite = std::string(Unquoted(arguments.substr(0, split))) + '/' +
                       std::string(Unquoted(arguments.substr(split + kSeparator.size())));
    spanIsOpen_ = false;
    return true;
  }

  void AddText(std::string_view text) {
    (spanIsOpen_ ? spans_.back() : NewSpan()).text += text;
    spanIsOpen_ = true;
  }

  TextSpan& NewSpan() {
    TextSpan& span = spans_.emplace_back();
    if (!sizes_.empty()) span.size = sizes_.back();
    if (!colors_.empty()) span.color = colors_.back();
    return span;
  }

  std::vector<TextSpan> spans_;
  std::vector<SpanSize> sizes_;
  std::vector<Color> colors_;
  bool spanIsOpen_ = false;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) { return MarkupParser().Parse(markup); }

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) c == '<' ? escaped.append("<lt>") : escaped.append(1, c);
  return escaped;
}

std::string StripMarkup(std::string_view markup) {
  std::string text;
  for (const TextSpan& span : ParseMarkup(markup)) text += span.text;
  return text;
}

}  // namespace engine
