/*
 * Checks when listeners are called: on joining, on each assignment, and when the list changes in
 * the middle of a raise.
 */
#include "core/events/Observable.h"

#include <gmock/gmock.h>

namespace VellPackage {
namespace {

struct Display : Object {
  void Show(int value) { shown.push_back(value); }
  std::vector<int> shown;
};

TEST(ObservableTest, AListenerHearsThePresentValueOnceAndEveryAssignment) {
  ObservableInt coins(5);
  Display first, second;
  coins.AddListener(&first, &Display::Show);
  // Adding the same listener again has no effect. The second 5 that it hears comes from SetValue,
  // which raises even for an equal value.
  coins.AddListener(&first, &Display::Show);
  coins.AddListener(&second, &Display::Show);
  coins.SetValue(5);
  coins.RemoveListener(&first, &Display::Show);
  coins.SetValue(7);
  EXPECT_THAT(first.shown, testing::ElementsAre(5, 5));
  EXPECT_THAT(second.shown, testing::ElementsAre(5, 5, 7));
}

TEST(ObservableTest, ChangesDuringARaiseCountFromTheNext) {
  VellAction<int> event;
  Display leaving, joining;
  // This listener runs first, yet "leaving" still hears 1 and "joining" hears nothing until 2.
  event.AddListener(nullptr, [&](int) {
    event.RemoveListener(&leaving, &Display::Show);
    event.AddListener(&joining, &Display::Show);
  });
  event.AddListener(&leaving, &Display::Show);
  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(leaving.shown, testing::ElementsAre(1));
  EXPECT_THAT(joining.shown, testing::ElementsAre(2));
}

}  // namespace
}  // namespace VellPackage
