#pragma once

#include "core/Prelude.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class PlayerStats;

// Batting (h_), pitching (p_) and fielding (f_) counters. h_h counts singles only; p_sip counts outs pitched.
// clang-format off
enum class PlayerRecordType {
  h_h = 0, h_2b, h_3b, h_hr, h_rbi, h_tb, h_avg, h_slg, h_obp, h_bb, h_hbp, h_ab,
  p_era = 30, p_app, p_gs, p_cg, p_sho, p_ip, p_h, p_r, p_er, p_bb, p_so, p_2b, p_3b, p_hr, p_bavg, p_hbp, p_go, p_fo,
  p_np, p_sip,
  f_c = 60, f_po, f_a, f_e, f_fld, f_dp,
};
// clang-format on
void Describe(EnumBuilder<PlayerRecordType>& type);

// Equality and hash of the counters' kinds, for a hashed container.
struct PlayerRecordTypeComparer {
  bool operator()(PlayerRecordType first, PlayerRecordType second) const { return first == second; }
  size_t operator()(PlayerRecordType kind) const { return static_cast<size_t>(kind); }
};

// A player's statistics of one match or of a whole career. A kind that is absent counts 0.
class PlayerRecord : public Record {
 public:
  static void Describe(TypeBuilder<PlayerRecord>& type);

  PlayerRecord() = default;
  PlayerRecord(const PlayerStats&, int) {}

  float GetRecord(PlayerRecordType type) const { return record.GetOr(type); }
  void SetValue(PlayerRecordType type, float value) { record.Set(type, value); }
  void AppendValue(PlayerRecordType type, float value);
  void Append(const PlayerRecord& other);

  // Sheets of "label : value" lines. A pitcher's has the pitching sheet before the batting one.
  std::string GetRecordString(bool isPitcher) const;
  std::string GetPitcherRecordString() const;
  std::string GetHitterRecordString() const;
  std::string GetDefenseRecordString() const;

  OrderedMap<PlayerRecordType, float> record;

 private:
  int Count(PlayerRecordType type) const { return TruncateToInt(GetRecord(type)); }
};

// The results against one other club.
struct WinLoseRecord {
  static void Describe(TypeBuilder<WinLoseRecord>& type);

  int RelativePoint() const { return win - lose; }
  int TotalGameCount() const { return win + draw + lose; }

  int win = 0;
  int draw = 0;
  int lose = 0;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
