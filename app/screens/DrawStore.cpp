// The store tab: the mystery store with its countdown, the material exchange
// and the coin exchange, one page per tab. The home screen opens it for its
// Store function; it leaves the home screen's top bar (y < 110) and bottom
// bar (y >= 860) uncovered.
#include <memory>
#include <string>

#include "screens/UIStore.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

// Shows the store's tab row and the page below it, and passes taps on to the store and its items.
// Texts, colours, prices and visibility flags are read from the UIStore member on each Draw, and
// the screen keeps no page choice of its own. Tabs are handled before the pages, so a tap that
// changes pageShown takes effect in the same pass. The mystery and material pages both read
// state_.exchange, while the coin page reads state_.coinRows.
constexpr const char* kName = "Store";
constexpr float kTop = 110;
constexpr float kBottom = 860;
constexpr const char* kGemIcon = "Textures/Items/Icon_Gem";
constexpr const char* kCoinIcon = "Textures/Items/Icon_Gold";

void GemPrice(ui::Ui& ui, ui::Rect r, const std::string& price, float size = ui::kNormal) {
  // The icon stays 26 in size whatever the text size, centred in the height of r; the text starts
  // 30 from the left.
  ui.Picture({r.x, r.y + (r.h - 26) * 0.5f, 26, 26}, kGemIcon);
  ui.Text({r.x + 30, r.y, r.w - 30, r.h}, price, {.size = size});
}

class StoreScreen final : public ui::Screen {
 public:
  void Draw(ui::Ui& ui) override {
    ui.Fill({0, kTop, ui::kWindowWidth, kBottom - kTop}, ui::theme::kBackground);
    // Block covers the same rectangle as the fill above, so the two have to change together.
    ui.Block({0, kTop, ui::kWindowWidth, kBottom - kTop});
    DrawTabs(ui, {10, kTop + 8, 520, 52});
    // The page starts at y 180 and is 670 high, ending 10 above kBottom.
    const ui::Rect page{10, kTop + 70, 520, kBottom - kTop - 80};
    // The flags are tested one by one, not as alternatives: two set at once would draw two pages
    // over each other.
    if (state_.pageShown[UIStore::dailyItem]) DrawMystery(ui, page);
    if (state_.pageShown[UIStore::diamondItem]) DrawExchange(ui, page);
    if (state_.pageShown[UIStore::goldItem]) DrawCoins(ui, page);
  }

 private:
  void DrawTabs(ui::Ui& ui, ui::Rect r) {
    // Left to right: mystery store, materials, coins.
    constexpr UIStore::Tab order[] = {UIStore::dailyItem, UIStore::diamondItem, UIStore::goldItem};
    const float w = (r.w - 16) / 3;
    for (std::size_t i = 0; i < std::size(order); ++i) {
      // The enum value, not the position, indexes the colours, texts and focus flags. The position
      // only sets the place and the id, so the tabs can be reordered in the array alone.
      const UIStore::Tab tab = order[i];
      const ui::Rect button{r.x + static_cast<float>(i) * (w + 8), r.y, w, r.h};
      const ui::Color tint = ui::FromGameColor(state_.tabColors[tab]);
      if (ui.Item(button, state_.tabTexts[tab],
                  {.back = ui::Mix(ui::theme::kPanel, tint, 0.3f),
                   .frame = tint,
                   .sound = Vandrel::QM::Core::AudioType::Click,
                   .id = "store-tab" + std::to_string(i)})) {
        state_.OnTabClick(tab);
      }
      // Read after the tap has been handled, so a focus moved to this tab shows at once.
      if (state_.focusShown[tab]) ui.Fill({button.x + 12, button.Bottom() - 5, button.w - 24, 4}, ui::theme::kGold, 2);
    }
  }

  void DrawMystery(ui::Ui& ui, ui::Rect r) {
    GemExchangeUIDirector& exchange = state_.exchange;
    ui.Text({r.x + 10, r.y, 260, 36}, state_.countdownLabel, {.color = ui::theme::kTextDim});
    ui.Text({r.x + 270, r.y, r.w - 280, 36}, exchange.countdownText, {.size = ui::kLarge, .align = ui::Align::Right});
    const float w = (r.w - 20) / 3;
    // The 56 is 46 for the countdown line and 10 between the rows, which leaves 307 for each of
    // two rows. Item 4 goes to column 1 of row 1; a seventh item would fall below the page, which
    // does not scroll.
    const float h = (r.h - 56) / 2;
    for (std::size_t i = 0; i < exchange.mysteryItems.size(); ++i) {
      const MysteryStoreUIItem& good = exchange.mysteryItems[i];
      const ui::Rect card{r.x + static_cast<float>(i % 3) * (w + 10), r.y + 46 + static_cast<float>(i / 3) * (h + 10),
                          w, h};
      ui.Fill(card, ui::theme::kPanel, 10);
      ui.Frame(card, ui::theme::kPanelFrame, 2, 10);
      ui.Fill({card.x, card.y, card.w, 30}, ui::theme::kRed, 10);
      ui.Text({card.x, card.y, card.w, 30}, good.discountText, {.size = ui::kSmall, .align = ui::Align::Center});
      ui::HintButton(ui, {card.Right() - 34, card.y + 36, 28, 28}, good.Introduce, "mystery-hint:" + std::to_string(i));
      const ui::Rect icon = ui::Rect{card.x, card.y + 40, card.w, 100}.Centered(90, 90);
      // Without a path the picture is left out, but its rectangle still places the amount and the
      // prices below it.
      if (!good.iconPath.empty()) ui.Picture(icon, good.iconPath);
      ui.Text({card.x, icon.Bottom() + 4, card.w, 28}, "x" + good.amountText,
              {.size = ui::kLarge, .align = ui::Align::Center});
      if (good.priceBoxShown) {
        const ui::Rect full{card.x + 20, icon.Bottom() + 38, card.w - 40, 24};
        GemPrice(ui, full, good.fullPriceText, ui::kSmall);
        // The strike-through is as long as the measured price text, so the size measured must be
        // the one drawn, here kSmall. Its y is the middle of the row of 24.
        ui.Line({full.x + 28, full.y + 12}, {full.x + 28 + ui.TextWidth(good.fullPriceText, ui::kSmall), full.y + 12},
                ui::theme::kRed, 2);
        if (ui.Button({card.x + 10, card.Bottom() - 58, card.w - 20, 48}, state_.buyText,
                      {.kind = ui::ButtonKind::Green, .id = "mystery:" + std::to_string(i)})) {
          good.OnBuyBtnClick();
        }
        GemPrice(ui, {card.x + 20, card.Bottom() - 90, card.w - 40, 30}, good.priceText, ui::kLarge);
      }
      // A flag separate from priceBoxShown. The grey plate takes the same rectangle as the buy
      // button.
      if (good.boughtBoxShown) {
        ui.Fill({card.x + 10, card.Bottom() - 58, card.w - 20, 48}, ui::theme::kGrey, 8);
        ui.Text({card.x + 10, card.Bottom() - 58, card.w - 20, 48}, state_.boughtText, {.align = ui::Align::Center});
      }
    }
  }

