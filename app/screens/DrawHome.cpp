// The home screen: the top bar, the equipment view with the chest, the
// bottom bar of functions, and (on a layer of their own, above the function
// screens) the home screen's pop-ups: the comparison of the item out, the
// grade choice of automatic opening, the item detail, the settings panel and
// the welcome-back summary; the level-up banner is drawn above the tutorial.
//
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "GuideWidgets.h"
#include "core/EnumNames.h"
#include "screens/ClientPictures.h"
#include "screens/HomeUIControl.h"
#include "screens/LabelSet.h"
#include "screens/ReadyMarks.h"
#include "screens/guide/GuidePanel.h"
#include "screens/guide/GuideStep.h"
#include "support/TextKeys.h"
#include "ui/Icons.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using Vandrel::Client::Game::GamePlay::GuideStep;
using Vandrel::QM::Core::ContrastType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::MainFunctionType;

// The two values differ in kind: kTopBar is the height of the top bar, kBottomBar the y at which
// the bottom bar starts.
constexpr float kTopBar = 110;
constexpr float kBottomBar = 860;
// These names are used both to open the two screens in HomeScreen::Draw and to register them at
// the end of the file.
constexpr const char* kPopups = "HomePopups";
constexpr const char* kLevelUp = "LevelUpBanner";

// The screen of each bottom-bar function (the equipment view is the home screen itself).
constexpr const char* kFunctionScreens[HomeUIControl::FunctionCount] = {"Store", "PVPPanel", "", "Adventure",
                                                                        "Explore"};

void Card(ui::Ui& ui, ui::Rect r) {
  ui.Fill(r, ui::theme::kPanelLight, 12);
  ui.Frame(r, ui::theme::kPanelFrame, 2, 12);
}

// An up (green) or down (red) arrow; nothing for equal values or a card without arrows.
void Arrow(ui::Ui& ui, ui::Rect r, ContrastType contrast) {
  // The arrow reaches 0.4 of the shorter side from the centre: in the 20 by 20 rect of a card that
  // is 8 each way, a triangle 16 wide and 16 high.
  const ImVec2 c = r.Center();
  const float d = std::min(r.w, r.h) * 0.4f;
  if (contrast == ContrastType::Up) {
    ui.Triangle({c.x, c.y - d}, {c.x + d, c.y + d}, {c.x - d, c.y + d}, ui::theme::kGreen);
  } else if (contrast == ContrastType::Lower) {
    ui.Triangle({c.x - d, c.y - d}, {c.x + d, c.y - d}, {c.x, c.y + d}, ui::theme::kRed);
  }
}

// A comparison card: icon in its grade frame, name, level, base attributes with arrows, specials.
void DrawCard(ui::Ui& ui, ui::Rect r, const ItemVsItem& card, std::string_view caption) {
  Card(ui, r);
  // y runs down the card as a cursor, and each block adds its own height to it, so a change to one
  // block moves what follows.
  float y = r.y + 8;
  // Without a caption no room is kept for it and the rest moves up by 24, as on the card of the
  // item detail.
  if (!caption.empty()) {
    ui.Text({r.x, y, r.w, 22}, caption, {.size = ui::kSmall, .color = ui::theme::kTextDim, .align = ui::Align::Center});
    y += 24;
  }
  const ui::Rect frame{r.x + (r.w - 96) * 0.5f, y, 96, 96};
  ui.Picture(frame, card.gradeFramePath);
  ui.Picture(frame.Inset(14), card.iconPath);
  y += 102;
  ui.Text({r.x, y, r.w, 30}, card.nameText,
          {.size = ui::kLarge, .color = ui::FromGameColor(card.nameColor), .align = ui::Align::Center, .shadow = true});
  y += 30;
  ui.Text({r.x, y, r.w, 24}, card.lvText, {.align = ui::Align::Center});
  y += 32;
  static constexpr const char* kLogos[] = {"Textures/UI/BuffLogo/Buff_Health", "Textures/UI/BuffLogo/Buff_Attack",
                                           "Textures/UI/BuffLogo/Buff_Defense"};
  // baseValues, arrows and kLogos are matched by index: health, attack, defence. kLogos has three
  // entries, so baseValues must not have more.
  for (std::size_t i = 0; i < card.baseValues.size(); ++i) {
    ui.Picture({r.x + 16, y + 2, 24, 24}, kLogos[i]);
    ui.Text({r.x + 48, y, r.w - 96, 28}, card.baseValues[i], {.align = ui::Align::Right});
    Arrow(ui, {r.Right() - 40, y + 4, 20, 20}, card.arrows[i]);
    y += 32;
  }
  // The specials take what height is left. On a captioned card with three base values they start
  // at 292, so two end at 342 inside the 350 of the comparison card, and a third would end at 368.
  for (const ItemVsItem::Special& special : card.specials) {
    ui::DrawNameValue(ui, {r.x + 16, y, r.w - 32, 24}, special.name, special.value,
                      {.size = ui::kSmall, .color = ui::theme::kTextDim}, {.size = ui::kSmall});
    y += 26;
  }
}

