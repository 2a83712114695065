/*
 * Tracks connectivity and passes the result of joining a room back to the caller that asked for
 * it.
 */
#include "core/platform/NetworkBase.h"

#include "engine/services/Device.h"

namespace VellPackage {

void NetworkBase::SettingNetwork() {
  isNetworkInit = true;
  onSetting.Raise();
}

bool NetworkBase::IsConnected() { return offLineMode || Device::IsOnline(); }

void NetworkBase::JoinRoom(JoinCallback callback) {
  if (IsConnected()) {
    // Stored before the event, as a listener may answer from within Raise.
    joinRoomCallback = std::move(callback);
    onJoinRoom.Raise();
  } else if (callback) {
    callback(false, 0, 0);
  }
}

void NetworkBase::OnJoinRoom(bool success, int roomID, int charID) {
  // The callback is taken out before it runs, so it may call JoinRoom again, and a second answer
  // finds nothing to call.
  if (const JoinCallback callback = std::exchange(joinRoomCallback, nullptr)) callback(success, roomID, charID);
}

}  // namespace VellPackage
