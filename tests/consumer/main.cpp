// Opens one chest for a new player in the folder given, then prints the
// player's level and the item's class.
#include <iostream>

#include "core/EnumNames.h"
#include "core/Item.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: consumer DATA_DIR\n";
    return 2;
  }
  Engine::Settings settings;
  settings.resourcesDir = CONSUMER_DATA_DIR;
  settings.dataDir = argv[1];
  Engine::Start(settings);
  int exitCode = 0;
  {
    PlayerManager player;
    const auto item = player.OpenChest();
    if (item == nullptr) {
      std::cerr << "consumer: no chest opened\n";
      exitCode = 1;
    } else {
      std::cout << "level " << player.PlayerLv() << ", chest gave a " << Vandrel::QM::Core::EnumText(item->ItType())
                << '\n';
    }
  }
  Engine::Shutdown();
  return exitCode;
}