// Owns the home state and draws the fixed parts of the screen from it. The pop-ups and the banner
// are separate screens on higher layers which reach the same state through
// HomeUIControl::Instance().
class HomeScreen final : public ui::Screen {
 public:
  void Draw(ui::Ui& ui) override {
    // Checked in each frame, so the two companion screens are opened with the first Draw and again
    // should something close them. They draw nothing of their own while no pop-up or banner is
    // due.
    if (!ui::Screens().IsOpen(kPopups)) ui::Screens().Open(kPopups);
    if (!ui::Screens().IsOpen(kLevelUp)) ui::Screens().Open(kLevelUp);
    ui.Fill({0, 0, ui::kWindowWidth, ui::kWindowHeight}, ui::theme::kBackground);
    if (home_.topBarShown) DrawTopBar(ui);
    if (home_.equipmentViewShown) DrawEquipmentView(ui);
    DrawBottomBar(ui);
    // This follows the bottom bar so that a tab tapped in this frame can switch the function
    // screen in the same frame.
    SyncFunctionScreens();
    if (home_.treasureUpgrade.panelShown) ui::Screens().Open("TreasureUpgrade");
  }

 private:
  void DrawTopBar(ui::Ui& ui) {
    ui.Fill({0, 0, ui::kWindowWidth, kTopBar}, ui::theme::kPanel);
    ui.Circle({48, 48}, 36, ui::theme::kBlue);
    ui.Circle({48, 48}, 36, ui::theme::kGold, false, 3);
    ui.Text({12, 20, 72, 56}, home_.levelText, {.size = ui::kTitle, .align = ui::Align::Center, .shadow = true});
    ui.Bar({96, 18, 320, 24}, home_.expFraction, {.fill = ui::theme::kCyan, .text = home_.expText});
    float x = 96;
    // The counters stand 144 apart, at 96, 240 and 384, under the experience bar and the settings
    // button; the last ends at 518.
    for (const MaterialListener* counter : {&home_.gems, &home_.coins, &home_.chests}) {
      ui::DrawMaterialCounter(ui, {x, 56, 134, 36}, *counter);
      x += 144;
    }
    if (ui.Button({426, 14, 104, 34}, home_.settingsText,
                  {.kind = ui::ButtonKind::Grey, .size = ui::kSmall, .id = "settings"})) {
      home_.OnSettingsBtnClick();
    }
  }

  void DrawEquipmentView(ui::Ui& ui) {
    for (std::size_t i = 0; i < home_.heroSlots.size(); ++i) {
      // Four slots to a row: index 5 is column 1 of row 1, at x 141 and y 318. Two rows end at
      // 438, just above the team attributes at 448.
      DrawHeroSlot(ui, {10 + 131.0f * static_cast<float>(i % 4), 192 + 126.0f * static_cast<float>(i / 4), 124, 120},
                   *home_.heroSlots[i], i);
    }
    // The texts are brought to the current language before they are drawn, not after, so a change
    // of language does not show old texts for a frame.
    home_.teamAttributes.FollowLanguage();
    ui::DrawTeamAttributes(ui, {10, 448, 520, 84}, home_.teamAttributes);
    for (std::size_t i = 0; i < home_.featureTiles.size(); ++i) {
      // The tiles form a single row. Four of them span 517, nearly the 520 of the attributes
      // above; there is no wrap to a second row.
      DrawFeatureTile(ui, {10 + 131.0f * static_cast<float>(i), 538, 124, 56}, *home_.featureTiles[i]);
    }
    DrawChest(ui);
    const ui::Rect missionBar{10, 114, 520, 74};
    ui::DrawMissionBar(ui, home_.missionBar, missionBar);
    // The mark alone is not enough: the rect is fixed, so without rootShown the dot could stand
    // where no mission bar is shown.
    ui::RedDot(ui, missionBar, home_.missionBar.rootShown && ReadyMarks::IsReady(ReadyMarks::Mark::MissionClaimable));
  }

