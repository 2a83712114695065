#pragma once

#include <string>

#include "engine/services/Service.h"

namespace engine {

// Tells the device's country. It answers by sending a message to the active node that was named to Init.
class CountryPlugin : public Service<CountryPlugin> {
 public:
  static std::unique_ptr<CountryPlugin> MakeLocal();

  virtual void Init(const std::string& receiverName) = 0;
  // Answers "OnNationalCode" with the lower-case code, or with the empty text when it is unknown.
  virtual void RequestNationalCode() = 0;
  // Attaches the plug-in to the application's window, where a platform needs that.
  virtual void RequestFragment() = 0;
  // Answers "TestM" with `text`.
  virtual void TestMethod(const std::string& text) = 0;
};

// Ends the application.
class QuitPlugin : public Service<QuitPlugin> {
 public:
  static std::unique_ptr<QuitPlugin> MakeLocal();

  virtual void AN_Exit() = 0;
};

}  // namespace engine
