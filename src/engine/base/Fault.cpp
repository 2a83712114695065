/*
 * Turns failures into exceptions, fault reports and lines on standard error. Fail throws an Error,
 * which Guarded in the header catches and passes to ReportFault; there a fault goes to the
 * innermost living FaultCapture, or else is counted and handed to the handler or printed. LogSeen
 * stands apart and appends first meetings to a file that the environment names.
 */
#include "engine/base/Fault.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <typeindex>
#include <utility>

#include "engine/base/Strings.h"

namespace engine {
namespace {

int faultCount = 0;
// The list of the innermost living FaultCapture, which owns it; null when there is none.
std::vector<std::string>* capturedFaults = nullptr;

std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

void WriteLine(const char* prefix, std::string_view message) {
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

// "Class::Method" for a code address; empty for library plumbing and for functions without an exported name.
std::string FunctionAt(void* address) {
  Dl_info info;
  if (!dladdr(address, &info) || !info.dli_sname) return "";
  std::string name = Demangle(info.dli_sname);
  // "engine::Menu::Open(int)" loses its parameters here and ends below as "Menu::Open", the last
  // two names.
  name = name.substr(0, name.find('('));
  if (name.find_first_of("< ") != std::string::npos || name.starts_with("engine::Fail")) return "";
  const size_t method = name.rfind("::");
  if (method == std::string::npos || method == 0) return "";
  const size_t owner = name.rfind("::", method - 1);
  return owner == std::string::npos ? name : name.substr(owner + 2);
}

// Walks the stack from the inside out and gives text such as " [in A::B, from C::D]", or nothing
// when no frame has a usable name.
std::string Callers() {
  constexpr int kDepth = 24;
  constexpr int kNamed = 4;
  void* frames[kDepth];
  const int count = backtrace(frames, kDepth);
  std::string text;
  for (int i = 0, named = 0; i < count && named < kNamed; ++i) {
    const std::string function = FunctionAt(frames[i]);
    if (!function.empty()) text += (named++ ? ", from " : " [in ") + function;
  }
  return text.empty() ? text : text + "]";
}

}  // namespace

void Fail(const std::string& message) { throw Error(message + Callers()); }

void ReportFault(const std::string& message) {
  if (capturedFaults) return capturedFaults->push_back(message);
  ++faultCount;
  if (Handler()) return Handler()(message);
  // A fault in a per-frame hook would otherwise fill the terminal.
  static std::string previous;
  // Holds back direct repeats only: A, A, B, A prints A, B, A, while the count rises by four.
  if (message != previous) WriteLine("fault: ", previous = message);
}

void ReportMissing(std::string_view kind, std::string_view name) {
  static std::set<std::string> reported;
  const std::string message = "missing " + std::string(kind) + " \"" + std::string(name) + "\"";
  // During a capture the test stops before the insert, so the capture gets each repeat and the one
  // normal report is not used up.
  if (capturedFaults || reported.insert(message).second) ReportFault(message);
}

int FaultCount() { return faultCount; }
// An empty handler brings back the printing.
void SetFaultHandler(std::function<void(const std::string&)> handler) { Handler() = std::move(handler); }
void LogWarning(std::string_view message) { WriteLine("warning: ", message); }

void LogInfo(std::string_view message) {
  const char* verbose = std::getenv("SOFTBALL_VERBOSE");
  if (verbose && *verbose) WriteLine("", message);
}

void LogPlatform(std::string_view message) {
  const char* verbose = std::getenv("SOFTBALL_VERBOSE");
  if (verbose && std::string_view(verbose) == "2") WriteLine("system log: ", message);
}

namespace {

FILE* SeenLog() {
  // Runs once, so a null from an unset path or a failed open is kept as well.
  static FILE* const file = [] {
    const char* path = std::getenv("SOFTBALL_SEEN_LOG");
    return path && *path ? std::fopen(path, "a") : nullptr;
  }();
  return file;
}

}  // namespace

void LogSeen(const char* kind, std::string_view name) {
  // Never destroyed, for components that end while the program exits.
  static auto& seen = *new std::set<std::pair<std::string, std::string>, std::less<>>;
  if (!SeenLog() || !seen.emplace(kind, name).second) return;
  // One write a line, so that processes that share the file do not mix their lines.
  const std::string line = std::string(kind) + " " + std::string(name) + "\n";
  std::fputs(line.c_str(), SeenLog());
  std::fflush(SeenLog());
}

void LogSeen(const char* kind, const std::type_info& type) {
  // Keyed by type, so that a repeat costs no demangling. The set holds only a view of `kind`,
  // whose characters must therefore stay alive, as a literal's do.
  static auto& seen = *new std::set<std::pair<std::string_view, std::type_index>>;
  if (SeenLog() && seen.emplace(kind, type).second) LogSeen(kind, Demangle(type.name()));
}

// Captures nest as a stack: each keeps the one before it and must end first.
FaultCapture::FaultCapture() : outer_(capturedFaults) { capturedFaults = &faults_; }
FaultCapture::~FaultCapture() { capturedFaults = outer_; }
std::string FaultCapture::Text() const { return Join(faults_, "\n"); }

std::string Demangle(const char* symbol) {
  // The buffer comes from malloc, hence std::free. A symbol that is no mangled name gives null and
  // is returned unchanged.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

}  // namespace engine
