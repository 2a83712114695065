// The commands for the squad's screens and the shops.
#include "engine/base/Strings.h"
#include "engine/widgets/Image.h"
#include "tests/drive/Command.h"
#include "tests/drive/career/Career.h"
#include "ui/menu/MenuManager.h"

namespace drive::Career {
namespace {

// A list's slots all have one name, so the picture gets the item's for the length of the tap.
void TapItem(const Arguments& arguments) {
  const std::string& id = arguments.Text(1);
  for (const Handle<Image>& image : MenuManager::Instance->GetNode()->Root()->GetComponentsInChildren<Image>()) {
    const Handle<Node> node = image->GetNode();
    if (image->GetSprite() != Item::dict.at(id)->showcaseSpr || !Contains(node->Path(), arguments.Text(0))) continue;
    const std::string name = node->Name();
    node->SetName(id);
    RunCommand({{"tap"}, {id}});
    return node->SetName(name);
  }
  throw Error("'" + arguments.Text(0) + "' does not show " + id);
}

void MakeVeteran(const Arguments& arguments) {
  Player& player = *MyTeam().allPlayer.at(arguments.Int(0));
  player.playStartTick = TimeTick::Tick() - player.stats->retireTick * 19 / 20;
}

const CommandSet kCommands = {
    {"tap-item NODE ID", "taps that item's picture below a node of that name", TapItem},
    {"veteran INDEX", "brings that player of the roster near the end of his career", MakeVeteran},
};

}  // namespace
}  // namespace drive::Career
