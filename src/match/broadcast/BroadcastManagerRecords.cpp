// How an at-bat is told, and how it is counted.
#include <span>

#include "club/match/PlayState.h"
#include "core/local/Localization.h"
#include "match/broadcast/BroadcastManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

using enum PlayerRecordType;

// One or two text keys.
struct Phrase {
  // The key that must be there; Text looks it up without a check.
  const char* first;
  const char* second = nullptr;

  std::string Text() const { return Localization::Get(first) + (second ? " " + Localization::Get(second) : ""); }
};

// Ties what the broadcast says about an out to the statistic that it adds to the pitcher's record.
struct Out {
  Phrase phrase;
  PlayerRecordType record;
};

// Indexed by OutKind, so the order is fixed: entry 5 is a ground ball to the shortstop. OneOutCast
// can draw any index from 1 up, so a new kind needs its entry here along with a higher kCount.
constexpr Out kOuts[OutKind::kCount] = {
    {{"sa_p_so"}, p_so},
    {{"pos_1b", "sa_p_go"}, p_go},
    {{"pos_1b", "sa_p_fo"}, p_fo},
    {{"pos_2b", "sa_p_go"}, p_go},
    {{"pos_2b", "sa_p_fo"}, p_fo},
    {{"pos_shortStop", "sa_p_go"}, p_go},
    {{"pos_shortStop", "sa_p_fo"}, p_fo},
    {{"pos_3b", "sa_p_go"}, p_go},
    {{"pos_3b", "sa_p_fo"}, p_fo},
    {{"pos_lFielder", "sa_p_fo"}, p_fo},
    {{"pos_rFielder", "sa_p_fo"}, p_fo},
    {{"pos_cFielder", "sa_p_fo"}, p_fo},
};

// Indexed by HitKind, from the dead ball at 0 to centre field at 5.
constexpr Phrase kSingles[] = {{"sa_db"},
                               {"sa_p_bb"},
                               {"sa_p_if", "sa_h_h"},
                               {"pos_lFielder", "sa_h_fh"},
                               {"pos_rFielder", "sa_h_fh"},
                               {"pos_cFielder", "sa_h_fh"}};

// From a single to a home run.
constexpr PlayerRecordType kHitsMade[] = {h_h, h_2b, h_3b, h_hr};
// Runs parallel to kHitsMade; both are indexed by the bases less one, so a home run is 4 - 1 = 3.
constexpr PlayerRecordType kHitsAllowed[] = {p_h, p_2b, p_3b, p_hr};

// Null outside the table.
template <class T, size_t N>
const T* EntryOf(const T (&table)[N], int index) {
  // Lets callers pass codes that mean nothing here: kNone is -1, and a strikeout less kSingle is
  // -2 - 1 = -3. Both give null instead of a read outside the array.
  return index >= 0 && index < static_cast<int>(N) ? &table[index] : nullptr;
}

// Makes an empty record at a player's first use, so callers need not prepare one.
PlayerRecord& RecordOf(int uid) {
  auto& records = PlayState::Instance->playerRecord;
  return *(records.contains(uid) ? records.at(uid) : records.Set(uid, MakeRef<PlayerRecord>()));
}

// A pitcher's record opens with his appearance.
PlayerRecord& PitchingOf(int uid) {
  // The test has to come before RecordOf, which would create the record and hide that it was new.
  if (!PlayState::Instance->playerRecord.contains(uid)) RecordOf(uid).SetValue(p_app, 1);
  return RecordOf(uid);
}

}  // namespace

// Uses `hitnum` for a single only and `outnum` for results below it; longer hits have a fixed
// text.
std::string BroadcastManager::GetHitAndOutMsg(int hit, int outnum, int hitnum) {
  switch (hit) {
    case AtBat::kSingle: return StringFromOneHitCast(hitnum);
    case AtBat::kDouble: return Localization::Get("sa_h_2b");
    case AtBat::kTriple: return Localization::Get("sa_h_3b");
    case AtBat::kHomeRun: return Localization::Get("sa_h_hr");
    default: return StringFromOneOutCast(outnum);
  }
}

std::string BroadcastManager::StringFromOneOutCast(int num) {
  const Out* out = EntryOf(kOuts, num);
  // An unknown kind, kNone among them, gives an empty text.
  return out ? out->phrase.Text() : "";
}

std::string BroadcastManager::StringFromOneHitCast(int num) {
  const Phrase* single = EntryOf(kSingles, num);
  return single ? single->Text() : "";
}

void BroadcastManager::AddRecordToPlayStat(bool myTeamIsOffence, int batterUID, int pitcherUID, int hit, int hitNum,
                                           int outNum) {
  // The log takes at-bats of both sides. Its out kind stands before the hit kind, the reverse of
  // the parameters; both are ints, so a swap would compile unnoticed.
  PlayState::Instance->playRecord.push_back({myTeamIsOffence, batterUID, pitcherUID, hit, outNum, hitNum});
  if (myTeamIsOffence) {
    AddBatterRecord(batterUID, hit, hitNum);
  } else {
    AddPitcherRecord(pitcherUID, hit, outNum);
  }
}

void BroadcastManager::AddBatterRecord(int batterID, int hit, int hitNum) {
  PlayerRecord& record = RecordOf(batterID);
  // Walks and dead balls arrive as singles but return here, before they could count as an at-bat
  // or a hit.
  if (hitNum == HitKind::kWalk) return record.AppendValue(h_bb, 1);
  if (hitNum == HitKind::kDeadBall) return record.AppendValue(h_hbp, 1);
  record.AppendValue(h_ab, 1);
  // An out finds no entry, so it adds the at-bat alone.
  if (const auto* kind = EntryOf(kHitsMade, hit - AtBat::kSingle)) record.AppendValue(*kind, 1);
}

void BroadcastManager::AddPitcherRecord(int pitcherID, int hit, int outNum) {
  PlayerRecord& record = PitchingOf(pitcherID);
  if (const auto* kind = EntryOf(kHitsAllowed, hit - AtBat::kSingle)) record.AppendValue(*kind, 1);
  // A hit carries kNone and adds no out. A strikeout, with result -2 and kind 0, adds one to p_so
  // and one to p_sip below.
  if (const Out* out = EntryOf(kOuts, outNum)) record.AppendValue(out->record, 1);
  if (hit < AtBat::kSingle) record.AppendValue(p_sip, 1);
}

// Uses RecordOf, since PitchingOf would open a new record at 1 and the first appearance would then
// count as 2.
void BroadcastManager::AddPitcherAppRecord(int pitcherID) { RecordOf(pitcherID).AppendValue(p_app, 1); }

void BroadcastManager::AddBatterScoreRecord(int batterID, int score) { RecordOf(batterID).AppendValue(h_rbi, score); }

void BroadcastManager::AddPitcherScoreRecord(int pitcherID, int score) {
  // All runs of a hit go to the pitcher who gave it up, whoever let the runners on base.
  PitchingOf(pitcherID).AppendValue(p_er, score);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
