/*
 * Runs the home screen, above all the chest: opening it, comparing the item with the one worn,
 * then selling or equipping it. The item waits in boxItem, and IsOpen stays true from OpenBox() to
 * CloseBox(), which blocks a second opening. After the animation a timer calls ItemView() for a
 * choice by hand or AutoItemView(), which sells the item and opens the next chest until one of the
 * chosen grade appears. Other screens reach this one through events; the dialog requests among
 * them are passed on to UIPopups.
 */
#include "screens/HomeUIControl.h"

#include "core/Checked.h"
#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/GeneralSettings.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
#include "screens/UIPopups.h"
#include "screens/guide/GuidePanel.h"
#include "screens/sound/SoundsManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeMap;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::Color;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::GeneralSettings;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::ItemType;
using Vandrel::QM::Core::MainFunctionType;
using Vandrel::QM::Core::MaterialItemType;

namespace {

// Dialog callbacks find the screen through this pointer, as the one that opened the dialog may be
// gone.
HomeUIControl* gInstance = nullptr;

// The bottom bar, left to right; a button's index is its place.
constexpr MainFunctionType kFunctions[HomeUIControl::FunctionCount] = {
    MainFunctionType::Store, MainFunctionType::PVP, MainFunctionType::Equipment, MainFunctionType::Adventure,
    MainFunctionType::Explore};

constexpr ItemUILogic::Feature kFeatures[] = {ItemUILogic::Feature::Badge, ItemUILogic::Feature::Relic,
                                              ItemUILogic::Feature::Jewel, ItemUILogic::Feature::Rune};

// What opens at each player level, by the name the player knows it by.
struct Opening {
  int level;
  const char* nameKey;
};
// The order here is the order of the names in the banner. Entries that share a level are all
// listed, because AddOpenedAt() walks the whole table.
constexpr Opening kOpenings[] = {
    {GeneralSettings::AdventureFunctionUnlockLv, TextKey::UI_Function_Adventure},
    {GeneralSettings::ChestUpgradeUnlockLv, TextKey::UI_ChestUpgrade},
    {GeneralSettings::StoreFunctionUnlockLv, TextKey::UI_Function_Store},
    {GeneralSettings::EliteModeUnlockLv, TextKey::Common_EliteModeName},
    {GeneralSettings::JewelUnlockLv, TextKey::Common_Jewel},
    {GeneralSettings::AutoChestUnlockLv, TextKey::UI_AutoOpen},
    {GeneralSettings::RuneUnlockLv, TextKey::Common_Rune},
    {GeneralSettings::GuardModeUnlockLv, TextKey::Common_GuardModeName},
    {GeneralSettings::BadgeUnlockLv, TextKey::Common_Badge},
    {GeneralSettings::HeroRoadUnlockLv, TextKey::Common_HeroRoadModeName},
    {GeneralSettings::RelicUnlockLv, TextKey::Common_Relic},
};

// Appends to the list it is given, so names from an earlier level stay in front. If the list holds
// A and this level opens B and C, the result is A, B, C with the separator between them.
void AddOpenedAt(int level, std::string& list) {
  for (const Opening& opening : kOpenings) {
    if (opening.level != level) continue;
    if (!list.empty()) list += LanguageSetting::GetString(TextKey::UI_ListSeparator);
    list += LanguageSetting::GetString(opening.nameKey);
  }
}

void PlayChestSound() {
  if (SoundsManager::instance) SoundsManager::instance->PlayAudio(AudioType::Open);
}

}  // namespace

HomeUIControl* HomeUIControl::Instance() { return gInstance; }

HomeUIControl::HomeUIControl() {
  Engine::Device().SetTargetFrameRate(60);
  gInstance = this;
  AddListeners();
  Start();
}

HomeUIControl::~HomeUIControl() {
  WelcomeBackPanel::RememberExit();
  RemoveListeners();
  // A newer screen may already have registered itself, and its pointer must survive this
  // destructor.
  if (gInstance == this) gInstance = nullptr;
}

Color HomeUIControl::ChestTint(ItemGrade grade) {
  switch (grade) {
    case ItemGrade::C: return Color::FromHex("#7dff7d");
    case ItemGrade::B: return Color::FromHex("#6fd8ff");
    case ItemGrade::A: return Color::FromHex("#d59bff");
    case ItemGrade::S: return Color::FromHex("#fff06a");
    case ItemGrade::SS: return Color::FromHex("#ffbe50");
    case ItemGrade::SSR: return Color::FromHex("#ff6a6a");
    case ItemGrade::UR: return Color::FromHex("#ff9cf9");
    // Grades without a case of their own, D among them, leave the chest untinted.
    default: return Color::White();
  }
}