  // An equipped slot is findable by its class name.
  void DrawHeroSlot(ui::Ui& ui, ui::Rect r, ItemUILogic& slot, std::size_t index) {
    Card(ui, r);
    const ui::Rect frame{r.x + (r.w - 76) * 0.5f, r.y + 6, 76, 76};
    if (slot.hasItem) {
      ui.Picture(frame, slot.gradeFramePath);
      ui.Picture(frame.Inset(10), slot.iconPath);
      ui.Text({r.x, r.y + 82, r.w, 18}, slot.lvText, {.size = ui::kSmall, .align = ui::Align::Center});
      ui.Text({r.x, r.y + 100, r.w, 20}, slot.classNameText, {.size = ui::kSmall, .align = ui::Align::Center});
    } else {
      // The folder comes from classText and the label from classNameText. Keep them apart: a shown
      // name in the path would no longer find the picture.
      ui.Picture(frame.Inset(10), "Textures/Items/" + slot.classText + "/Empty", {.alpha = 0.35f, .grey = true});
      ui.Text({r.x, r.y + 90, r.w, 22}, slot.classNameText,
              {.size = ui::kSmall, .color = ui::theme::kTextDim, .align = ui::Align::Center});
    }
    // An empty slot still passes its tap to OnClick; it just gives no label to be found by.
    if (ui.Tap(r, "slot:" + std::to_string(index), slot.hasItem ? slot.classNameText : std::string())) slot.OnClick();
  }

  void DrawFeatureTile(ui::Ui& ui, ui::Rect r, ItemUILogic& tile) {
    // The feature is dereferenced without a test here and below, so a tile must have one set
    // before it enters featureTiles. Its number also makes the tile's id.
    if (ui.Item(r, tile.nameText,
                {.back = ui::theme::kPanel,
                 .sound = Vandrel::QM::Core::AudioType::Click,
                 .size = ui::kSmall,
                 .align = ui::Align::Right,
                 .id = "tile" + std::to_string(static_cast<int>(*tile.feature))})) {
      tile.OnClick();
    }
    // A locked tile is greyed but still passes taps to OnClick, so the answer to such a tap is up
    // to the tile. The picture and the dot come after the item in order to lie on it.
    ui.Picture({r.x + 6, r.y + 8, 44, 44}, ClientPictures::Feature(*tile.feature), {.grey = !tile.isUnlocked});
    ui::RedDot(ui, r, tile.isUnlocked && ReadyMarks::Feature(*tile.feature));
    // Taking the request empties it, so it opens a screen once. A name that is not registered is
    // dropped with it and not tried again.
    if (const auto screen = std::exchange(tile.requestOpenScreen, std::nullopt)) {
      if (ui::IsRegistered(*screen)) ui::Screens().Open(*screen);
    }
  }