  void DrawExchange(ui::Ui& ui, ui::Rect r) {
    constexpr float rowHeight = 88;
    std::size_t shown = 0;
    // Hidden rows take no space, so the shown ones are counted before the scroll area opens: five
    // rows with two hidden give 3 * 88 = 264.
    for (const GemExchangeUIItem& row : state_.exchange.exchangeRows) shown += row.shown ? 1 : 0;
    ui.BeginScroll(r, "store-exchange", rowHeight * static_cast<float>(shown));
    float y = r.y;
    for (std::size_t i = 0; i < state_.exchange.exchangeRows.size(); ++i) {
      GemExchangeUIItem& row = state_.exchange.exchangeRows[i];
      // Skipping leaves y alone, yet i still counts the hidden row. The ids therefore stay with
      // their rows when another one is hidden or shown.
      if (!row.shown) continue;
      const ui::Rect box{r.x, y, r.w, rowHeight - 8};
      ui.Fill(box, ui::theme::kPanelLight, 10);
      ui.Picture({box.x + 12, box.y + 8, 64, 64}, row.iconPath);
      ui::HintButton(ui, {box.x + 70, box.y + 4, 24, 24}, row.Introduce, "exchange-hint:" + std::to_string(i));
      ui.Text({box.x + 100, box.y + 6, 140, 36}, "x" + row.amountText, {.size = ui::kLarge});
      if (row.remainingShown) {
        ui.Text({box.x + 100, box.y + 42, 140, 28}, row.remainingText, {.color = ui::theme::kTextDim});
      }
      GemPrice(ui, {box.x + 240, box.y, 100, box.h}, row.priceText);
      const ui::Rect button{box.Right() - 160, box.y + 12, 148, box.h - 24};
      // The flag is tested first, so a hidden button is neither drawn nor able to take a tap. The
      // sold-out plate uses the same rectangle.
      if (row.exchangeBtnShown && ui.Button(button, state_.exchangeText,
                                            {.kind = ui::ButtonKind::Green, .id = "exchange:" + std::to_string(i)})) {
        row.OnExchangeBtnClick();
      }
      if (row.soldOutShown) {
        ui.Fill(button, ui::theme::kGrey, 8);
        ui.Text(button, state_.soldOutText, {.align = ui::Align::Center});
      }
      y += rowHeight;
    }
    ui.EndScroll();
  }

  void DrawCoins(ui::Ui& ui, ui::Rect r) {
    constexpr float rowHeight = 96;
    // This page does not scroll. Seven rows end at 6 * 96 + 86 = 662 of the 670 available; an
    // eighth would not fit.
    for (std::size_t i = 0; i < state_.coinRows.size(); ++i) {
      const UICoinExchangeItem& row = state_.coinRows[i];
      const ui::Rect box{r.x, r.y + static_cast<float>(i) * rowHeight, r.w, rowHeight - 10};
      ui.Fill(box, ui::theme::kPanelLight, 10);
      ui.Picture({box.x + 14, box.y + 11, 64, 64}, kCoinIcon);
      ui.Text({box.x + 90, box.y, 160, box.h}, "x" + row.coinText, {.size = ui::kLarge});
      const ui::Rect button{box.Right() - 180, box.y + 14, 166, box.h - 28};
      // The label is empty because the gem icon and price are drawn over the button afterwards.
      // That leaves the id to tell these buttons apart.
      if (ui.Button(button, "", {.kind = ui::ButtonKind::Green, .id = "coins:" + std::to_string(i)}))
        row.OnBuyBtnClick();
      GemPrice(ui, button.Centered(100, button.h), row.gemText, ui::kLarge);
    }
  }

  UIStore state_;
};

// In this file kName serves only to register the screen; Draw itself never calls Close.
const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<StoreScreen>(); }};

}  // namespace