// ---- Creation and start

void HomeUIControl::AddListeners() {
  EventCenter::AddListener(EGameEvent::eGameEvent_PlayerExpChange, this, &HomeUIControl::RefreshLevel);
  EventCenter::AddListener(EGameEvent::eGameEvent_PlayerLevelUp, this, &HomeUIControl::OnPlayerLevelUp);
  EventCenter::AddListener(EGameEvent::eGameEvent_OnFunctionBtnClick, this, &HomeUIControl::OnFunctionBtnClick);
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowComfirmUI, this, &HomeUIControl::OnShowComfirmUI);
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowBuyComfirmUI, this, &HomeUIControl::OnShowBuyComfirmUI);
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowCommonAttributes, this, &HomeUIControl::OnShowCommonAttributes);
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowHeroModeAddAttributes, this,
                           &HomeUIControl::OnShowHeroModeAddAttributes);
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowGuardAttributes, this, &HomeUIControl::OnShowGuardAttributes);
  EventCenter::AddListener(EGameEvent::eGameEvent_EnterBattle, this, &HomeUIControl::OnEnterBattle);
  EventCenter::AddListener(EGameEvent::eGameEvent_ExitBattle, this, &HomeUIControl::OnExitBattle);
  EventCenter::AddListener(EGameEvent::eGameEvent_TreasureUpgradeFinished, this, &HomeUIControl::RefreshChestLevel);
  EventCenter::AddListener(EGameEvent::eGameEvent_ChooseAutoBoxGrade, this, &HomeUIControl::OnChooseAutoBoxGrade);
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowFunctionDetail, this, &HomeUIControl::OnShowFunctionDetail);
}

// Each listener added in AddListeners() needs its counterpart here, or an event could call a
// destroyed screen. A new event has to be entered in both.
void HomeUIControl::RemoveListeners() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_PlayerExpChange, this, &HomeUIControl::RefreshLevel);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_PlayerLevelUp, this, &HomeUIControl::OnPlayerLevelUp);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_OnFunctionBtnClick, this,
                                       &HomeUIControl::OnFunctionBtnClick);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ShowComfirmUI, this, &HomeUIControl::OnShowComfirmUI);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ShowBuyComfirmUI, this,
                                       &HomeUIControl::OnShowBuyComfirmUI);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ShowCommonAttributes, this,
                                       &HomeUIControl::OnShowCommonAttributes);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ShowHeroModeAddAttributes, this,
                                       &HomeUIControl::OnShowHeroModeAddAttributes);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ShowGuardAttributes, this,
                                       &HomeUIControl::OnShowGuardAttributes);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_EnterBattle, this, &HomeUIControl::OnEnterBattle);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ExitBattle, this, &HomeUIControl::OnExitBattle);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_TreasureUpgradeFinished, this,
                                       &HomeUIControl::RefreshChestLevel);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ChooseAutoBoxGrade, this,
                                       &HomeUIControl::OnChooseAutoBoxGrade);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ShowFunctionDetail, this,
                                       &HomeUIControl::OnShowFunctionDetail);
}

void HomeUIControl::Start() {
  SettingsUIControl::ApplySoundVolume();
  labels_.Add(TextKey::UI_Sell, &sellText);
  labels_.Add(TextKey::UI_Equip, &equipText);
  labels_.Add(TextKey::Common_Upgrade, &upgradeText);
  labels_.Add(TextKey::UI_AutoOpen, &autoText);
  labels_.Add(TextKey::UI_Settings, &settingsText);
  labels_.Add(TextKey::UI_Continue, &continueText);
  labels_.Add(TextKey::UI_LevelUp, &levelUpText);
  labels_.Add(TextKey::UI_TapChest, &tapChestText);
  RefreshLevel();
  RefreshChestLevel();
  RefreshButtons();
  for (ItemType slot : TreasureManager::randomItemTypes) heroSlots.push_back(std::make_unique<ItemUILogic>(slot));
  for (ItemUILogic::Feature feature : kFeatures) featureTiles.push_back(std::make_unique<ItemUILogic>(feature));
  for (int i = 0; i < FunctionCount; ++i) {
    // The index doubles as the button's place and as what OnFunctionBtnClick() receives. The last
    // argument is true for Equipment alone, at index 2.
    tapBottons.push_back(std::make_unique<TapBotton>(i, kFunctions[i], kFunctions[i] == MainFunctionType::Equipment));
  }
  // Started in a pass of their own, so all buttons exist before the first one starts.
  for (auto& button : tapBottons) button->Start();
}

