/*
 * Serves asynchronous loads from a static queue, one entry at a time, in the routine that Init
 * starts. A path is looked for in the cache of Res when it is requested and again when its turn
 * comes, since an earlier entry for the same path may have filled it.
 */
#include "core/resources/ResAsyncManager.h"

#include "engine/scene/Lasting.h"

namespace VellPackage {
namespace {

// A callback that throws must not end the routine that serves everyone.
void Answer(const ResAsyncEntity& entry, Handle<Object> object) {
  if (entry._callback) Guarded(entry._path, [&] { entry._callback(entry._path, object); });
}

}  // namespace

void ResAsyncManager::Init() {
  asyncList.clear();
  const auto manager = Lasting<ResAsyncManager>("[ResAsync]");
  manager->StartRoutine(manager->LoadResource());
}

void ResAsyncManager::CancelLoad(const std::string& path) {
  for (const Ref<ResAsyncEntity>& entry : asyncList) {
    if (entry->_path == path) entry->_isCanceled = true;
  }
}

void ResAsyncManager::Request(ResAsyncEntity entry) {
  if (!AnswerFromCache(entry)) asyncList.push_back(MakeRef<ResAsyncEntity>(std::move(entry)));
}

bool ResAsyncManager::AnswerFromCache(const ResAsyncEntity& entry) {
  // A miss remembered in the cache is null too and does not count as an answer, so such a path is
  // looked up again.
  const Handle<Object> cached = Res::LoadfromCache(entry._path);
  if (cached) Answer(entry, cached);
  return static_cast<bool>(cached);
}

void ResAsyncManager::Start(ResAsyncEntity& entry) { entry._request = entry._type(Resources::Find(entry._path)); }

void ResAsyncManager::Complete(const ResAsyncEntity& entry) {
  // Start must have run, as it fills `_request`. The value may still be null, for a missing object
  // or one of the wrong kind.
  const Handle<Object> loaded = *entry._request;
  if (!entry._isCanceled) Answer(entry, loaded);
  Res::AddObjectToCache(entry._path, loaded);
}

Routine ResAsyncManager::LoadResource() {
  while (true) {
    if (!asyncList.empty()) {
      currentLoading = asyncList.front();
      if (!currentLoading->_isCanceled && !AnswerFromCache(*currentLoading)) {
        Start(*currentLoading);
        co_await WaitFrame();
        Complete(*currentLoading);
      }
      // The entry leaves the queue only now, so that CancelLoad can still find it during the wait
      // above. Requests made by its callback join at the back.
      asyncList.pop_front();
    }
    co_await WaitFrame();
  }
}

}  // namespace VellPackage