  void DrawChest(ui::Ui& ui) {
    // Half a sine wave: at 0 and at 1 the chest has its normal size, at 0.5 it is 1.12 times as
    // large, a side of 156.8 in place of 140. Either end of the animation is thus a resting state.
    const float bounce = 1.0f + 0.12f * std::sin(std::numbers::pi_v<float> * home_.chestAni.Value());
    const float side = 140 * bounce;
    // Half the side is taken off the centre at 270, 690, so the chest grows evenly around that
    // point.
    const ui::Rect chest{270 - side * 0.5f, 690 - side * 0.5f, side, side};
    if (home_.IsOpen) {
      const ui::Color tint = ui::FromGameColor(home_.chestTint);
      ui.Circle({270, 690}, 90, ui::WithAlpha(tint, 0.35f));
      ui.Picture(chest, "Textures/Items/Icon_Chest", {.tint = ui::Mix(tint, ui::theme::kWhite, 0.4f)});
    } else {
      ui.Picture(chest, "Textures/Items/Icon_Chest");
      ui.Text({120, 792, 300, 26}, home_.tapChestText,
              {.size = ui::kSmall, .color = ui::theme::kTextDim, .align = ui::Align::Center});
    }
    // The tap area is the chest at rest and does not follow the bounce. It is active with an item
    // out as well as without, so OnBoxClick has to handle both.
    if (ui.Tap({200, 620, 140, 140}, "chest", home_.tapChestText)) home_.OnBoxClick();
    ui.Text({200, 762, 140, 30}, home_.chestLevelText,
            {.size = ui::kLarge, .align = ui::Align::Center, .shadow = true});

    const ui::Rect upgrade{16, 680, 140, 52};
    if (home_.chestUpgradeBtnShown) {
      ui::GuideTarget(ui, chestUpgradeGuide_, upgrade);
      if (ui.Button(upgrade, home_.upgradeText, {.kind = ui::ButtonKind::Gold, .id = "chestUpgrade"})) {
        // The guide step is told of the tap before the home state acts on it; the adventure tab
        // keeps the same order.
        chestUpgradeGuide_.OnClick();
        home_.OnChestUpgradeBtnClick();
      }
      ui::RedDot(ui, upgrade, ReadyMarks::IsReady(ReadyMarks::Mark::ChestUpgradeReady));
      // The time text is asked for in each frame and not kept as a label, so it can change while
      // the screen stands still.
      ui.Text({upgrade.x - 8, upgrade.Bottom() + 4, upgrade.w + 16, 24}, home_.ChestUpgradeTimeText(),
              {.size = ui::kSmall, .color = ui::theme::kGold, .align = ui::Align::Center});
    }
    if (home_.autoOpenBtnShown &&
        ui.Button({384, 680, 140, 52}, home_.autoText, {.kind = ui::ButtonKind::Blue, .id = "auto-open"})) {
      home_.OnAutoOpenBtnClick();
    }
    // Drawn last because the result picture, centred at 454, 630, reaches over the automatic
    // opening button when it is large.
    DrawAutoResult(ui);
  }

  // The small result button of automatic opening, grown and shrunk by its tween.
  void DrawAutoResult(ui::Ui& ui) {
    // The tween's value is the fraction of 200. Below a side of 1, that is a scale under 0.005,
    // nothing is drawn and no tap is taken, so a scale of 0 hides the button.
    const float side = 200 * home_.autoResultScale.Value();
    if (side < 1) return;
    const ui::Rect r{454 - side * 0.5f, 630 - side * 0.5f, side, side};
    ui.Picture(r, home_.autoResultFramePath);
    ui.Picture(r.Inset(side * 0.15f), home_.autoResultIconPath);
    // Being visible does not make it tappable: while autoResultBtnActive is off, the picture may
    // still grow or shrink without taking a tap.
    if (home_.autoResultBtnActive && ui.Tap(r, "autoResult")) home_.OnAutoResultBtnClick();
  }

  // Widths follow each button's tween; the bar always fills the window.
  void DrawBottomBar(ui::Ui& ui) {
    ui.Fill({0, kBottomBar, ui::kWindowWidth, ui::kWindowHeight - kBottomBar}, ui::theme::kPanel);
    // The widths are shares of their sum, so the tweens need not add up to anything fixed. With
    // one button at 2 and four at 1, the wide one gets 2/6 of the window and the others 1/6. The
    // sum must not be 0.
    float total = 0;
    for (const auto& button : home_.tapBottons) total += button->Width();
    float x = 0;
    for (const auto& button : home_.tapBottons) {
      const float w = button->Width() / total * ui::kWindowWidth;
      const ui::Rect r{x, kBottomBar, w, ui::kWindowHeight - kBottomBar};
      DrawTapBotton(ui, r, *button);
      x += w;
    }
  }