// ---- Displays

void HomeUIControl::RefreshLevel() {
  const PlayerManager& player = *PlayerManager::Instance();
  levelText = std::to_string(player.PlayerLv());
  expText = FormatText("{0}/{1}", {player.PlayerExp(), player.LevelUpExp()});
  // With 30 of 120 points the bar stands at 0.25. A needed amount of 0 or less fills the bar
  // instead of dividing by zero.
  expFraction =
      player.LevelUpExp() > 0 ? static_cast<float>(player.PlayerExp()) / static_cast<float>(player.LevelUpExp()) : 1.0f;
}

void HomeUIControl::RefreshChestLevel() {
  chestLevelText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {PlayerManager::Instance()->TreasureLv()});
}

// Worked out on each call rather than stored, because the time left keeps running down. Empty
// while no upgrade is under way.
std::string HomeUIControl::ChestUpgradeTimeText() const {
  const TreasureUpgradeInfo& info = PlayerManager::Instance()->CurTreasureUpgradeInfo();
  if (!info.isUpgrading) return {};
  return FormatText(LanguageSetting::GetString(TextKey::UI_ChestUpgradeLeft),
                    {TreasureUpgradeUIControl::TimeText(info.UpgradeTimeLeft())});
}

// Called at the start and again after a level-up, when the new level may have unlocked either
// button.
void HomeUIControl::RefreshButtons() {
  chestUpgradeBtnShown = PlayerManager::Instance()->IsChestUpgradeUnlocked();
  autoOpenBtnShown = PlayerManager::Instance()->IsAutoChestUnlocked();
}

// ---- The chest

void HomeUIControl::OnBoxClick() {
  if (isAutoOpen && IsOpen) {
    autoOpenGrade = ItemGrade::D;  // the next item the automatic view shows ends the run
    Engine::Presentation().ShowTip(LanguageSetting::GetString(TextKey::Common_AutoBox_CloseTips));
  }
  // After a stop request this only plays the sound, since IsOpen is still true.
  OpenBox();
}

void HomeUIControl::OpenBox() {
  PlayChestSound();
  // Only one item can be out at a time; a second opening would overwrite boxItem before it was
  // sold or equipped.
  if (IsOpen) return;
  boxItem = PlayerManager::Instance()->OpenChest();
  // Nothing came out: an automatic run ends here, and IsOpen stays false so that the next tap can
  // try again.
  if (!boxItem) {
    isAutoOpen = false;
    return;
  }
  chestTint = ChestTint(boxItem->Grade());
  chestAni = Engine::Tween::Start(0.0f, 1.0f, ChestOpenTime);
  IsOpen = true;
  // isAutoOpen is read when the timer fires, not now, so an automatic run chosen during the
  // animation already applies to this item.
  timers_.Wait(ChestOpenTime, [this] { isAutoOpen ? AutoItemView() : ItemView(); });
}

// Reached from the opening timer or from the result button that an automatic run left behind.
void HomeUIControl::ItemView() {
  if (!boxItem) return;
  if (autoResultBtnActive) {
    autoResultBtnActive = false;
    // Shrinks from the scale the button has now, so a tap while it is still growing causes no
    // jump.
    autoResultScale = Engine::Tween::Start(autoResultScale.Value(), 0.0f, ResultBtnHideTime, ResultBtnHideDelay);
  }
  const auto equipped = PlayerManager::Instance()->GetPartItem(boxItem->ItType());
  // With nothing worn in this slot there is no card to compare with; the sell button is hidden too
  // and the equip button moves to x 0.
  equippedCardShown = sellBtnShown = equipped != nullptr;
  equipBtnX = equipped ? EquipBtnRightX : 0.0f;
  if (equipped) equippedCard.SetItem(*equipped);
  newCard.SetItem(*boxItem, equipped.get());
  comparisonShown = true;
}

void HomeUIControl::AutoItemView() {
  if (!boxItem) return;
  autoResultBtnActive = false;
  autoResultFramePath = ItemVsItem::GradeFramePath(boxItem->Grade());
  autoResultIconPath = ItemVsItem::IconPath(*boxItem);
  autoResultScale = Engine::Tween::Start(0.0f, ResultBtnScale, ResultBtnGrowTime);
  // The comparison is strict, so an item of exactly the chosen grade ends the run instead of being
  // sold.
  if (boxItem->Grade() < autoOpenGrade) {
    // Waits, shrinks the button, then sells, and the sale opens the next chest. A stop tapped
    // during these waits comes too late for this item and takes effect with the next one.
    timers_.Wait(ResultBtnSellDelay, [this] {
      autoResultScale = Engine::Tween::Start(autoResultScale.Value(), 0.0f, ResultBtnSellShrinkTime);
      timers_.Wait(ResultBtnSellShrinkTime, [this] { SellItemEvent(); });
    });
    return;
  }
  autoResultBtnActive = true;
  EventCenter::Broadcast(EGameEvent::eGameEvent_FinishAutoBox);
  // IsOpen and boxItem are left as they are: the item stays behind the result button, and no other
  // chest opens until it is sold or equipped.
  isAutoOpen = false;
}

