#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "core/Enums.h"
#include "core/EventCenter.h"
#include "player/BaseDataManager.h"
#include "player/PlayerManager.h"
#include "screens/UIPopups.h"

// A fresh player at the level that opens the feature screens, the shared
// pop-ups, the confirmations that screens ask for opened as the home screen
// opens them, and the tips recorded.
class FeatureScreensTest : public ScreensTest {
 protected:
  using EGameEvent = Vandrel::Game::Common::EGameEvent;
  using EventCenter = Vandrel::Game::Common::EventCenter;
  using AttributeType = Vandrel::QM::Core::AttributeType;
  using ItemGrade = Vandrel::QM::Core::ItemGrade;
  using MaterialItemType = Vandrel::QM::Core::MaterialItemType;
  using Action = std::function<void()>;

  void SetUp() override {
    ScreensTest::SetUp();
    Engine::SetPresentation(&presentation);
    player = std::make_unique<PlayerManager>();
    popups = std::make_unique<UIPopups>();
    EventCenter::AddListener(EGameEvent::eGameEvent_ShowComfirmUI, this, &FeatureScreensTest::OnShowComfirmUI);
    EventCenter::AddListener(EGameEvent::eGameEvent_ShowBuyComfirmUI, this, &FeatureScreensTest::OnShowBuyComfirmUI);
    SetLevel(60);
  }
  void TearDown() override {
    popups.reset();
    player.reset();
    Engine::SetPresentation(nullptr);
    ScreensTest::TearDown();
  }

  void SetLevel(int level) { player->baseDataManager->playerLv = level; }
  // Sets a material's count to n.
  void Hold(MaterialItemType type, int n) {
    EXPECT_TRUE(player->SubMaterialItem(type, player->GetMaterialItemNumber(type)));
    player->AddMaterialItem(type, n);
  }
  const std::vector<std::string>& Tips() const { return presentation.tips; }
  // The newest open dialog, or nullptr.
  ComfirmUIControl* Dialog() const {
    popups->RemoveClosed();
    return popups->dialogs.empty() ? nullptr : popups->dialogs.back().get();
  }
  // Confirms the newest dialog; false when none is open.
  bool Confirm() {
    ComfirmUIControl* dialog = Dialog();
    if (dialog == nullptr) return false;
    dialog->OnConfirmClick();
    return true;
  }

  RecordingPresentation presentation;
  std::unique_ptr<PlayerManager> player;
  std::unique_ptr<UIPopups> popups;

 private:
  void OnShowComfirmUI(const std::string& text, const Action& onConfirm, const Action& onCancel) {
    popups->ShowComfirm(text, onConfirm, onCancel);
  }
  void OnShowBuyComfirmUI(const std::string& text, MaterialItemType currency, int price, const Action& onConfirm,
                          const Action& onCancel) {
    popups->ShowBuyComfirm(text, currency, price, onConfirm, onCancel);
  }
};