  void DrawTapBotton(ui::Ui& ui, ui::Rect r, TapBotton& button) {
    if (button.isSelected) {
      ui.Fill(r.Inset(3), ui::theme::kPanelLight, 12);
      ui.Frame(r.Inset(3), ui::theme::kGold, 2, 12);
    }
    const float icon = 48 * button.IconScale();
    // The selected tab moves its icon to the top to make room for the name at the bottom; the
    // other tabs have no name and centre the icon.
    const float iconY = button.isSelected ? r.y + 8 : r.y + (r.h - icon) * 0.5f;
    ui.Picture({r.x + (r.w - icon) * 0.5f, iconY, icon, icon}, ClientPictures::FunctionTab(button.functionType),
               {.grey = !button.isAvailable});
    if (button.isSelected) {
      ui.Text({r.x, r.Bottom() - 34, r.w, 28}, button.nameText, {.size = ui::kSmall, .align = ui::Align::Center});
    }
    // The dot calls the player to another tab, so it is left out on the selected one and on one
    // that cannot be used yet.
    ui::RedDot(ui, r.Inset(6), button.isAvailable && !button.isSelected && ReadyMarks::Function(button.functionType));
    // The guide step belongs to the adventure tab alone, and not before that tab is available. The
    // same flag guards the click below, so the step hears of no other tab.
    const bool guided = button.functionType == MainFunctionType::Adventure && button.isAvailable;
    if (guided) ui::GuideTarget(ui, adventureGuide_, r);
    // Tabs that are not available pass their taps on too; button.OnClick() decides what comes of
    // them.
    if (ui.Tap(r, "function" + std::to_string(button.btnIndex), button.nameText)) {
      if (guided) adventureGuide_.OnClick();
      button.OnClick();
    }
  }

  // Opens the screen of the function shown and closes the others.
  void SyncFunctionScreens() {
    // Names and functionNodeShown share the index of the function, so the order of
    // kFunctionScreens must follow that of the nodes.
    for (std::size_t i = 0; i < HomeUIControl::FunctionCount; ++i) {
      const std::string name = kFunctionScreens[i];
      // The empty name is the equipment view, which this screen draws itself. A function whose
      // screen is not registered is passed over.
      if (name.empty() || !ui::IsRegistered(name)) continue;
      const bool shown = home_.functionNodeShown[i];
      // Opening and closing happen just on a difference between node and screen. A function screen
      // that closes itself while its node is still shown is therefore opened again on the next
      // frame.
      if (shown && !ui::Screens().IsOpen(name)) ui::Screens().Open(name);
      if (!shown && ui::Screens().IsOpen(name)) ui::Screens().Close(name);
    }
  }

  HomeUIControl home_;
  // The tutorial step numbers are tied to the controls here; the two steps are fed from DrawChest
  // and DrawTapBotton.
  GuideStep chestUpgradeGuide_{10, GuideControls::ChestUpgradeBtn};
  GuideStep adventureGuide_{1, GuideControls::AdventureTab};
};

// The home screen's pop-ups, above the function screens and below the tutorial.
class HomePopups final : public ui::Screen {
 public:
  // The labels are registered with the addresses of this object's own strings, so the object must
  // stay where it was built. The factory creates it on the heap, which keeps the address fixed.
  HomePopups() {
    labels_.Add(TextKey::UI_Confirm, &confirmText_);
    labels_.Add(TextKey::UI_AutoOpenUntil, &autoUntilText_);
    labels_.Add(TextKey::UI_Equipped, &equippedText_);
    labels_.Add(TextKey::UI_NewHero, &newText_);
    labels_.Add(TextKey::UI_Skills, &skillsText_);
  }

  // Above the function screens, below the tutorial at 10 and the level-up banner at 15.
  int Layer() const override { return 5; }

  void Draw(ui::Ui& ui) override {
    HomeUIControl* home = HomeUIControl::Instance();
    // Without a home state there is nothing to show, so the screen stays blank.
    if (!home) return;
    ui::DrawTeamAttributesDetail(ui, home->teamAttributes);
    // The tests do not exclude one another. If several pop-ups are due, they are drawn in this
    // order and a later one lies over the earlier ones.
    if (home->comparisonShown) DrawComparison(ui, *home);
    if (home->autoBoxPanel.shown) DrawAutoBox(ui, *home);
    if (home->itemAttributes.shown) DrawItemInfo(ui, home->itemAttributes);
    if (home->settings) DrawSettings(ui, *home);
    if (home->welcomeBack.shown) DrawWelcomeBack(ui, home->welcomeBack);
  }

