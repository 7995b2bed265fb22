// The relic screen: the fortune wheel with its decorative ring, the three
// relic slots and their effects, the relic list, a relic's detail panel and
// the equip selection of a slot.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "screens/InfoBtnItem.h"
#include "screens/ReadyMarks.h"
#include "screens/RelicPanel.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::RelicType;

// Registering and closing must use the same name, so both read it from here.
constexpr const char* kName = "Relic";
const ImVec2 kWheelCentre{270, 252};
constexpr float kWheelRadius = 128.0f;
// Keeps the slot pictures inside the wheel's edge at 128, while the ring's dots at 146 stay clear
// of the rim, which reaches 134.
constexpr float kSlotRadius = 88.0f;
constexpr float kRingRadius = 146.0f;
constexpr float kIconSize = 76.0f;
// The distance between columns. Rows of the relic list add 14 to it for the count written under
// each icon.
constexpr float kIconStep = 84.0f;
constexpr int kIconsPerRow = 6;

// A wheel slot's backing in the colour of the grade it stands for.
ui::Color SlotColor(WheelOfFortuneType type) {
  // Two slots stand for each grade and share its colour. Double and Multi stand for no grade and
  // fall through to the cyan below. With no default case, a compiler can warn when a new slot type
  // is left out.
  switch (type) {
    case WheelOfFortuneType::A1:
    case WheelOfFortuneType::A2: return ui::GradeColor(ItemGrade::A);
    case WheelOfFortuneType::S1:
    case WheelOfFortuneType::S2: return ui::GradeColor(ItemGrade::S);
    case WheelOfFortuneType::SS1:
    case WheelOfFortuneType::SS2: return ui::GradeColor(ItemGrade::SS);
    case WheelOfFortuneType::SSR1:
    case WheelOfFortuneType::SSR2: return ui::GradeColor(ItemGrade::SSR);
    case WheelOfFortuneType::UR1:
    case WheelOfFortuneType::UR2: return ui::GradeColor(ItemGrade::UR);
    case WheelOfFortuneType::Double:
    case WheelOfFortuneType::Multi: break;
  }
  return ui::theme::kCyan;
}

