// The battle screen: both teams of cards, their effects, the floating texts
// and the result panel, drawn from BattleScreen's state.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "ModeWidgets.h"
#include "OpenBattle.h"
#include "screens/BattleScreen.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"

namespace {

using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::BattleVFX;
using Card = BattleScreen::BattleCard;

// Paints a running battle from BattleScreen's state and sends button presses back to it or to its
// result; the fight itself is not computed here. OpenBattleScreen opens the view by name and then
// gives it the mode. Each Draw layers the background, cards, effects, floating texts, result panel
// and closing fade, and this order decides what covers what. Effects refer to cards by index, so
// both lists have to agree whenever a frame is drawn.
constexpr const char* kName = "Battle";
constexpr float W = BattleScreen::CardWidth;
constexpr float H = BattleScreen::CardHeight;

// The switch has no default: a mode without a case falls through to the theme's background. Both
// hero road modes share one colour.
ui::Color ModeColor(BattleMode mode) {
  switch (mode) {
    case BattleMode::ChapterMode: return ui::Rgb(34, 52, 44);
    case BattleMode::EliteMode: return ui::Rgb(52, 36, 58);
    case BattleMode::GuardMode: return ui::Rgb(34, 44, 66);
    case BattleMode::HeroRoadElite:
    case BattleMode::HeroRoadBoss: return ui::Rgb(60, 44, 30);
    case BattleMode::Challenge: return ui::Rgb(62, 32, 36);
  }
  return ui::theme::kBackground;
}

// The colour of a class skill's look.
ui::Color SkillColor(BattleVFX vfx) {
  // White also serves any effect that reaches DrawEffect's default branch without being a class
  // skill.
  switch (vfx) {
    case BattleVFX::SkillRelease_WarroirClassSkill: return ui::Rgb(230, 90, 60);
    case BattleVFX::SkillRelease_PriestClassSkill: return ui::Rgb(250, 240, 150);
    case BattleVFX::SkillRelease_MageClassSkill: return ui::Rgb(110, 160, 255);
    case BattleVFX::SkillRelease_RogueClassSkill: return ui::Rgb(250, 220, 60);
    case BattleVFX::SkillRelease_PaladinClassSkill: return ui::Rgb(250, 170, 220);
    case BattleVFX::SkillRelease_ShamanClassSkill: return ui::Rgb(60, 130, 250);
    case BattleVFX::SkillRelease_WarlockClassSkill: return ui::Rgb(150, 90, 210);
    case BattleVFX::SkillRelease_HunterClassSkill: return ui::Rgb(150, 210, 90);
    default: return ui::theme::kWhite;
  }
}

// Adds the lunge offset as DrawCard does, so effects and missiles stay on the avatar while a card
// lunges.
ImVec2 Centre(const Card& card) { return {card.x + W / 2, card.y + BattleScreen::AvatarCentreY + card.LungeOffset()}; }

// Places every part relative to the shifted rectangle, so the whole card moves as one. Alpha
// reaches just the frame and the avatar; the bar, slots and texts are drawn at full strength.
void DrawCard(ui::Ui& ui, const Card& card, const std::string& bossText) {
  const ui::Rect r{card.x, card.y + card.LungeOffset(), W, H};
  const float alpha = card.Alpha();
  ui.Picture(r, card.framePath, {.alpha = alpha, .grey = card.isDead});
  const ui::Rect avatar{r.x + 22, r.y + 10, 76, 76};
  ui.Picture(avatar, card.avatarPath, {.alpha = alpha, .grey = card.isDead});
  if (card.isBoss) {
    ui.Text({r.x, r.y - 2, W, 22}, bossText,
            {.size = ui::kSmall, .color = ui::theme::kGold, .align = ui::Align::Center, .shadow = true});
  }
  if (card.isHealthBarShown) {
    ui.Bar({r.x + 8, r.y + 94, W - 16, 12}, card.health,
           {.fill = card.isPlayerTeam ? ui::theme::kGreen : ui::theme::kRed});
  }
  for (std::size_t i = 0; i < card.skillSlots.size(); ++i) {
    const UISkillSlot& slot = card.skillSlots[i];
    // The position comes from the index, so a hidden slot leaves its gap and the others stay put.
    // Slots 0 and 1 start at 22 and 68 and together span 22 to 98, the avatar's width.
    if (!slot.isShown) continue;
    const ui::Rect s{r.x + 22 + static_cast<float>(i) * 46, r.y + 112, 30, 30};
    ui.Fill(s, ui::Rgb(24, 26, 34), 4);
    ui.Picture(s, slot.picturePath);
    // Laid over the picture to darken it, and under the frame, which keeps its own colour.
    ui.Shade(s, slot.shade);
    ui.Frame(s, ui::theme::kPanelFrame, 1, 4);
  }
  if (card.isDead) {  // the dead marker: a red cross over the avatar
    ui.Line({avatar.x + 12, avatar.y + 12}, {avatar.Right() - 12, avatar.Bottom() - 12}, ui::theme::kRed, 6);
    ui.Line({avatar.Right() - 12, avatar.y + 12}, {avatar.x + 12, avatar.Bottom() - 12}, ui::theme::kRed, 6);
  }
}

// Spreads the rays evenly over a full turn, each running from 0.4 of the radius to the radius.
// With 8 rays they stand 45 degrees apart, and a radius of 30 draws them from 12 to 30. Zero rays
// draw nothing.
void Burst(ui::Ui& ui, ImVec2 c, float radius, ui::Color color, int rays) {
  for (int i = 0; i < rays; ++i) {
    const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(rays);
    ui.Line({c.x + std::cos(a) * radius * 0.4f, c.y + std::sin(a) * radius * 0.4f},
            {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius}, color, 4);
  }
}

void DrawEffect(ui::Ui& ui, const BattleScreen& state, const BattleScreen::Effect& effect) {
  // The index is used as it is, so it must name an existing card for as long as the effect is in
  // the list.
  const Card& at = state.cards[static_cast<std::size_t>(effect.card)];
  const ImVec2 c = Centre(at);
  // The tween's value drives both movement and fading: at 0.25 a shape has made a quarter of its
  // way and its colour is at 0.75 alpha.
  const float p = effect.life.Value();
  const float fade = 1.0f - p;
  switch (effect.vfx) {
    case BattleVFX::Damaged_NormalAttack:  // a red slash
      // Three parallel strokes, shifted by -14, 0 and 14.
      for (int i = -1; i <= 1; ++i) {
        const float d = static_cast<float>(i) * 14;
        ui.Line({c.x - 30 + d, c.y - 30}, {c.x + 30 + d, c.y + 30}, ui::WithAlpha(ui::theme::kRed, fade), 4);
      }
      break;
    case BattleVFX::HpRecover:  // a green cross rising
      // Both bars have their middle 6 above the avatar's centre, which makes them a cross, and
      // climb 30 together over the effect's life.
      ui.Fill({c.x - 6, c.y - 24 - 30 * p, 12, 36}, ui::WithAlpha(ui::theme::kGreen, fade), 3);
      ui.Fill({c.x - 18, c.y - 12 - 30 * p, 36, 12}, ui::WithAlpha(ui::theme::kGreen, fade), 3);
      break;
    case BattleVFX::Debuffed_Stun:  // stars circling over the head
      for (int i = 0; i < 3; ++i) {
        // The angle follows the clock and not the effect's life, so the stars circle at an even
        // pace however long the stun lasts. 2.1 radians is close to a third of a turn, and 26 by 8
        // flattens the circle into an ellipse.
        const float a = static_cast<float>(ui.Now()) * 6.0f + static_cast<float>(i) * 2.1f;
        ui.Circle({c.x + std::cos(a) * 26, c.y - 44 + std::sin(a) * 8}, 5, ui::theme::kGold);
      }
      break;
    case BattleVFX::Debuffed_WarlockClassSkill:
      ui.Circle(c, 30 + 10 * p, ui::WithAlpha(ui::Rgb(150, 90, 210), fade), false, 5);
      break;
    case BattleVFX::AbilityTrigged_Crit:
      Burst(ui, c, 30 + 20 * p, ui::WithAlpha(ui::Rgb(255, 140, 40), fade), 8);
      break;
    case BattleVFX::AbilityTrigged_Dodge:
      ui.Circle(c, 20 + 30 * p, ui::WithAlpha(ui::theme::kWhite, fade), false, 3);
      break;
    case BattleVFX::SkillRelease_MageClassSkill:
    case BattleVFX::SkillRelease_HunterClassSkill:  // a missile to each target
      // Targets are indexes into the same cards. Each missile moves in a straight line from the
      // caster, halfway at 0.5, and takes both ends anew each frame, so it follows a lunging card.
      for (const int t : effect.targets) {
        const ImVec2 to = Centre(state.cards[static_cast<std::size_t>(t)]);
        ui.Circle({c.x + (to.x - c.x) * p, c.y + (to.y - c.y) * p}, 9, SkillColor(effect.vfx));
      }
      break;
    default:  // a class skill: a ring in the class's colour
      ui.Circle(c, 40 + 25 * p, ui::WithAlpha(SkillColor(effect.vfx), fade), false, 6);
      break;
  }
}

void DrawResult(ui::Ui& ui, BattleScreen& state) {
  UIBattleResult& result = state.director.battleResult;
  const ui::Rect panel{40, 300, 460, 380};
  ui.Panel(panel, {.dim = 0.5f});
  // An outcome that is not set yet reads as a defeat.
  const bool won = state.director.shownOutcome.value_or(false);
  ui.Text({panel.x, panel.y + 24, panel.w, 50}, won ? state.victoryText : state.defeatText,
          {.size = ui::kTitle, .color = won ? ui::theme::kGold : ui::theme::kRed, .align = ui::Align::Center});
  if (result.isRewardsAreaShown) {
    constexpr float size = 72;
    // Each item takes 80 less the last gap: 3 items need 232 and are centred, while 6 would need
    // 472 and are held to the 420 the panel offers.
    const float width = std::min(panel.w - 40, static_cast<float>(result.rewardItems.size()) * (size + 8) - 8);
    ui::DrawRewardWidgets(ui, panel.x + (panel.w - width) / 2, panel.y + 120, size, result.rewardItems, width);
  }
  const float buttonsY = panel.Bottom() - 90;
  if (result.isClaimButtonShown) {
    // Beside Next the button starts at 70 and ends at 250, 40 short of Next; alone it is centred
    // at 180.
    const float x = result.isNextButtonShown ? panel.x + 30 : panel.x + (panel.w - 180) / 2;
    if (ui.Button({x, buttonsY, 180, 60}, state.claimText, {.kind = ui::ButtonKind::Green})) result.ClaimReward();
  }
  // Its label counts down: the id keeps it one button.
  if (result.isNextButtonShown &&
      ui.Button({panel.Right() - 210, buttonsY, 180, 60}, result.nextButtonText, {.id = "next"})) {
    result.NextBattle();
  }
  // Takes the middle of the row, from 180 to 360, so the layout has room for it when Claim and
  // Next are hidden.
  if (result.isExitButtonShown &&
      ui.Button({panel.x + (panel.w - 180) / 2, buttonsY, 180, 60}, state.exitText, {.kind = ui::ButtonKind::Red})) {
    result.ExitBattle();
  }
}

class BattleView final : public ui::Screen {
 public:
  void Draw(ui::Ui& ui) override {
    if (!state.IsShown()) {
      ui::Screens().Close(kName);
      return;
    }
    const ui::Rect window{0, 0, ui::kWindowWidth, ui::kWindowHeight};
    ui.Fill(window, ModeColor(state.director.battleMode));
    ui.Block(window);
    ui.Text({0, 24, ui::kWindowWidth, 44}, state.director.levelLabel,
            {.size = ui::kLarge, .align = ui::Align::Center, .shadow = true});
    ui.Line({20, 480}, {ui::kWindowWidth - 20, 480}, ui::Rgb(255, 255, 255, 40), 2);
    const ui::Rect speed{ui::kWindowWidth - 86, 458, 70, 44};
    // The label changes with the speed, so a fixed id identifies the button.
    if (ui.Button(speed, state.SpeedText(), {.kind = ui::ButtonKind::Gold, .id = "speed"})) {
      state.OnSpeedBtnClick();
    }
    for (const Card& card : state.cards) DrawCard(ui, card, state.bossText);
    // Runs after all cards are drawn, so a missile or ring passes over neighbouring cards and not
    // under them.
    for (const BattleScreen::Effect& effect : state.effects) DrawEffect(ui, state, effect);
    // One column a card wide, so that texts over neighbouring cards never meet.
    const std::vector<float> ys = state.hud.StackedYs();
    std::size_t i = 0;
    for (const HUD::Label& label : state.hud.labels) {
      // StackedYs gives one height per label in the labels' order. The index moves on before the
      // skip below, so a label that is not drawn does not shift the heights of those after it.
      const float y = ys[i++];
      // A fast battle piles texts up: those pushed a line beyond their own rise are not drawn.
      if (y < label.startY - HUD::RiseDistance - HUD::LineHeight) continue;
      const float width = W + BattleScreen::CardGap;
      ui.Text({label.x - width / 2, y - HUD::LineHeight / 2, width, HUD::LineHeight}, label.text,
              {.size = ui::kSmall, .align = ui::Align::Center, .shadow = true});
    }
    if (state.director.battleResult.isShown) DrawResult(ui, state);
    const Engine::Tween& fade = state.director.battleResult.fade;
    // Drawn last to darken the result panel too, and just while the tween runs.
    if (fade.Running()) ui.Fill(window, ui::WithAlpha(ui::theme::kBlack, fade.Value()));
  }

  // Public because OpenBattleScreen calls Show on it from outside the class.
  BattleScreen state;
};

const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<BattleView>(); }};

}  // namespace

// The way in for other screens, since BattleView is local to this file. Open must come first so
// that Get can find the view, and Show follows before the next Draw, which closes a view that is
// not shown. If Get finds none, no battle is started.
void OpenBattleScreen(BattleMode battleMode) {
  ui::Screens().Open(kName);
  if (BattleView* view = ui::Screens().Get<BattleView>(kName)) view->state.Show(battleMode);
}
