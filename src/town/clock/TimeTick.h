#pragma once

#include "core/events/Observable.h"

namespace VellPackage::Tycoon {

// Whatever stores the current tick: the career.
class ITimeTick {
 public:
  virtual ~ITimeTick() = default;
  virtual ObservableInt& Tick() = 0;
};

// Game time and its calendar. Years, months, days and hours count from 0, starting at tick 0.
class TimeTick {
 public:
  // The source must also be an Object; it is held weakly.
  static void Init(Handle<ITimeTick> tickSource);
  static bool IsValidate();

  // Without a source the tick reads 0 and cannot be set.
  static int Tick();
  static void SetTick(int tick);

  static int GetYear(int tick);
  static int GetMonth(int tick);
  static int GetDay(int tick);
  static int GetHour(int tick);
  static int GetTickOfDay(int tick);
  static int GetCurrentYearStartTick(int tick);
  static std::string GetTimeString(int tick);

  // Division by a calendar length, which is 0 when the settings leave no whole tick in an hour.
  static int Quotient(int ticks, int length) { return length == 0 ? 0 : ticks / length; }
  static int Remainder(int ticks, int length) { return length == 0 ? ticks : ticks % length; }

 private:
  static inline Handle<ITimeTick> source;
};

}  // namespace VellPackage::Tycoon
