/*
 * Answers the plug-in calls on this machine: the country comes from the device's locale and goes
 * out as a message to a node, and quitting is requested from Frame. Init has to name the receiver
 * before a request can reach it.
 */
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Frame.h"
#include "engine/services/Device.h"
#include "engine/services/Plugins.h"
#include "engine/services/local/LocalService.h"

namespace engine {
namespace {

class LocalCountryPlugin final : public CountryPlugin, private LocalService {
 public:
  LocalCountryPlugin() : LocalService("country") {}

  void Init(const std::string& receiverName) override { receiverName_ = receiverName; }
  void RequestNationalCode() override { Send("OnNationalCode", IsFailing() ? "" : Device::UserLocale().territory); }
  void RequestFragment() override {}
  void TestMethod(const std::string& text) override { Send("TestM", text); }

 private:
  void Send(const char* message, const std::string& argument) const {
    // `message` is kept as a bare pointer, so callers pass literals; `argument` is copied. The
    // node is looked up when the answer runs, and without one the message is dropped.
    Answer([this, message, argument] {
      if (const Handle<Node> receiver = Scenes::FindNode(receiverName_)) receiver->SendMessage(message, argument);
    });
  }

  std::string receiverName_;
};

class LocalQuitPlugin final : public QuitPlugin {
 public:
  void AN_Exit() override { Frame::RequestQuit(); }
};

}  // namespace

std::unique_ptr<CountryPlugin> CountryPlugin::MakeLocal() { return std::make_unique<LocalCountryPlugin>(); }

std::unique_ptr<QuitPlugin> QuitPlugin::MakeLocal() { return std::make_unique<LocalQuitPlugin>(); }

}  // namespace engine