// A point at a clockwise angle from the top.
ImVec2 OnCircle(ImVec2 centre, float radius, float degrees) {
  // Screen y grows downwards, so the cosine is subtracted to put 0 degrees at the top. Around the
  // wheel's centre at radius 128, 0 gives (270, 124) and 90 gives (398, 252), to the right.
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

void GradePill(ui::Ui& ui, ui::Rect r, ItemGrade grade, const std::string& text) {
  ui.Fill(r, ui::GradeColor(grade), r.h / 2);
  ui.Text(r, text, {.size = ui::kSmall, .color = ui::theme::kTextDark, .align = ui::Align::Center});
}

// RelicPanel and its two sub-panels hold the state, including the angles of the wheel and ring;
// this class asks for them in each frame and paints. It keeps no animation or selection of its
// own.
class RelicScreen final : public ui::Screen {
 public:
  RelicScreen() { state_.OpenWindow(); }

  void Draw(ui::Ui& ui) override {
    ui.Fill({0, 0, ui::kWindowWidth, ui::kWindowHeight}, ui::theme::kBackground);
    ui.Block({0, 0, ui::kWindowWidth, ui::kWindowHeight});
    ui.Text({0, 8, ui::kWindowWidth, 44}, state_.titleText,
            {.size = ui::kTitle, .color = ui::theme::kGold, .align = ui::Align::Center});
    ui::InfoButton(ui, {20, 14, 34, 34}, info_);
    // Closes the panel first and then the screen by name. The rest of Draw still runs and reads
    // state_ after this.
    if (ui.CloseButton({ui::kWindowWidth - 58, 8, 48, 48})) {
      state_.CloseWindow();
      ui::Screens().Close(kName);
    }
    DrawWheel(ui, state_.fortunePanel);
    DrawSlots(ui);
    DrawEffects(ui);
    DrawRelicList(ui);
    // The selection is painted before the detail panel, so the detail lies on top if both are
    // open.
    if (state_.equipSelectShown) DrawEquipSelection(ui);
    if (state_.infoPanel.isShown) DrawInfo(ui, state_.infoPanel);
  }

 private:
  // ---- The fortune wheel

  void DrawWheel(ui::Ui& ui, FortunePanel& wheel) {
    // Shared by the two wheel buttons. The button is asked first because that call paints it; a
    // press on the mode already in use is then dropped.
    const auto modeButton = [&](ui::Rect r, const std::string& label, bool current, void (FortunePanel::*change)()) {
      if (ui.Button(r, label, {.kind = current ? ui::ButtonKind::Gold : ui::ButtonKind::Plain, .size = ui::kSmall}) &&
          !current) {
        (wheel.*change)();
      }
    };
    modeButton({20, 62, 100, 38}, wheel.juniorWheelText, wheel.rollType == RollType::NormalRoll,
               &FortunePanel::ChangeToNormalRoll);
    modeButton({126, 62, 100, 38}, wheel.seniorWheelText, wheel.rollType == RollType::SpecialRoll,
               &FortunePanel::ChangeToSpecialRoll);
    ui::DrawMaterialCounter(ui, {300, 64, 110, 34}, wheel.stoneA);
    ui::DrawMaterialCounter(ui, {420, 64, 110, 34}, wheel.stoneSS);

    // The decorative ring turns by itself; the wheel turns to the hit slot.
    const float ringAngle = state_.DecorativeWheelAngle();
    // 24 dots at 15 degrees close the circle exactly. Even ones are large and gold, odd ones small
    // and dim, so an even count is needed for the pattern to meet itself.
    for (int i = 0; i < 24; ++i) {
      ui.Circle(OnCircle(kWheelCentre, kRingRadius, ringAngle + static_cast<float>(i) * 15.0f), i % 2 ? 3.0f : 5.0f,
                i % 2 ? ui::theme::kTextDim : ui::theme::kGold);
    }
    // A larger disc under the wheel leaves a rim 6 pixels wide.
    ui.Circle(kWheelCentre, kWheelRadius + 6, ui::theme::kPanelFrame);
    ui.Circle(kWheelCentre, kWheelRadius, wheel.specialWheelShown ? ui::Rgb(70, 40, 96) : ui::Rgb(40, 56, 92));
    const float turn = wheel.WheelAngle();
    // The turn is subtracted, so slot k stands under the pointer when the turn equals k *
    // SlotDegrees. The lines are set half a slot further on, between neighbours, and have their
    // own loop so that they lie under all the slot pictures.
    for (int k = 0; k < FortunePanel::SlotCount; ++k) {
      const float at = static_cast<float>(k) * FortunePanel::SlotDegrees - turn;
      ui.Line(kWheelCentre, OnCircle(kWheelCentre, kWheelRadius, at + FortunePanel::SlotDegrees / 2),
              ui::Rgb(20, 24, 36), 2);
    }
    for (int k = 0; k < FortunePanel::SlotCount; ++k) {
      const FortuneWheelSlot& slot = wheel.slots[static_cast<std::size_t>(k)];
      const ImVec2 c = OnCircle(kWheelCentre, kSlotRadius, static_cast<float>(k) * FortunePanel::SlotDegrees - turn);
      // The glow is wider than the backing, 36 against 22, and painted first, so it shows as a
      // halo around it.
      if (slot.isHighlighted) ui.Circle(c, 36, ui::WithAlpha(ui::theme::kGold, 0.6f));
      ui.Circle({c.x, c.y - 6}, 22, SlotColor(slot.type));
      ui.Picture({c.x - 20, c.y - 26, 40, 40}, slot.picturePath);
      ui.Text({c.x - 40, c.y + 16, 80, 18}, slot.nameText,
              {.size = ui::kSmall, .align = ui::Align::Center, .shadow = true});
    }
    // The hub covers the point where the dividing lines meet.
    ui.Circle(kWheelCentre, 26, ui::theme::kGold);
    // The pointer at the top.
    const float top = kWheelCentre.y - kWheelRadius;
    // The tip reaches 8 pixels into the wheel, to y = 132, and stays still while the slots turn
    // beneath it.
    ui.Triangle({kWheelCentre.x - 14, top - 18}, {kWheelCentre.x + 14, top - 18}, {kWheelCentre.x, top + 8},
                ui::theme::kRed);
    if (!wheel.landedText.empty()) {
      ui.Text({20, 104, 200, 26}, wheel.landedText, {.size = ui::kSmall, .color = ui::theme::kGold});
    }

    const ui::Rect roll{170, 404, 200, 52};
    const std::string& label = wheel.seniorRollBtnShown ? wheel.seniorRollText : wheel.juniorRollText;
    // Off while the wheel is rolling, so a second roll cannot be started from here before the
    // first has ended. The fixed id keeps the button the same when its label changes with the
    // wheel.
    if (ui.Button(roll, label,
                  {.kind = ui::ButtonKind::Green, .enabled = !wheel.isRolling, .size = ui::kLarge, .id = "roll"})) {
      wheel.RollBtnClick();
    }
    ui::RedDot(ui, roll, ReadyMarks::IsReady(ReadyMarks::Mark::FreeRelicRoll));
    // The free label stands to the left of the button and the stone price to the right. Each has
    // its own flag, so the panel decides whether one, both or neither is seen.
    if (wheel.freeLabelShown) {
      ui.Text({20, 402, 140, 24}, wheel.freeRollsText, {.size = ui::kSmall, .color = ui::theme::kTextDim});
      ui.Text({20, 426, 140, 30}, wheel.freeText, {.size = ui::kLarge, .color = ui::theme::kGreen});
    }
    if (wheel.stonePriceShown) {
      ui.Picture({386, 412, 36, 36}, wheel.stoneIconPath);
      ui.Text({428, 412, 60, 36}, wheel.stonePriceText, {.size = ui::kLarge});
    }
  }

  // ---- Slots and effects

  void DrawSlots(ui::Ui& ui) {
    ui.Text({20, 460, 200, 22}, state_.slotText, {.size = ui::kSmall, .color = ui::theme::kGold});
    for (const RelicSlotUIItem& slot : state_.slotItems) {
      // Placed by SlotIndex and not by the position in the list, so the order of slotItems does
      // not matter: index 2 stands at 20 + 168 = 188.
      const ui::Rect r{20 + static_cast<float>(slot.SlotIndex) * 84, 482, 72, 72};
      ui::DrawFramedPicture(ui, r, slot.framePath, slot.iconPath);
      // A slot with the unlock button offers that and no tap on the slot itself, so a press cannot
      // do both.
      if (slot.unlockBtnShown) {
        ui.Fill(r, ui::Rgb(0, 0, 0, 120), 8);
        if (ui.Button(
                r.Centered(70, 34), state_.unlockText,
                {.kind = ui::ButtonKind::Gold, .size = ui::kSmall, .id = "unlock:" + std::to_string(slot.SlotIndex)})) {
          slot.OnUnlockBtnClick();
        }
      } else if (ui.Tap(r, "slot:" + std::to_string(slot.SlotIndex))) {
        slot.OnClick();
      }
    }
    ui::DrawMaterialCounter(ui, {330, 500, 190, 36}, state_.gems);
  }

  void DrawEffects(ui::Ui& ui) {
    ui.Text({20, 560, 300, 22}, state_.effectsText, {.size = ui::kSmall, .color = ui::theme::kGold});
    float y = 582;
    // effectShown is read with the index of effectTexts, so the two must run in step. Hidden
    // effects take no room; three shown ones end at 582 + 114 = 696, just above the relic list.
    for (std::size_t i = 0; i < state_.effectTexts.size(); ++i) {
      if (!state_.effectShown[i]) continue;
      ui.Text({20, y, 500, 38}, state_.effectTexts[i], {.size = ui::kSmall, .valign = ui::VAlign::Top, .wrap = true});
      y += 38;
    }
  }

  void DrawRelicList(ui::Ui& ui) {
    const ui::Rect area{14, 700, 512, 252};
    ui.Fill(area, ui::theme::kPanel, 10);
    // Rounds up to whole rows: 7 relics give (7 + 5) / 6 = 2.
    const int rows = (static_cast<int>(state_.relicIcons.size()) + kIconsPerRow - 1) / kIconsPerRow;
    ui.BeginScroll(area.Inset(4), "relic-list", static_cast<float>(rows) * (kIconStep + 14));
    for (std::size_t i = 0; i < state_.relicIcons.size(); ++i) {
      const RelicIconSlot& icon = *state_.relicIcons[i];
      // A row is 98 high: the icon takes 76 and the count below it 16, which leaves 6 before the
      // next row.
      const ui::Rect r{area.x + 8 + static_cast<float>(i % kIconsPerRow) * kIconStep,
                       area.y + 8 + static_cast<float>(i / kIconsPerRow) * (kIconStep + 14), kIconSize, kIconSize};
      ui::DrawFramedPicture(ui, r, icon.gradeFramePath, icon.iconPath);
      // The shade goes over the picture but under the frame and texts, so the level and count of a
      // locked relic stay readable.
      if (icon.isLocked) ui.Fill(r, ui::Rgb(0, 0, 0, 130), 8);
      if (icon.isEquipped) ui.Frame(r, ui::theme::kGreen, 3, 8);
      ui.Text({r.x + 6, r.Bottom() - 22, r.w - 8, 18}, icon.levelText, {.size = ui::kSmall, .shadow = true});
      ui.Text({r.x, r.Bottom(), r.w, 16}, icon.countText,
              {.size = ui::kSmall, .color = ui::theme::kTextDim, .align = ui::Align::Center});
      // The id comes from the relic's type and not its place, so it follows the relic if the list
      // changes order.
      if (ui.Tap(r, "relic:" + std::to_string(static_cast<int>(icon.relicType)), icon.nameText)) icon.OnClick();
    }
    ui.EndScroll();
  }

  // ---- Pop-ups

  void DrawEquipSelection(ui::Ui& ui) {
    const ui::Rect p{30, 300, 480, 420};
    if (ui.Panel(p)) state_.CloseEquipSelectPanel();
    if (ui.CloseButton({p.Right() - 54, p.y + 6, 48, 48}, "choice-close")) state_.CloseEquipSelectPanel();
    ui.Text({p.x, p.y + 14, p.w, 34}, state_.chooseRelicText, {.size = ui::kLarge, .align = ui::Align::Center});
    const ui::Rect list{p.x + 12, p.y + 64, p.w - 24, p.h - 76};
    // Five icons in a row, rounded up: 6 entries give (6 + 4) / 5 = 2 rows.
    const int rows = (static_cast<int>(state_.selectIcons.size()) + 4) / 5;
    ui.BeginScroll(list, "relic-choice", static_cast<float>(rows) * 92);
    for (std::size_t i = 0; i < state_.selectIcons.size(); ++i) {
      const SelectedRelicIcon& entry = state_.selectIcons[i];
      const ui::Rect r{list.x + 6 + static_cast<float>(i % 5) * 90, list.y + static_cast<float>(i / 5) * 92, 80, 80};
      ui::DrawFramedPicture(ui, r, entry.framePath, entry.iconPath);
      if (ui.Tap(r, "choice:" + std::to_string(i), entry.nameText)) {
        state_.OnSelectedRelicClick(entry.relicType);
        // Leaves the loop after a choice, because entry refers into selectIcons and the handler
        // may change that list. It must be a break and not a return, so that EndScroll still
        // closes the scroll area.
        break;
      }
    }
    ui.EndScroll();
  }

  // Works on the panel's own object and not a copy, since the buttons here call its methods
  // directly.
  void DrawInfo(ui::Ui& ui, RelicInfoSubPanel& info) {
    const ui::Rect p{30, 150, 480, 660};
    if (ui.Panel(p)) info.Close();
    if (ui.CloseButton({p.Right() - 54, p.y + 6, 48, 48}, "info-close")) info.Close();
    ui::DrawFramedPicture(ui, {p.x + 20, p.y + 20, 110, 110}, info.framePath, info.iconPath);
    ui.Text({p.x + 146, p.y + 26, 280, 34}, info.nameText, {.size = ui::kLarge, .color = ui::GradeColor(info.grade)});
    GradePill(ui, {p.x + 148, p.y + 68, 60, 24}, info.grade, info.gradeText);
    ui.Text({p.x + 146, p.y + 100, 280, 28}, info.levelText);

    ui.Text({p.x + 20, p.y + 150, p.w - 40, 24}, info.currentEffectLabel,
            {.size = ui::kSmall, .color = ui::theme::kGold});
    ui.Text({p.x + 20, p.y + 176, p.w - 40, 60}, info.currentEffectText, {.valign = ui::VAlign::Top, .wrap = true});
    ui.Text({p.x + 20, p.y + 246, p.w - 40, 24}, info.nextEffectLabel, {.size = ui::kSmall, .color = ui::theme::kGold});
    ui.Text({p.x + 20, p.y + 272, p.w - 40, 60}, info.nextEffectText,
            {.color = ui::theme::kTextDim, .valign = ui::VAlign::Top, .wrap = true});

    ui.Picture({p.x + 20, p.y + 356, 48, 48}, info.debrisPath);
    // The cost and the top-level text use the same place, so the panel has to show at most one of
    // them at a time.
    if (info.costShown) ui.Text({p.x + 78, p.y + 356, 200, 48}, info.costText, {.size = ui::kLarge});
    if (info.topLevelShown) ui.Text({p.x + 78, p.y + 356, 200, 48}, info.topLevelText, {.color = ui::theme::kGold});

    // Both buttons are 196 wide and 30 from their side of the panel, which leaves 28 between them.
    const float y = p.Bottom() - 96;
    if (ui.Button({p.x + 30, y, 196, 64}, info.upgradeBtnText,
                  {.kind = ui::ButtonKind::Gold, .enabled = info.upgradeBtnEnabled, .id = "relic-upgrade"})) {
      info.UpgradeButtonClick();
    }
    if (ui.Button({p.Right() - 226, y, 196, 64}, info.equipBtnText,
                  {.kind = ui::ButtonKind::Green, .enabled = info.equipBtnEnabled, .id = "relic-equip"})) {
      info.EquipButtonClick();
    }
  }

  RelicPanel state_;
  InfoBtnItem info_{InfoType::Relic};
};

// The factory builds a new screen per call, and its constructor opens the panel, so the screen
// starts afresh each time it is made.
const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<RelicScreen>(); }};

}  // namespace
