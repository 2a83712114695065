#pragma once

#include <string_view>

#include "engine/services/Service.h"

namespace engine {

// Takes note of what players do. The local one writes lines to "analytics.log" beside the saves; a full log replaces
// "analytics.old.log".
class Analytics : public Service<Analytics> {
 public:
  static constexpr size_t kLargestLocalLog = 256 * 1024;

  static std::unique_ptr<Analytics> MakeLocal();

  virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
  virtual void LogTransaction(std::string_view productId, double price, std::string_view currency,
                              std::string_view transactionId) = 0;
};

}  // namespace engine