 private:
  // Over the equipment view; the chest below stays visible in its grade's tint.
  void DrawComparison(ui::Ui& ui, HomeUIControl& home) {
    const ui::Rect panel{16, 116, 508, 446};
    // The result is not used, unlike in the other pop-ups here: a tap on the panel's background
    // does not put the comparison away, and the item has to be sold or equipped. The panel ends at
    // 562, above the chest's tap area from 620.
    ui.Panel(panel, {.dim = 0.3f});
    const float cardY = panel.y + 14;
    if (home.equippedCardShown) {
      // Two cards of 230 leave 16 at the sides and between them: 32 to 262 and 278 to 508. A
      // single card starts at 155, which centres it on 270.
      DrawCard(ui, {panel.x + 16, cardY, 230, 350}, home.equippedCard, equippedText_);
      DrawCard(ui, {panel.Right() - 246, cardY, 230, 350}, home.newCard, newText_);
    } else {
      DrawCard(ui, {panel.x + 139, cardY, 230, 350}, home.newCard, newText_);
    }
    const float buttonY = panel.Bottom() - 72;
    if (home.sellBtnShown && ui.Button({270 - 150 - 75, buttonY, 150, 60}, home.sellText,
                                       {.kind = ui::ButtonKind::Red, .sound = std::nullopt, .size = ui::kLarge})) {
      home.OnSellBtnClick();
    }
    // equipBtnX is the offset of the button's centre from the middle at 270. At 0 it stands alone
    // in the middle; at 150 it mirrors the sell button, whose centre is at 120.
    const ui::Rect equip{270 + home.equipBtnX - 75, buttonY, 150, 60};
    if (ui.Button(equip, home.equipText, {.kind = ui::ButtonKind::Green, .sound = std::nullopt, .size = ui::kLarge})) {
      home.OnEquipBtnClick();
    }
  }

  void DrawAutoBox(ui::Ui& ui, HomeUIControl& home) {
    AutoBoxPanel& panel = home.autoBoxPanel;
    const ui::Rect r{40, 240, 460, 480};
    if (ui.Panel(r)) panel.Hide();
    ui.Text({r.x, r.y + 12, r.w, 40}, home.autoText, {.size = ui::kTitle, .align = ui::Align::Center});
    ui.Text({r.x + 24, r.y + 56, r.w - 48, 56}, autoUntilText_,
            {.size = ui::kSmall, .align = ui::Align::Center, .wrap = true});
    const auto grades = panel.OfferedGrades();
    for (std::size_t i = 0; i < grades.size(); ++i) {
      // Four grades to a row: index 5 lands at x 170, y 430. Two rows end 250 below the panel's
      // top, before the large grade picture at 268, so there is room for eight.
      const ui::Rect cell{r.x + 24 + 106.0f * static_cast<float>(i % 4), r.y + 120 + 70.0f * static_cast<float>(i / 4),
                          96, 60};
      if (ui.Item(cell, EnumText(grades[i]),
                  {.selected = grades[i] == panel.itemGrade,
                   .sound = Vandrel::QM::Core::AudioType::Click,
                   .size = ui::kLarge,
                   .id = "grade:" + std::to_string(i)})) {
        panel.OnGradeClick(grades[i]);
      }
      // The colour strip is drawn after the cell so that the cell's own background does not cover
      // it.
      ui.Fill({cell.x + 12, cell.Bottom() - 10, cell.w - 24, 5}, ui::GradeColor(grades[i]), 2);
    }
    ui.Picture({r.x + (r.w - 110) * 0.5f, r.y + 268, 110, 110}, panel.gradeTitlePath);
    // The name lies across the middle of the grade picture and must be drawn after it.
    ui.Text({r.x, r.y + 300, r.w, 44}, panel.gradeNameText,
            {.size = ui::kTitle, .color = ui::GradeColor(panel.itemGrade), .align = ui::Align::Center, .shadow = true});
    if (ui.Button({r.x + (r.w - 180) * 0.5f, r.Bottom() - 80, 180, 60}, confirmText_,
                  {.kind = ui::ButtonKind::Green, .size = ui::kLarge})) {
      panel.OnComfirmClick();
    }
    if (ui.CloseButton({r.Right() - 48, r.y + 8, 40, 40}, "autobox-close")) panel.Hide();
  }