void HomeUIControl::OnAutoResultBtnClick() {
  if (autoResultBtnActive) ItemView();
}

// Doesn't touch boxItem, so callers hand the item over first. Clearing IsOpen is what lets
// OpenBox() work again.
void HomeUIControl::CloseBox() {
  chestAni = Engine::Tween::Start(chestAni.Value(), 0.0f, ChestCloseTime);
  comparisonShown = false;
  IsOpen = false;
}

// ---- Selling and equipping

void HomeUIControl::OnSellBtnClick() {
  // During an automatic run the sale goes through without a question; without an item
  // SellItemEvent() does nothing.
  if (!boxItem || isAutoOpen) {
    SellItemEvent();
    return;
  }
  // These two grades ask whatever is worn. Returning here also keeps a better item of such a grade
  // from raising a second dialog.
  if (boxItem->Grade() == ItemGrade::SSR || boxItem->Grade() == ItemGrade::UR) {
    AskSellConfirm(TextKey::Sell_Rare_Tips);
    return;
  }
  const auto equipped = PlayerManager::Instance()->GetPartItem(boxItem->ItType());
  // An empty slot gives nothing to compare with, so the item is sold without asking.
  if (equipped && GameUtil::IsBetterItem(*boxItem, *equipped)) {
    AskSellConfirm(TextKey::Sell_Better_Tips);
    return;
  }
  SellItemEvent();
}

// The dialog may outlive this screen, and sells only the item it asked about.
void HomeUIControl::AskSellConfirm(const char* key) {
  // The captured pointer shares ownership, so the item's address can't be reused for another while
  // the dialog is open, and comparing pointers is enough to recognise it.
  const std::function<void()> onConfirm = [item = boxItem] {
    HomeUIControl* home = Instance();
    if (home && home->boxItem == item) home->SellItemEvent();
  };
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowComfirmUI, LanguageSetting::GetString(key), onConfirm,
                         std::function<void()>());
}

void HomeUIControl::SellItemEvent() {
  if (!boxItem) return;
  // Moving the item out empties boxItem at once, so a repeated call returns early, and the chest
  // opened below can fill it again.
  const std::shared_ptr<Item> sold = std::move(boxItem);
  PlayerManager::Instance()->SellItem(*sold);
  CloseBox();
  // Must follow CloseBox(): while IsOpen is true OpenBox() returns early, and the automatic run
  // would stop moving.
  if (isAutoOpen) OpenBox();
  ShowMissionGuide();
}

void HomeUIControl::OnEquipBtnClick() {
  if (!boxItem || isAutoOpen) return;
  PlayerManager& player = *PlayerManager::Instance();
  // A worn item is sold to make room; the click sound is requested only when the slot was empty.
  if (const auto replaced = player.GetPartItem(boxItem->ItType())) {
    player.SellItem(*replaced);
  } else {
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::Click);
  }
  // The item is handed over before CloseBox() makes room for the next one.
  player.EquipItem(std::move(boxItem));
  CloseBox();
  ShowMissionGuide();
}

// ---- Automatic opening

void HomeUIControl::OnAutoOpenBtnClick() {
  if (!PlayerManager::Instance()->IsAutoChestUnlocked()) return;
  // The item of the last run, or one out by hand, is dealt with first.
  if (autoResultBtnActive || (IsOpen && !isAutoOpen)) {
    Engine::Presentation().ShowTip(LanguageSetting::GetString(TextKey::Common_AutoBox_Start_Tips));
    return;
  }
  // A run in progress also gets here, so the player can choose another grade while it goes on.
  autoBoxPanel.Show();
}

void HomeUIControl::OnChooseAutoBoxGrade(ItemGrade grade) {
  autoOpenGrade = grade;
  // Has to be set before OpenBox(), which clears it again when no item comes out. Set afterwards,
  // it would leave a run switched on with nothing to continue it.
  isAutoOpen = true;
  OpenBox();
  autoBoxPanel.Hide();
}

