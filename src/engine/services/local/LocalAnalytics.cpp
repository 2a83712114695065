/*
 * Writes analytics events as lines of a log file, each with the time in front. Both logging
 * methods format their text and pass it to Append, which alone checks for the fault and moves a
 * full log aside.
 */
#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/clock/WallClock.h"
#include "engine/services/Analytics.h"
#include "engine/services/local/LocalService.h"
#include "engine/storage/Disk.h"
#include "engine/storage/UserFolders.h"

namespace engine {
namespace {

class LocalAnalytics final : public Analytics, private LocalService {
 public:
  LocalAnalytics() : LocalService("analytics") {}

  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
    Append(Format("{0} {1}={2}", name, parameter, value));
  }

  void LogTransaction(std::string_view productId, double price, std::string_view currency,
                      std::string_view transactionId) override {
    Append(Format("Transaction product={0} price={1} currency={2} id={3}", productId, price, currency, transactionId));
  }

 private:
  void Append(std::string event) const {
    const std::filesystem::path file = UserFolders::DataFile("analytics.log");
    if (IsFailing() || file.empty()) return;
    // Keeps one event to one line, whatever its texts hold.
    std::ranges::replace(event, '\n', ' ');
    const std::string line = WallClock::Now().ToString() + ' ' + event + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A file that isn't there yet sets the error, so a first event skips the move. The move
    // replaces an earlier old log.
    if (!error && size + line.size() > kLargestLocalLog) {
      std::filesystem::rename(file, UserFolders::DataFile("analytics.old.log"), error);
      // Drops the event rather than let the full log grow.
      if (error) return;
    }
    Disk::Current().Append(file, Bytes(line.begin(), line.end()));
  }
};

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeLocal() { return std::make_unique<LocalAnalytics>(); }

}  // namespace engine
