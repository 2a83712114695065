/*
 * Shows the squad as a sortable table. UpdateUI builds one row per player and collects the rows in
 * compList; UpdateList then sorts the players, fills row i with sorted player i and moves the
 * column marker. A tap on a header needs only UpdateList, as the number of rows stays the same.
 * Column and direction live in MenuCharInfo's static state, so they outlast this screen.
 */
#include "screens/players/MenuSelectCharList.h"

#include "club/SharedControlSB.h"
#include "club/tables/PrefSoftBall.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/cards/Ability.h"
#include "screens/cards/UICharacterSlot.h"
#include "screens/players/MenuCharInfo.h"
#include "screens/players/MenuSelectChar.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using enum MenuSelectCharList::Column;

bool Precedes(const Player& first, const Player& second, int column) {
  const PlayerStats &a = *first.stats, &b = *second.stats;
  switch (column) {
    case kPosition: return a.position < b.position;
    case kName: return CompareLinguistic(first.uName(), second.uName()) < 0;
    case kCondition: return a.currentCondition < b.currentCondition;
    // The columns from kPower to kCharm share this branch, so kAbilities must follow the enum's
    // order: kAgility is 4 - 2 = entry 2.
    default: return kAbilities.at(column - kPower).LevelOf(a) < kAbilities.at(column - kPower).LevelOf(b);
  }
}

// Moves the mark in world space along x only, so it may have another parent than the header and
// keeps its own height.
void AlignX(Node& mark, const Node& header) {
  Vec3 position = mark.WorldPosition();
  position.x = header.WorldPosition().x;
  mark.SetWorldPosition(position);
}

}  // namespace

void UISelectCharListSlot::Describe(TypeBuilder<UISelectCharListSlot>& type) {
  using T = UISelectCharListSlot;
  type.Base<Component>();
  type.Fields<&T::posText, &T::nameText, &T::strText, &T::ctrText, &T::dexText, &T::chmText, &T::cndText, &T::gradeText,
              &T::faceIconImg, &T::gradeBG, &T::legendMark, &T::retirementMark, &T::entryMark>();
  type.Fields<&T::strExpGauge, &T::ctrExpGauge, &T::agiExpGauge, &T::chmExpGauge>();
  type.Methods<&T::OnButtonSelect>();
}

void UISelectCharListSlot::Init(Ref<Player> shown) {
  player = std::move(shown);
  UpdateUI();
}

void UISelectCharListSlot::UpdateUI() {
  const PlayerStats& stats = *player->stats;
  const PrefSoftBall& settings = *PrefSoftBall::Instance;
  ShowPortrait(*faceIconImg, player->uid, player->appearance);
  posText->SetText(PlayerStats::GetPosStringSimple(stats.position));
  nameText->SetText(player->uName());

  const std::array texts{strText, ctrText, dexText, chmText};
  const std::array gauges{strExpGauge, ctrExpGauge, agiExpGauge, chmExpGauge};
  // One index runs through kAbilities, texts and gauges, so the three must keep the same order and
  // length.
  for (size_t i = 0; i < kAbilities.size(); ++i) {
    texts[i]->SetText(std::to_string(kAbilities[i].LevelOf(stats)));
    // The gauge stretches along x by the share of statExp that is reached; a full share gives
    // scale 1.
    gauges[i]->SetLocalScale({stats.*kAbilities[i].exp / settings.statExp, 1, 1});
  }
  const int condition = stats.currentCondition;
  // Condition is kept in tenths of a percent and rounded up: 873 shows as 88%, and 1 still shows
  // as 1%. The division by 10.0 keeps the fraction that the rounding needs.
  cndText->SetText(Format("{0}{1}%", PlayerStats::GetConditionEmoticon(condition), CeilToInt(condition / 10.0)));

  // An origin without a colour of its own leaves the background as it is.
  gradeBG->color = GradeColor(stats.origins).value_or(gradeBG->color);
  gradeText->SetText(std::string(EnumName(stats.origins)));
  legendMark->SetActive(stats.legend);
  retirementMark->SetActive(SharedControlSB::Instance->IsRetirementInDay(player, settings.warnRetirementOfDay));
  entryMark->SetActive(SharedControlSB::Instance->IsEntryPlayer(player));
}

void UISelectCharListSlot::OnButtonSelect() { ChoosePlayer(player); }

void MenuSelectCharList::Describe(TypeBuilder<MenuSelectCharList>& type) {
  using T = MenuSelectCharList;
  type.Base<MenuImmediatly>();
  type.Fields<&T::charPrefab, &T::charList, &T::sortColumn, &T::sortArrowMark>();
  type.Field<&T::sortTab>().Size(kColumnCount);
  type.Field<&T::sortTabWidth>().Size(kColumnCount);
  type.Methods<&T::OnButtonModeChange, &T::OnButtonSortType, &T::OnScrollUpdate>();
}

void MenuSelectCharList::Opening() {
  MenuImmediatly::Opening();
  UpdateUI();
}

void MenuSelectCharList::UpdateUI() {
  // The callback below only appends, so handles from the last build must go first or they would
  // shift the rows against sortedList.
  compList.clear();
  charList.UpdateList(charPrefab, std::ssize(Roster()),
                      [this](int, Handle<UISelectCharListSlot> row) { compList.push_back(row); });
  UpdateList();
}

void MenuSelectCharList::UpdateList() {
  SortList();
  // Needs at least as many sorted players as rows, since at() throws otherwise; UpdateUI therefore
  // builds the rows from the same roster that SortList reads.
  for (size_t i = 0; i < compList.size(); ++i) compList[i]->Init(sortedList.at(i));
  MarkSortedColumn();
}

void MenuSelectCharList::SortList() {
  const int column = MenuCharInfo::sortState;
  // An unknown column leaves the previous order in place.
  if (column < 0 || column >= kColumnCount) return;
  sortedList = Roster();
  std::ranges::stable_sort(sortedList, [column](const Ref<Player>& a, const Ref<Player>& b) {
    // Descending swaps the arguments instead of negating the result. A negated test would put
    // equal players before each other, which breaks the strict ordering that stable_sort requires.
    return MenuCharInfo::sortDir == MenuCharInfo::kDescending ? Precedes(*b, *a, column) : Precedes(*a, *b, column);
  });
}

void MenuSelectCharList::MarkSortedColumn() {
  const int column = MenuCharInfo::sortState;
  if (column < 0 || column >= kColumnCount) return;
  AlignX(*sortColumn, *sortTab[column]);
  AlignX(*sortArrowMark, *sortTab[column]);
  sortColumn->SetSize({sortTabWidth[column], sortColumn->Size().y});
  // A scale of -1 on y turns the arrow upside down for descending order.
  sortArrowMark->SetLocalScale({1, MenuCharInfo::sortDir == MenuCharInfo::kDescending ? -1 : 1, 1});
}

void MenuSelectCharList::OnButtonModeChange() { MenuCharInfo::SwitchList(MenuCharInfo::kCarousel); }

void MenuSelectCharList::OnButtonSortType(int num) {
  // exchange stores the new column and returns the old one. A second tap on column 1 flips the
  // direction; a tap on column 4 after that sorts by 4 and keeps the direction.
  if (std::exchange(MenuCharInfo::sortState, num) == num) MenuCharInfo::sortDir = !MenuCharInfo::sortDir;
  UpdateList();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