  void DrawItemInfo(ui::Ui& ui, ItemAttributesUIControl& detail) {
    const ui::Rect r{40, 170, 460, 540};
    if (ui.Panel(r)) detail.OnCloseBtnClick();
    // The empty caption lets the card start directly with the icon. The card leaves 115 on its
    // left, where the grade picture and name have their place.
    DrawCard(ui, {r.x + 115, r.y + 16, 230, 330}, detail.card, {});
    ui.Picture({r.x + 24, r.y + 24, 64, 64}, detail.gradeTitlePath);
    ui.Text({r.x + 24, r.y + 90, 64, 30}, detail.gradeNameText,
            {.size = ui::kLarge, .color = ui::GradeColor(detail.card.grade), .align = ui::Align::Center});
    ui.Text({r.x + 24, r.y + 356, r.w - 48, 28}, skillsText_, {.color = ui::theme::kTextDim});
    // Rows are 56 apart from 390 on. Two skills end at 494 inside the panel's 540; a third would
    // end at 550, so more skills need a taller panel.
    for (std::size_t i = 0; i < detail.skills.size(); ++i) {
      const ui::Rect row{r.x + 24, r.y + 390 + 56.0f * static_cast<float>(i), r.w - 48, 48};
      ui.Fill(row, ui::theme::kPanelLight, 8);
      ui.Text({row.x + 12, row.y, row.w - 70, row.h}, detail.skills[i].nameText);
      // The index in the id tells the hint buttons of the rows apart. The text ends 12 before the
      // button.
      ui::HintButton(ui, {row.Right() - 46, row.y + 4, 40, 40}, detail.skills[i].hint,
                     "skill-hint:" + std::to_string(i));
    }
    if (ui.CloseButton({r.Right() - 48, r.y + 8, 40, 40}, "hero-close")) detail.OnCloseBtnClick();
  }

  void DrawWelcomeBack(ui::Ui& ui, WelcomeBackPanel& panel) {
    // This has to come before the height is worked out, since the height depends on the lines.
    panel.FollowLanguage();
    // 110 for the heading, 64 for each line and 100 for the button's part. Three lines give 402,
    // and the panel starts at 279, centred on 480.
    const float height = 210 + 64 * static_cast<float>(panel.lines.size());
    const ui::Rect r{50, 480 - height / 2, 440, height};
    if (ui.Panel(r)) panel.OnCloseClick();
    ui.Text({r.x, r.y + 16, r.w, 44}, panel.titleText,
            {.size = ui::kTitle, .color = ui::theme::kGold, .align = ui::Align::Center, .shadow = true});
    ui.Text({r.x + 24, r.y + 66, r.w - 48, 30}, panel.awayText,
            {.color = ui::theme::kTextDim, .align = ui::Align::Center});
    float y = r.y + 110;
    for (const std::string& line : panel.lines) {
      const ui::Rect row{r.x + 24, y, r.w - 48, 56};
      ui.Fill(row, ui::theme::kPanelLight, 8);
      ui.Text(row.Inset(8), line, {.size = ui::kSmall, .wrap = true});
      y += 64;
    }
    if (ui.Button({r.x + (r.w - 180) / 2, r.Bottom() - 76, 180, 56}, panel.closeText,
                  {.kind = ui::ButtonKind::Gold, .id = "welcome"})) {
      panel.OnCloseClick();
    }
  }

