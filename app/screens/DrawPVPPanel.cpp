// The arena: the ranking of the top 20 with the player's own row, the page of
// offered opponents, and the sample hero. The home screen opens it for its
// PVP function; it leaves the top bar (y < 110) and the bottom bar (y >= 860) uncovered.
#include <memory>
#include <string>
#include <utility>

#include "OpenBattle.h"
#include "screens/LanguageWatch.h"
#include "screens/PVPPanel.h"
#include "screens/ReadyMarks.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using ui::Rect;
namespace theme = ui::theme;

// The screen lays itself out from these two edges, so moving a bar means changing its edge here
// and checking that the ranking still ends above the entries line.
constexpr float kTop = 110;
constexpr float kBottom = 860;
constexpr float kRankRow = 54;

// Used for the rows of the list and for the player's own row below it; mine sets the highlight and
// nothing else.
void DrawRankRow(ui::Ui& ui, Rect r, const PVPPlayerRankUIItem& row, bool mine) {
  ui.Fill(r, mine ? ui::Rgb(60, 70, 40) : theme::kPanelLight, 8);
  if (mine) ui.Frame(r, theme::kGold, 2, 8);
  const Rect rank{r.x + 8, r.y + 4, 64, r.h - 8};
  // A medal takes the place of the rank number. It is a square cut from the row's height and
  // centred in the same column, so names stay aligned either way.
  if (row.medalShown) {
    ui.Picture(rank.Centered(r.h - 10, r.h - 10), row.medalPath);
  } else {
    ui.Text(rank, row.rankText, {.size = ui::kLarge, .align = ui::Align::Center});
  }
  ui.Text({r.x + 84, r.y, 80, r.h}, row.levelText, {.color = theme::kTextDim});
  ui.Text({r.x + 164, r.y, 220, r.h}, row.PlyaerName);
  ui.Text({r.Right() - 110, r.y, 98, r.h}, row.scoreText, {.color = theme::kGold, .align = ui::Align::Right});
}

// PVPPanel holds the data and decides; this class paints it and forwards presses. A battle is not
// opened by the handlers here but picked up as a request at the end of Draw.
class PVPPanelScreen final : public ui::Screen {
 public:
  void Draw(ui::Ui& ui) override {
    // Comes before anything is painted, so no frame mixes texts of the old and new language.
    if (language_.Changed()) panel_.RefreshTexts();
    ui.Fill({0, kTop, ui::kWindowWidth, kBottom - kTop}, theme::kBackground);
    // Just the strip between the bars is blocked, which leaves both bars usable.
    ui.Block({0, kTop, ui::kWindowWidth, kBottom - kTop});
    ui.Text({0, kTop + 4, ui::kWindowWidth, 40}, panel_.titleText, {.size = ui::kLarge, .align = ui::Align::Center});
    if (ui.Button({ui::kWindowWidth - 150, kTop + 6, 140, 36}, panel_.sampleHeroText,
                  {.kind = ui::ButtonKind::Plain, .size = ui::kSmall, .id = "sample"})) {
      panel_.sampleHero.OnClick();
    }
    DrawRanking(ui);
    DrawEntries(ui, {10, kBottom - 74, 520, 64});
    // Painted last because it lies over the ranking and the entries line.
    if (panel_.challengePageShown) DrawChallengePage(ui);
    // The request is emptied as it is read, so one request opens one battle and not another in
    // each following frame. It comes last, when this frame has finished with the panel.
    if (const auto mode = std::exchange(panel_.requestBattle, std::nullopt)) OpenBattleScreen(*mode);
  }

 private:
  void DrawRanking(ui::Ui& ui) {
    ui.Text({16, kTop + 46, 300, 28}, panel_.rankingText, {.color = theme::kTextDim});
    // Nine rows are visible at a time: 9 * 54 = 486 pixels. Twenty rows need 1080, and the rest is
    // reached by scrolling.
    const Rect list{10, kTop + 76, 520, 9 * kRankRow};
    ui.BeginScroll(list, "ranking", kRankRow * static_cast<float>(panel_.rankRows.size()));
    float y = list.y;
    for (const PVPPlayerRankUIItem& row : panel_.rankRows) {
      // The own row is found by comparing the player, so someone in the ranking sees themselves
      // both here and in the fixed row.
      DrawRankRow(ui, {list.x, y, list.w, kRankRow - 6}, row, row.player == panel_.MyInfo.player);
      y += kRankRow;
    }
    ui.EndScroll();
    // Lies outside the scroll area, so the own rank stays in view wherever the list is scrolled
    // and also when the player is not in it.
    DrawRankRow(ui, {10, list.Bottom() + 8, 520, kRankRow}, panel_.MyInfo, true);
  }

