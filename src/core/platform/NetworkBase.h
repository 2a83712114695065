#pragma once

#include "core/events/VellAction.h"

namespace VellPackage {

// Connectivity and the joining of a room. The joining itself is up to a listener of `onJoinRoom`.
class NetworkBase : public Object {
 public:
  using JoinCallback = std::function<void(bool success, int roomID, int charID)>;

  static inline VellAction<> onSetting;
  static inline VellAction<> onJoinRoom;
  static inline bool isNetworkInit = false;

  static void SettingNetwork();
  // The offline mode counts as connected.
  static bool IsConnected();
  static bool OfflineMode() { return offLineMode; }
  static void SetOfflineMode(bool offline) { offLineMode = offline; }

  // Fails at once without a connection; else the callback replaces any that waits.
  static void JoinRoom(JoinCallback callback);
  static void OnJoinRoom(bool success, int roomID, int charID);

 private:
  static inline bool offLineMode = false;
  static inline JoinCallback joinRoomCallback;
};

// The base of a turn-based game's one network manager.
class NetworkTunBaseManager : public NetworkBase {
 public:
  static inline Handle<NetworkTunBaseManager> Instance;

  void BecomeInstance() { Instance = this; }
};

}  // namespace VellPackage