  void DrawSettings(ui::Ui& ui, HomeUIControl& home) {
    SettingsUIControl& settings = *home.settings;
    // The settings are destroyed here and nowhere else in this class. The click handlers below
    // must leave that to the next Draw, because the reference is used to the end of the method;
    // after the reset it is invalid, hence the return.
    if (!settings.isOpen) {
      home.settings.reset();
      return;
    }
    const ui::Rect r{70, 280, 400, 440};
    if (ui.Panel(r)) settings.OnCloseClick();
    ui.Text({r.x, r.y + 12, r.w, 44}, settings.titleText, {.size = ui::kTitle, .align = ui::Align::Center});
    ui.Text({r.x + 30, r.y + 76, 160, 48}, settings.soundLabelText, {.size = ui::kLarge});
    // The colour shows the current setting, green for on and grey for off, besides the text.
    if (ui.Button({r.Right() - 150, r.y + 76, 120, 48}, settings.soundText,
                  {.kind = settings.isSoundOn ? ui::ButtonKind::Green : ui::ButtonKind::Grey, .id = "sound"})) {
      settings.OnSoundToggle();
    }
    ui.Text({r.x + 30, r.y + 140, r.w - 60, 36}, settings.languageLabelText, {.size = ui::kLarge});
    for (std::size_t i = 0; i < settings.languages.size(); ++i) {
      const auto& choice = settings.languages[i];
      // Rows are 52 apart from 182 on. Three languages end at 330, short of the credit line at
      // 344; a fourth would run into it.
      const ui::Rect row{r.x + 30, r.y + 182 + 52.0f * static_cast<float>(i), r.w - 60, 44};
      if (ui.Item(row, choice.name,
                  {.selected = choice.marked,
                   .sound = Vandrel::QM::Core::AudioType::Click,
                   .id = "language:" + std::to_string(i)})) {
        settings.OnLanguageClick(choice.language);
      }
    }
    // The credit belongs to the icon set, so it is left out when there is none.
    if (ui.IconSet() != nullptr) {
      ui.Text({r.x + 20, r.Bottom() - 96, r.w - 40, 26}, ui::Icons::Credit,
              {.size = ui::kSmall, .color = ui::theme::kTextDim, .align = ui::Align::Center});
    }
    if (ui.Button(
            {r.x + (r.w - 160) * 0.5f, r.Bottom() - 62, 160, 48}, settings.closeText,
            {.kind = ui::ButtonKind::Grey, .sound = Vandrel::QM::Core::AudioType::Close, .id = "settings-close"})) {
      settings.OnCloseClick();
    }
  }

  LabelSet labels_;
  std::string confirmText_, autoUntilText_, equippedText_, newText_, skillsText_;
};

// The level-up banner with what the new levels opened: above the tutorial and
// above the mission banner's path (y 324 to 380) and the chest's buttons, so
// neither covers it nor it them.
class LevelUpBanner final : public ui::Screen {
 public:
  // Higher than the tutorial's 10, so the continue button can be reached while the guide darkens
  // the screen.
  int Layer() const override { return 15; }

  void Draw(ui::Ui& ui) override {
    HomeUIControl* home = HomeUIControl::Instance();
    if (!home || !home->levelUpShown) return;
    const float t = home->levelUpAni.Value();
    // Opaque for the first 0.8 of the animation, then fading evenly: 0.5 at 0.9 and 0 at 1. Both
    // branches give 1 at 0.8, so there is no jump.
    const float alpha = t < 0.8f ? 1.0f : (1.0f - t) / 0.2f;
    // The banner rises by 30 in the first quarter of the animation: y is 226 at 0, 214 at 0.1 and
    // 196 from 0.25 on. At rest it ends at 320, just above the mission banner's path.
    const ui::Rect r{0, 226 - 30 * std::min(t * 4, 1.0f), ui::kWindowWidth, 124};
    // Keeps taps on the banner from what lies under it. It stands before the button, which has to
    // take taps inside the same rect.
    ui.Block(r);
    ui.Fill(r, ui::WithAlpha(ui::Rgb(40, 30, 10), 0.9f * alpha));
    ui.Text({r.x, r.y + 4, r.w, 44}, home->levelUpText,
            {.size = ui::kTitle,
             .color = ui::WithAlpha(ui::theme::kGold, alpha),
             .align = ui::Align::Center,
             .shadow = true});
    ui.Text({r.x + 20, r.y + 48, r.w - 40, 28}, home->levelUpOpenedText,
            {.color = ui::WithAlpha(ui::theme::kText, alpha), .align = ui::Align::Center, .shadow = true});
    if (ui.Button({r.x + (r.w - 140) * 0.5f, r.y + 80, 140, 38}, home->continueText,
                  {.kind = ui::ButtonKind::Gold, .size = ui::kSmall})) {
      home->OnContinueBtnClick();
    }
  }
};

// The factories run when a screen is opened by name. The pop-ups and the banner cope with being
// built without a home state, as their Draw tests for it.
const ui::ScreenRegistration kHome{"Home", [] { return std::make_unique<HomeScreen>(); }};
const ui::ScreenRegistration kHomePopups{kPopups, [] { return std::make_unique<HomePopups>(); }};
const ui::ScreenRegistration kLevelUpBanner{kLevelUp, [] { return std::make_unique<LevelUpBanner>(); }};

}  // namespace