  void DrawEntries(ui::Ui& ui, Rect r) {
    ui.Picture({r.x + 6, r.y + 14, 36, 36}, "Textures/Items/Icon_ArenaEntry");
    ui.Text({r.x + 48, r.y, 240, r.h}, panel_.entriesLabel + " " + panel_.entriesText);
    const Rect open{r.Right() - 170, r.y + 4, 170, r.h - 8};
    // The label is the same as on the opponents' buttons, hence the separate id.
    if (ui.Button(open, panel_.challengeText, {.kind = ChallengeKind(), .size = ui::kLarge, .id = "open"})) {
      panel_.OnOpenChallengesClick();
    }
    ui::RedDot(ui, open, ReadyMarks::IsReady(ReadyMarks::Mark::ArenaTicket));
  }

  void DrawChallengePage(ui::Ui& ui) {
    const Rect page{10, kTop + 10, 520, kBottom - kTop - 20};
    if (ui.Panel(page)) panel_.SetChallengePage(false);
    ui.Text({page.x, page.y + 10, page.w, 40}, panel_.opponentsText, {.size = ui::kLarge, .align = ui::Align::Center});
    if (ui.CloseButton({page.Right() - 56, page.y + 8, 48, 48})) panel_.SetChallengePage(false);
    ui.Text({page.x + 20, page.y + 56, 300, 30}, panel_.entriesLabel + " " + panel_.entriesText);
    if (ui.Button({page.Right() - 150, page.y + 54, 134, 38}, panel_.refreshText,
                  {.size = ui::kSmall, .id = "refresh"})) {
      panel_.RefreshChallenger();
    }
    constexpr float rowHeight = 98;
    float y = page.y + 104;
    for (std::size_t i = 0; i < panel_.Challenges.size(); ++i) {
      const PVPPlayerChallengeUIItem& row = panel_.Challenges[i];
      // Skipped rows leave no gap, but i still counts them. With entry 0 hidden, entry 1 is
      // painted in the first place and still reports 1, which is the index OnChallengeBtnClick
      // expects.
      if (!row.shown) continue;
      DrawChallengeRow(ui, {page.x + 12, y, page.w - 24, rowHeight - 8}, row, i);
      y += rowHeight;
    }
  }

  void DrawChallengeRow(ui::Ui& ui, Rect r, const PVPPlayerChallengeUIItem& row, std::size_t index) {
    ui.Fill(r, theme::kPanelLight, 10);
    ui.Picture({r.x + 10, r.y + 10, r.h - 20, r.h - 20}, row.headPath);
    // The head picture takes a square as high as the row: at 90 pixels it is 70 wide with 10
    // around it, and the texts start at 90.
    const float x = r.x + r.h;
    ui.Text({x, r.y + 8, 200, 30}, row.nameText, {.size = ui::kLarge});
    ui.Text({x, r.y + 44, 90, 30}, row.levelText, {.color = theme::kTextDim});
    ui.Text({x + 90, r.y + 44, 140, 30}, row.scoreText, {.color = theme::kGold});
    ui.Picture({r.Right() - 236, r.y + 10, 28, 28}, "Textures/Items/Icon_Gold");
    ui.Text({r.Right() - 204, r.y + 8, 60, 32}, row.bonusText, {.color = theme::kGold});
    // The kind changes the colour alone; the button is not disabled, so the press reaches the
    // panel without an entry too.
    if (ui.Button({r.Right() - 136, r.y + (r.h - 56) / 2, 124, 56}, panel_.challengeText,
                  {.kind = ChallengeKind(), .id = "challenge:" + std::to_string(index)})) {
      panel_.OnChallengeBtnClick(index);
    }
  }

  // Grey without an arena entry; a tap then says why.
  ui::ButtonKind ChallengeKind() const { return panel_.HasEntry() ? ui::ButtonKind::Green : ui::ButtonKind::Grey; }

  PVPPanel panel_;
  LanguageWatch language_;
};

const ui::ScreenRegistration kRegistration{"PVPPanel", [] { return std::make_unique<PVPPanelScreen>(); }};

}  // namespace
