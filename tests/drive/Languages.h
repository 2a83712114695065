#pragma once

#include <filesystem>
#include <string>

#include "engine/widgets/WidgetListing.h"

namespace drive::Languages {

// The locale of a machine set to the language, as "ko_KR.UTF-8". Throws for one that the driver does not know.
std::string LocaleOf(const std::string& language);

// Where a shot goes: "club-ko.png" in place of "club.png" in a run in Korean.
std::filesystem::path ShotFile(const std::filesystem::path& file);

// Whether the widget's text is `wanted`, or holds it where `whole` is false. In a run in another language the text also
// counts in English: as the English of the key that its label shows, of a whole entry of the text table, or of an
// entry's format whose arguments are filled from the text, an argument being an entry in turn. Each line counts so too,
// and failing that as pieced together from such texts with spaces, numbers and signs between them.
bool Shows(const engine::VisibleWidget& widget, const std::string& wanted, bool whole);

}  // namespace drive::Languages
