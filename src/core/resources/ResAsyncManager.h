#pragma once

#include <deque>
#include <optional>

#include "core/resources/Res.h"

namespace VellPackage {

// One load in the queue.
struct ResAsyncEntity {
  std::string _path;
  // Lets only an object of the requested kind through.
  Handle<Object> (*_type)(Handle<Object>) = nullptr;
  // What the load of the path gave, once it has been started; engine loads finish as they start.
  std::optional<Handle<Object>> _request;
  ResCallback _callback;
  bool _isCanceled = false;
};

// Loads resources into the cache of Res one after another, at most one a frame.
class ResAsyncManager : public Component {
 public:
  static void Init();

  // Answers at once for a path whose object is cached.
  template <class T = Object>
  static void LoadAsync(const std::string& path, ResCallback callback, const std::string& /*tag*/ = "") {
    Request({path, [](Handle<Object> found) { return Resources::As<T>(found) ? found : nullptr; }, std::nullopt,
             std::move(callback)});
  }
  // Drops the callbacks. A load that is already running still fills the cache.
  static void CancelLoad(const std::string& path);

 private:
  static void Request(ResAsyncEntity entry);
  static bool AnswerFromCache(const ResAsyncEntity& entry);
  static void Start(ResAsyncEntity& entry);
  static void Complete(const ResAsyncEntity& entry);

  Routine LoadResource();

  static inline std::deque<Ref<ResAsyncEntity>> asyncList;
  static inline Ref<ResAsyncEntity> currentLoading;
};

}  // namespace VellPackage
