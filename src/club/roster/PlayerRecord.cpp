/*
 * Adds up a player's counters and prints them as text sheets. Values enter through AppendValue,
 * singly or by merging a whole record with Append, and sit in one ordered map where a missing kind
 * reads as 0. The batting and pitching sheets derive their averages from the raw counters each
 * time they are asked for, so the stored average kinds play no part in them.
 */
#include "club/roster/PlayerRecord.h"

#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

using enum PlayerRecordType;

namespace {

struct SheetLine {
  const char* key;
  FormatArgument value;
};

std::string Sheet(std::initializer_list<SheetLine> lines) {
  std::string sheet;
  // The blank line after the last entry keeps a pitching sheet apart from the batting sheet that
  // follows it.
  for (const SheetLine& line : lines) sheet += Localization::Get(line.key) + " : " + FormatNumber(line.value) + "\n";
  return sheet + "\n";
}

// Rounded to a multiple of 1 / `steps`; 0 without a divisor.
float Ratio(int dividend, int divisor, float steps) {
  // `steps` is a float, so the division keeps its fraction: 1 hit in 3 with 1000 steps is 333.3,
  // rounded to 333 and returned as 0.333.
  return divisor == 0 ? 0 : RoundHalfToEven(dividend * steps / divisor) / steps;
}

}  // namespace

void Describe(EnumBuilder<PlayerRecordType>& type) {
  type.Values<h_h, h_2b, h_3b, h_hr, h_rbi, h_tb, h_avg, h_slg, h_obp, h_bb, h_hbp, h_ab>();
  type.Values<p_era, p_app, p_gs, p_cg, p_sho, p_ip, p_h, p_r, p_er, p_bb, p_so, p_2b, p_3b, p_hr, p_bavg, p_hbp, p_go,
              p_fo, p_np, p_sip>();
  type.Values<f_c, f_po, f_a, f_e, f_fld, f_dp>();
}

void PlayerRecord::Describe(TypeBuilder<PlayerRecord>& type) { type.Field<&PlayerRecord::record>(); }

void PlayerRecord::AppendValue(PlayerRecordType type, float value) {
  const float sum = GetRecord(type) + value;
  // A sum of zero is removed instead of stored, so the map holds no zero from here: 2 followed by
  // -2 leaves no entry.
  if (sum != 0) {
    record.Set(type, sum);
  } else {
    record.Remove(type);
  }
}

void PlayerRecord::Append(const PlayerRecord& other) {
  for (const auto& [type, value] : other.record) AppendValue(type, value);
}

std::string PlayerRecord::GetRecordString(bool isPitcher) const {
  return (isPitcher ? GetPitcherRecordString() : "") + GetHitterRecordString();
}

std::string PlayerRecord::GetPitcherRecordString() const {
  constexpr int kOutsPerInning = 3;
  constexpr int kOutsPerGame = 21;
  constexpr float kHundredths = 100;
  // Outs are the unit of pitching time here; innings are derived from them.
  const int outs = Count(p_sip);
  // The earned run average is per game of seven innings, or 21 outs. With 2 earned runs in 14 outs
  // it is 2 * 21 / 14 = 3, and the innings show as 4 because the two extra outs are dropped.
  return Sheet({{"sa_p_era", Ratio(Count(p_er) * kOutsPerGame, outs, kHundredths)},
                {"sa_p_app", Count(p_app)},
                {"sa_p_ip", outs / kOutsPerInning},
                {"sa_p_so", Count(p_so)},
                {"sa_p_er", Count(p_er)},
                {"sa_p_h", Count(p_h)},
                {"sa_p_2b", Count(p_2b)},
                {"sa_p_3b", Count(p_3b)},
                {"sa_p_hr", Count(p_hr)},
                {"sa_p_bb", Count(p_bb)},
                {"sa_p_hbp", Count(p_hbp)},
                {"sa_p_go", Count(p_go)},
                {"sa_p_fo", Count(p_fo)}});
}

std::string PlayerRecord::GetHitterRecordString() const {
  constexpr float kThousandths = 1000;
  const int atBats = Count(h_ab);
  // h_h holds singles only, so the longer hits must be added to get all hits.
  const int hits = Count(h_h) + Count(h_2b) + Count(h_3b) + Count(h_hr);
  const int totalBases = Count(h_h) + 2 * Count(h_2b) + 3 * Count(h_3b) + 4 * Count(h_hr);
  const int freePasses = Count(h_bb) + Count(h_hbp);
  // Two singles, a double and a home run in 10 at-bats make 4 hits and 8 total bases: 0.4 average
  // and 0.8 slugging. Two walks are added to both sides of the on-base figure, giving 6 / 12 =
  // 0.5.
  return Sheet({{"sa_h_ab", atBats},
                {"sa_h_h", hits},
                {"sa_h_2b", Count(h_2b)},
                {"sa_h_3b", Count(h_3b)},
                {"sa_h_hr", Count(h_hr)},
                {"sa_h_rbi", GetRecord(h_rbi)},
                {"sa_h_tb", totalBases},
                {"sa_h_avg", Ratio(hits, atBats, kThousandths)},
                {"sa_h_slg", Ratio(totalBases, atBats, kThousandths)},
                {"sa_h_obp", Ratio(hits + freePasses, atBats + freePasses, kThousandths)},
                {"sa_h_bb", Count(h_bb)},
                {"sa_h_hbp", Count(h_hbp)}});
}

// GetRecordString leaves this sheet out; it has to be asked for by itself.
std::string PlayerRecord::GetDefenseRecordString() const {
  return Sheet({{"sa_f_c", GetRecord(f_c)},
                {"sa_f_po", GetRecord(f_po)},
                {"sa_f_a", GetRecord(f_a)},
                {"sa_f_e", GetRecord(f_e)},
                {"sa_f_fld", GetRecord(f_fld)},
                {"sa_f_dp", GetRecord(f_dp)}});
}

void WinLoseRecord::Describe(TypeBuilder<WinLoseRecord>& type) {
  type.Fields<&WinLoseRecord::win, &WinLoseRecord::draw, &WinLoseRecord::lose>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
