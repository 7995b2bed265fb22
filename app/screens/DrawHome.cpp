// Placeholder home screen until the home screen proper replaces this file.
#include "player/PlayerManager.h"
#include "ui/Screens.h"
#include "ui/Ui.h"

namespace {

class HomeScreen final : public ui::Screen {
 public:
  void Draw(ui::Ui& ui) override {
    const PlayerManager& pm = *PlayerManager::Instance();
    ui.Fill({0, 0, ui::kWindowWidth, ui::kWindowHeight}, ui::theme::kBackground);
    ui.Text({20, 20, 500, 40}, "Lv." + std::to_string(pm.PlayerLv()), {.size = ui::kLarge});
    ui.Bar({20, 64, 500, 18}, static_cast<float>(pm.PlayerExp()) / static_cast<float>(std::max(1, pm.LevelUpExp())),
           {.text = std::to_string(pm.PlayerExp()) + "/" + std::to_string(pm.LevelUpExp())});
    ui.Picture({20, 100, 36, 36}, "Textures/Items/Icon_Gold");
    ui.Text({60, 100, 120, 36}, std::to_string(pm.CoinNumber()));
    ui.Picture({190, 100, 36, 36}, "Textures/Items/Icon_Gem");
    ui.Text({230, 100, 120, 36}, std::to_string(pm.GemNumber()));
    ui.Picture({360, 100, 36, 36}, "Textures/Items/Icon_Chest");
    ui.Text({400, 100, 120, 36}, std::to_string(pm.ChestNumber()));
    ui.Picture({170, 380, 200, 200}, "Textures/Items/Icon_Chest");
    ui.Text({0, 600, ui::kWindowWidth, 40}, "Chestbound", {.size = ui::kLarge, .align = ui::Align::Center});
  }
};

const ui::ScreenRegistration kRegistration{"Home", [] { return std::make_unique<HomeScreen>(); }};

}  // namespace