// ---- Other buttons

void HomeUIControl::OnChestUpgradeBtnClick() {
  if (PlayerManager::Instance()->IsChestUpgradeUnlocked()) treasureUpgrade.ClickPage();
}

void HomeUIControl::OnSettingsBtnClick() {
  // An open settings screen is kept; a closed one is replaced by a new object.
  if (!settings || !settings->isOpen) settings = std::make_unique<SettingsUIControl>();
}

// ---- Level up and the bottom bar

// Several levels in a row share one banner, which lists all they opened.
void HomeUIControl::OnPlayerLevelUp() {
  const int level = PlayerManager::Instance()->PlayerLv();
  // The stored names count only while the banner is up; once it has gone the list starts empty.
  std::string opened = levelUpShown ? levelUpOpened_ : std::string();
  AddOpenedAt(level, opened);
  levelUpOpened_ = opened;
  // A level that opens nothing still shows the banner, just without this text.
  levelUpOpenedText =
      opened.empty() ? std::string() : FormatText(LanguageSetting::GetString(TextKey::UI_NowOpen), {opened});
  levelUpShown = true;
  levelUpAni = Engine::Tween::Start(0.0f, 1.0f, LevelUpShowTime);
  // The earlier timer has to go, or it would hide the renewed banner too soon: after a second
  // level-up halfway through, only half the time would be left.
  levelUpTimer_.CancelAll();
  levelUpTimer_.Wait(LevelUpShowTime, [this] { levelUpShown = false; });
  // The buttons and texts are brought up to date before the guide starts.
  RefreshLevel();
  RefreshButtons();
  // Tests for this exact level, so later level-ups don't start the guide again.
  if (level == GeneralSettings::ChapterModeUnlockLv) StartChapterGuide();
  reviewPrompt_.OnPlayerLevelUp(level);
}

void HomeUIControl::OnFunctionBtnClick(int index) {
  if (index < 0 || index >= FunctionCount) return;  // no such function: the bar stays as it is
  equipmentViewShown = index == EquipmentFunctionIndex;
  // While no function is active yet, only the equipment view and the index are set; no node is
  // switched.
  if (activeFunctionIndex >= 0) {
    // The equipment node is left shown when another function takes over. Hiding comes before
    // showing, so a tap on the button already active ends with its node shown.
    if (activeFunctionIndex != EquipmentFunctionIndex) functionNodeShown[Checked::ToSize(activeFunctionIndex)] = false;
    functionNodeShown[Checked::ToSize(index)] = true;
  }
  activeFunctionIndex = index;
}

// ---- Shared dialogs

void HomeUIControl::OnShowComfirmUI(const std::string& text, const std::function<void()>& onConfirm,
                                    const std::function<void()>& onCancel) {
  // Without a popup layer the request is dropped, and neither callback is called from here. The
  // handlers below drop theirs in the same way.
  if (UIPopups* popups = UIPopups::Instance()) popups->ShowComfirm(text, onConfirm, onCancel);
}

void HomeUIControl::OnShowBuyComfirmUI(const std::string& text, MaterialItemType currency, int price,
                                       const std::function<void()>& onConfirm, const std::function<void()>& onCancel) {
  if (UIPopups* popups = UIPopups::Instance()) popups->ShowBuyComfirm(text, currency, price, onConfirm, onCancel);
}

void HomeUIControl::OnShowCommonAttributes(const AttributeMap& attributes) {
  if (UIPopups* popups = UIPopups::Instance()) popups->ShowCommonAttributes(attributes);
}

void HomeUIControl::OnShowHeroModeAddAttributes() {
  if (UIPopups* popups = UIPopups::Instance()) popups->ShowHeroRoadAttributes();
}

void HomeUIControl::OnShowGuardAttributes() {
  if (UIPopups* popups = UIPopups::Instance()) popups->ShowGuardAttributes();
}

void HomeUIControl::OnShowFunctionDetail(const std::string& title, const std::string& detail) {
  if (UIPopups* popups = UIPopups::Instance()) popups->ShowFunctionDetail(title, detail);
}

// ---- Tutorials

void HomeUIControl::StartChapterGuide() {
  // If there is no guide panel at this moment the tutorial is skipped, and a later level-up
  // doesn't make up for it.
  if (GuidePanel* guide = GuidePanel::Instance()) guide->OnGuideChapterMode();
}

// Called once an item has been sold or equipped, after the chest is closed; in an automatic run
// the next chest may already be opening.
void HomeUIControl::ShowMissionGuide() { missionBar.ShowMissionGuide(); }
