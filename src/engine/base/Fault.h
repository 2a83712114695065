#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// A fault is a bug in code or data. A player's game logs it and goes on; the driver and the tests fail on it.
namespace engine {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws an Error that also names the calling functions.
[[noreturn]] void Fail(const std::string& message);

void ReportFault(const std::string& message);
// A fault for a text key, sprite, sound, template or method that was not found; each is reported once.
void ReportMissing(std::string_view kind, std::string_view name);
int FaultCount();
// Replaces the default handler, which writes to standard error.
void SetFaultHandler(std::function<void(const std::string&)> handler);

// Lines on standard error that are not faults. LogInfo's notes print with SOFTBALL_VERBOSE set and not empty.
void LogWarning(std::string_view message);
void LogInfo(std::string_view message);
// A line of the system log that a phone keeps for the game, such as the adverts' events; with SOFTBALL_VERBOSE=2 it
// prints too, marked as such.
void LogPlatform(std::string_view message);
// With SOFTBALL_SEEN_LOG=FILE, appends "KIND NAME" to FILE the first time that a name is met in that use, such as
// "open" for a menu; tools/screen-coverage reads it. Without it, each call costs a test.
void LogSeen(const char* kind, std::string_view name);
// By the class's full name.
void LogSeen(const char* kind, const std::type_info& type);

// Runs `call`; what it throws becomes a fault. Answers whether it ran to its end.
template <class Call>
bool Guarded(std::string_view where, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    ReportFault(std::string(where) + ": " + error.what());
    return false;
  }
}

// Collects faults while it lives, in place of counting and handling them.
class FaultCapture {
 public:
  FaultCapture();
  ~FaultCapture();
  FaultCapture(const FaultCapture&) = delete;
  FaultCapture& operator=(const FaultCapture&) = delete;

  const std::vector<std::string>& Faults() const { return faults_; }
  // All faults, one a line.
  std::string Text() const;

 private:
  std::vector<std::string> faults_;
  std::vector<std::string>* outer_;
};

// The C++ name of a type, with its namespaces.
std::string Demangle(const char* symbol);

}  // namespace engine
