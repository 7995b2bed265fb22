// The jewel screen: the board of the equipped table with drag-and-snap of
// placed jewels, the contribution, the stacks with their filter, the chests,
// the synthesis places and the two table lists with their details.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/EnumNames.h"
#include "screens/InfoBtnItem.h"
#include "screens/JewelPanel.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

namespace {

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::ItemGrade;

// The same string registers the screen and closes it, so both uses have to go through this
// constant.
constexpr const char* kName = "Jewel";
// Snap places and pictures hold their centres in world units. Multiplying by this gives window
// pixels, and dividing a pointer position by it goes back to units.
constexpr float kUnit = DraggableObject::PixelsPerUnit;
constexpr float kPictureSize = 56.0f;
constexpr float kStackSize = 76.0f;
// Leaves a gap of 6 pixels between stacks. Six columns take 5 * 82 + 76 = 486 pixels.
constexpr float kStackStep = 82.0f;
constexpr int kStacksPerRow = 6;
constexpr float kListRowHeight = 92.0f;
constexpr float kDragDistance = 12.0f;  // a press that moves further is a drag

// Defense has no case of its own: it takes the default blue, as would a type added later.
ui::Color TypeColor(AttributeType type) {
  switch (type) {
    case AttributeType::Health: return ui::Rgb(90, 200, 110);
    case AttributeType::Attack: return ui::Rgb(230, 100, 90);
    default: return ui::Rgb(90, 150, 230);
  }
}

// The file name follows the enum's text, so renaming a member also means renaming its picture.
std::string BuffLogo(AttributeType type) { return "Textures/UI/BuffLogo/Buff_" + EnumText(type); }

// A grade's member name on a pill of its colour.
void GradePill(ui::Ui& ui, ui::Rect r, ItemGrade grade, const std::string& text) {
  // A corner radius of half the height makes the ends fully round.
  ui.Fill(r, ui::GradeColor(grade), r.h / 2);
  ui.Text(r, text, {.size = ui::kSmall, .color = ui::theme::kTextDark, .align = ui::Align::Center});
}

// The lock mask's padlock.
void DrawLock(ui::Ui& ui, ui::Rect r) {
  // The shackle is a whole ring. The body is painted after it and hides its lower part, which
  // leaves the arch; swapping the two lines would show the full circle.
  ui.Circle({r.x + r.w / 2, r.y + r.h * 0.36f}, r.w * 0.3f, ui::theme::kTextDim, false, 4);
  ui.Fill({r.x, r.y + r.h * 0.4f, r.w, r.h * 0.6f}, ui::theme::kTextDim, 5);
  ui.Circle({r.x + r.w / 2, r.y + r.h * 0.68f}, 4, ui::theme::kPanel);
}

// Keeps no game state of its own: JewelPanel holds the texts, lists and flags, and this class
// paints them anew in each frame and hands presses back to the panel's handlers. Just the start
// point of a drag and whether it has moved far enough are kept here, since they are matters of the
// pointer and not of the jewels.
class JewelScreen final : public ui::Screen {
 public:
  // The panel is opened before the first Draw; the close button in the header makes the matching
  // CloseWindow call.
  JewelScreen() { state_.OpenWindow(); }

  // Paints from back to front, and input is handled in the same pass. The flags in state_ are read
  // again at each step, so a change made by a tab or a tap further up can show within the same
  // frame.
  void Draw(ui::Ui& ui) override {
    ui.Fill({0, 0, ui::kWindowWidth, ui::kWindowHeight}, ui::theme::kBackground);
    ui.Block({0, 0, ui::kWindowWidth, ui::kWindowHeight});
    DrawHeader(ui);
    switch (state_.currentType) {
      case JewelSubPanelType::Mosaic: DrawMosaic(ui); break;
      case JewelSubPanelType::Extract: DrawExtract(ui); break;
      case JewelSubPanelType::Synthesis: DrawSynthesis(ui); break;
      case JewelSubPanelType::BuyJewelTables: DrawTableList(ui, state_.buyTables, true); break;
      case JewelSubPanelType::ChangeJewelTables: DrawTableList(ui, state_.changeTables, false); break;
    }
    if (ShowsInventory()) {
      DrawFilters(ui);
      DrawInventory(ui);
    }
    // Comes after the inventory so that a carried picture passes over the stacks instead of under
    // them.
    if (state_.currentType == JewelSubPanelType::Mosaic) DrawBoardPictures(ui);
    if (state_.jewelDetail.isShown) DrawJewelDetail(ui);
    if (state_.tableDetail.isShown) DrawTableDetail(ui);
  }

 private:
  // The two table lists run from y = 114 down past the filters at y = 570, so the stacks must stay
  // away on those pages.
  bool ShowsInventory() const {
    return state_.currentType == JewelSubPanelType::Mosaic || state_.currentType == JewelSubPanelType::Extract ||
           state_.currentType == JewelSubPanelType::Synthesis;
  }
  // Needed for the pick-up test, which looks at the raw press: without it, a press on a detail
  // panel would also grab the picture lying under it.
  bool PopupOpen() const { return state_.jewelDetail.isShown || state_.tableDetail.isShown; }

  void DrawHeader(ui::Ui& ui) {
    ui.Text({0, 8, ui::kWindowWidth, 44}, state_.titleText,
            {.size = ui::kTitle, .color = ui::theme::kGold, .align = ui::Align::Center});
    ui::InfoButton(ui, {20, 14, 34, 34}, info_);
    // The panel is closed before the screen is closed by name. Draw still runs on to its end after
    // this and goes on reading state_.
    if (ui.CloseButton({ui::kWindowWidth - 58, 8, 48, 48})) {
      state_.CloseWindow();
      ui::Screens().Close(kName);
    }
    // Pointers to the panel's texts spare a copy of each label per frame and show whatever the
    // text holds at that moment.
    const std::pair<JewelSubPanelType, const std::string*> tabs[] = {
        {JewelSubPanelType::Mosaic, &state_.mosaicText},
        {JewelSubPanelType::Extract, &state_.extractText},
        {JewelSubPanelType::Synthesis, &state_.synthesisText},
        {JewelSubPanelType::BuyJewelTables, &state_.buyTablesText},
        {JewelSubPanelType::ChangeJewelTables, &state_.changeTablesText},
    };
    float x = 8;
    for (const auto& [type, label] : tabs) {
      const bool current = state_.currentType == type;
      // The button comes first in the condition because it also does the drawing. With the test
      // for the current tab in front, that tab would not be painted at all.
      if (ui.Button({x, 62, 102, 42}, *label,
                    {.kind = current ? ui::ButtonKind::Gold : ui::ButtonKind::Plain, .size = ui::kSmall}) &&
          !current) {
        state_.ChangeSubPanel(type);
      }
      x += 105;
    }
  }

  // ---- Setting jewels

  void DrawMosaic(ui::Ui& ui) {
    ui.Picture({20, 114, 52, 52}, state_.tableIconPath);
    ui.Text({82, 112, 280, 30}, state_.tableNameText, {.size = ui::kLarge, .color = ui::GradeColor(state_.tableGrade)});
    GradePill(ui, {84, 144, 54, 22}, state_.tableGrade, state_.gradeText);
    if (ui.Button({380, 116, 140, 48}, state_.autoEquipText, {.kind = ui::ButtonKind::Green, .size = ui::kSmall})) {
      state_.OnAutoEquipBtnClick();
    }
    // One row of the board for each of the three attributes, at BoardRowHeight each.
    const ui::Rect board{JewelPanel::BoardLeft, JewelPanel::BoardTop, JewelPanel::BoardWidth,
                         JewelPanel::BoardRowHeight * 3};
    ui.Fill(board, ui::theme::kPanel, 10);
    ui.Frame(board, ui::theme::kPanelFrame, 2, 10);
    for (std::size_t row = 0; row < JewelPanel::BoardTypes.size(); ++row) {
      const float y = board.y + JewelPanel::BoardRowHeight * static_cast<float>(row);
      ui.Picture({board.x + 16, y + JewelPanel::BoardRowHeight / 2 - 20, 40, 40},
                 BuffLogo(JewelPanel::BoardTypes[row]));
    }
    // A place carries its attribute just as a tag. Health and Attack are recognised and whatever
    // is left counts as Defense, so a new kind of tag would be painted blue until it gets its own
    // test.
    for (const SnapLocation& place : state_.boardPlaces) {
      const AttributeType type = place.tag == JewelPanel::SnapTag(AttributeType::Health)   ? AttributeType::Health
                                 : place.tag == JewelPanel::SnapTag(AttributeType::Attack) ? AttributeType::Attack
                                                                                           : AttributeType::Defense;
      // Places give their centre, hence half a slot is taken off to get the corner. Only the empty
      // slots are painted here; the jewels on them follow in DrawBoardPictures.
      const ui::Rect slot{place.x * kUnit - JewelPanel::BoardSlotSize / 2,
                          place.y * kUnit - JewelPanel::BoardSlotSize / 2, JewelPanel::BoardSlotSize,
                          JewelPanel::BoardSlotSize};
      ui.Fill(slot, ui::Rgb(28, 30, 40), 8);
      ui.Frame(slot, ui::WithAlpha(TypeColor(type), 0.8f), 2, 8);
    }
    DrawContribution(ui);
  }

  // Three columns of four small rows.
  void DrawContribution(ui::Ui& ui) {
    ui.Text({20, 462, 300, 22}, state_.contributionText, {.size = ui::kSmall, .color = ui::theme::kGold});
    constexpr std::size_t perColumn = 4;
    // Stops after 12 rows, because a fourth column would leave the space; further rows are not
    // shown.
    for (std::size_t i = 0; i < state_.contributionRows.size() && i < perColumn * 3; ++i) {
      const AttributeUIItem& row = state_.contributionRows[i];
      // Fills downwards first: i = 5 gives column 5 / 4 = 1 and row 5 % 4 = 1, so x = 190 and y =
      // 505. The fourth row ends at 562, just above the filters at 570.
      const ui::Rect r{20 + static_cast<float>(i / perColumn) * 170, 486 + static_cast<float>(i % perColumn) * 19, 160,
                       19};
      float x = r.x;
      if (row.iconVisible) {
        ui.Picture({r.x, r.y + 1, 17, 17}, row.iconPath);
        x += 20;
      }
      ui.Text({x, r.y, r.Right() - x, r.h}, row.nameText, {.size = ui::kSmall, .color = ui::theme::kTextDim});
      // The value uses the full row and is aligned right, so it shares the line with the name
      // instead of having a column of its own.
      ui.Text(r, row.valueText, {.size = ui::kSmall, .align = ui::Align::Right});
    }
  }

  // The pictures on the board. A press on a picture picks it up, it follows
  // the pointer while held and lands where the pointer is let go. A tap (a
  // release before it moved) opens the jewel's detail instead.
  void DrawBoardPictures(ui::Ui& ui) {
    const ImVec2 pointer = ui.Pointer();
    // The tap is just remembered here and handled after the loop, so the handlers do not run while
    // boardPictures is being walked.
    std::optional<std::size_t> tapped;
    for (std::size_t i = 0; i < state_.boardPictures.size(); ++i) {
      const DraggableJewelIcon& picture = *state_.boardPictures[i];
      // A picture that is really being carried is left out: it is painted last, above the others,
      // and must not count its own release as a tap. Until moved_ is set it stays in this loop and
      // can still be tapped.
      if (picture.isDragging && moved_) continue;
      const ui::Rect r = PictureRect(picture);
      ui.Picture(r, picture.iconPath);
      if (ui.Tap(r, "picture:" + std::to_string(i), StackLabel(picture.marker))) tapped = i;
    }
    if (tapped) {
      state_.OnPointerUp();  // a tap is no drag: back to its place
      state_.OnPictureClick(*tapped);
      return;
    }
    // Runs after the loop, so a tap that ended in this frame has already returned. If the press
    // hits no picture that can be picked up, IsDragging stays false and the next line leaves.
    if (!state_.IsDragging() && ui.Pressed() && !PopupOpen()) PickUp(pointer);
    if (!state_.IsDragging()) return;
    // Once set, this holds until the next pick-up, so bringing the picture back to its start does
    // not turn the drag into a tap. A shift of (8, 8) is 11.3 pixels and still a tap; (9, 8) is
    // 12.04 and a drag.
    moved_ = moved_ || std::hypot(pointer.x - pickedAt_.x, pointer.y - pickedAt_.y) > kDragDistance;
    // Passed on before the release is tested, so that OnPointerUp works with the pointer's
    // position of this very frame.
    state_.OnPointerDrag(pointer.x / kUnit, pointer.y / kUnit);
    // Let go this frame (perhaps pressed again already), or let go where the window did not see it.
    if (ui.Released() || !ui.Down()) {
      state_.OnPointerUp();
      return;
    }
    // A picture that has not moved far enough was already painted by the loop above.
    if (!moved_) return;
    for (const auto& picture : state_.boardPictures) {
      if (picture->isDragging) ui.Picture(PictureRect(*picture), picture->iconPath, {.alpha = 0.85f});
    }
    ui.Block({0, 0, ui::kWindowWidth, ui::kWindowHeight});  // while carried, nothing below takes the release
  }

  // Takes the first picture in list order that lies under the pointer and that the panel agrees to
  // lift; a refusal moves the search on to the next one. The start point and moved_ are set here,
  // on success, so they belong to the drag that is now running.
  void PickUp(ImVec2 pointer) {
    for (std::size_t i = 0; i < state_.boardPictures.size(); ++i) {
      if (!PictureRect(*state_.boardPictures[i]).Contains(pointer) || !state_.OnPicturePointerDown(i)) continue;
      pickedAt_ = pointer;
      moved_ = false;
      return;
    }
  }

  // Used for painting, tapping and picking up alike, so the area that reacts is the area that is
  // seen. A centre at 200 pixels gives a left edge of 200 - 28 = 172.
  static ui::Rect PictureRect(const DraggableJewelIcon& picture) {
    return {picture.x * kUnit - kPictureSize / 2, picture.y * kUnit - kPictureSize / 2, kPictureSize, kPictureSize};
  }

  // ---- Chests

  void DrawExtract(ui::Ui& ui) {
    ui::DrawMaterialCounter(ui, {30, 118, 200, 36}, state_.jewelKeys);
    ui::DrawMaterialCounter(ui, {300, 118, 200, 36}, state_.gems);
    // Ties what a card shows to the handler its button calls. The price is for display: open takes
    // no argument, so changing the number here does not change what the handler does.
    struct Chest {
      const std::string* name;
      const char* priceIcon;
      int price;
      void (JewelPanel::*open)();
      const char* id;
    };
    // The first two cards share one name and differ in the means of payment. The ids are needed
    // because the open buttons of the three cards carry the same label.
    const Chest chests[] = {
        {&state_.chestDText, "Textures/Items/Icon_JewelKey", 1, &JewelPanel::OnJewelChestBtnClick, "chest-key"},
        {&state_.chestDText, "Textures/Items/Icon_Gem", Vandrel::QM::Core::JewelManager::GemChestCost,
         &JewelPanel::OnJewelChestGemBtnClick, "chest-gem"},
        {&state_.chestBText, "Textures/Items/Icon_Gem", Vandrel::QM::Core::JewelManager::BRankGemChestCost,
         &JewelPanel::OnBrankJewelChestGemBtnClick, "chest-b"},
    };
    float x = 20;
    for (const Chest& chest : chests) {
      const ui::Rect card{x, 170, 160, 380};
      ui.Fill(card, ui::theme::kPanel, 10);
      ui.Frame(card, ui::theme::kPanelFrame, 2, 10);
      ui.Text({card.x, card.y + 10, card.w, 30}, *chest.name, {.align = ui::Align::Center});
      ui.Picture({card.x + 25, card.y + 60, 110, 110}, "Textures/Items/Icon_Chest");
      ui.Picture({card.x + 40, card.y + 200, 34, 34}, chest.priceIcon);
      ui.Text({card.x + 80, card.y + 200, 70, 34}, std::to_string(chest.price), {.size = ui::kLarge});
      if (ui.Button({card.x + 15, card.Bottom() - 76, card.w - 30, 56}, state_.openText,
                    {.kind = ui::ButtonKind::Green, .id = chest.id})) {
        (state_.*chest.open)();
      }
      // Keys come by the hundred: they also open ten at a time.
      if (chest.open == &JewelPanel::OnJewelChestBtnClick &&
          ui.Button({card.x + 15, card.y + 248, card.w - 30, 48}, state_.openManyText,
                    {.kind = ui::ButtonKind::Gold, .id = "chest-key-many"})) {
        state_.OnJewelChestManyBtnClick();
      }
      x += 170;
    }
  }

  // ---- Synthesis

  void DrawSynthesis(ui::Ui& ui) {
    ui.Text({20, 118, 500, 52}, state_.synthesisHintText,
            {.size = ui::kSmall, .color = ui::theme::kTextDim, .align = ui::Align::Center, .wrap = true});
    // The first two places are the inputs and the third is the result; the index tests below rely
    // on this order.
    const ui::Rect places[] = {{50, 220, 110, 110}, {200, 220, 110, 110}, {380, 220, 110, 110}};
    for (int i = 0; i < 3; ++i) {
      ui.Fill(places[i], ui::theme::kPanel, 12);
      ui.Frame(places[i], i == 2 ? ui::theme::kGold : ui::theme::kPanelFrame, 2, 12);
      // The inputs fill from the left: a count of 1 fills place 0 and leaves place 1 empty. They
      // share one picture path, while the result has its own flag and path.
      const bool filled = i < 2 ? i < state_.inputPictureCount : state_.resultShown;
      if (filled) ui.Picture(places[i].Inset(12), i < 2 ? state_.inputIconPath : state_.resultIconPath);
    }
    ui.Text({160, 250, 40, 50}, "+", {.size = ui::kTitle, .align = ui::Align::Center});
    ui.Text({320, 250, 50, 50}, "=", {.size = ui::kTitle, .align = ui::Align::Center});
    if (ui.Button({170, 400, 200, 64}, state_.mergeText,
                  {.kind = ui::ButtonKind::Green,
                   .enabled = state_.synthesisBtnEnabled,
                   .size = ui::kLarge,
                   .id = "merge"})) {
      state_.OnSynthesisBtnClick();
    }
  }

  // ---- Inventory

  void DrawFilters(ui::Ui& ui) {
    // The filter is an int and not an AttributeType because AllTypes has to fit beside the
    // attribute values.
    const std::pair<int, const std::string*> filters[] = {
        {JewelPanel::AllTypes, &state_.allText},
        {static_cast<int>(AttributeType::Health), &state_.healthText},
        {static_cast<int>(AttributeType::Attack), &state_.attackText},
        {static_cast<int>(AttributeType::Defense), &state_.defenseText},
    };
    float x = 20;
    for (const auto& [filter, label] : filters) {
      const bool current = state_.filter == filter;
      // The id is built from the filter's number, so it does not depend on the language of the
      // label. A press on the current filter is passed on as well, unlike a press on the current
      // tab.
      if (ui.Button({x, 570, 118, 42}, *label,
                    {.kind = current ? ui::ButtonKind::Blue : ui::ButtonKind::Plain,
                     .size = ui::kSmall,
                     .id = "filter" + std::to_string(filter)})) {
        state_.SetFilter(filter);
      }
      x += 127;
    }
  }

  // Names a jewel for the taps on both the board and the stacks. Stars are added just when there
  // are some: two stars end the label in "+2", none leave it at type and grade.
  static std::string StackLabel(const Vandrel::QM::Core::JewelMarker& marker) {
    const auto [type, grade, stars] = marker;
    std::string label = LanguageSetting::GetString("JewelName_" + EnumText(type)) + " " + EnumText(grade);
    if (stars > 0) label += fmt::format("+{}", stars);
    return label;
  }

  void DrawInventory(ui::Ui& ui) {
    const ui::Rect area{JewelPanel::InventoryLeft, JewelPanel::InventoryTop, JewelPanel::InventoryWidth,
                        JewelPanel::InventoryHeight};
    ui.Fill(area, ui::theme::kPanel, 10);
    // Rounds up to whole rows: 13 stacks give (13 + 5) / 6 = 3 and an empty list gives 0. The
    // scroll height follows from it.
    const int rows = (static_cast<int>(state_.shownSlots.size()) + kStacksPerRow - 1) / kStacksPerRow;
    ui.BeginScroll(area.Inset(6), "jewel-inventory", static_cast<float>(rows) * kStackStep);
    for (std::size_t i = 0; i < state_.shownSlots.size(); ++i) {
      const JewelIconSlot& slot = *state_.shownSlots[i];
      // Stack 7 lands in column 7 % 6 = 1 of row 7 / 6 = 1, one step to the right and one down
      // from the first.
      const ui::Rect r{area.x + 10 + static_cast<float>(i % kStacksPerRow) * kStackStep,
                       area.y + 6 + static_cast<float>(i / kStacksPerRow) * kStackStep, kStackSize, kStackSize};
      ui::DrawFramedPicture(ui, r, slot.gradeFramePath, slot.iconPath);
      // Compared by marker and not by position, so the gold frame stays with its jewel when the
      // filter reorders or shortens the list.
      const bool selected = state_.synthesisSelection == slot.marker;
      if (selected) ui.Frame(r, ui::theme::kGold, 3, 8);
      ui.Text({r.x, r.Bottom() - 22, r.w - 6, 20}, slot.numberText,
              {.size = ui::kSmall, .align = ui::Align::Right, .shadow = true});
      if (ui.Tap(r, "stack:" + std::to_string(i), StackLabel(slot.marker))) slot.OnClick();
    }
    ui.EndScroll();
  }

  // ---- Tables

  void DrawTableList(ui::Ui& ui, const std::vector<std::unique_ptr<JewelTableIconSlot>>& entries, bool buyList) {
    const ui::Rect area{20, 114, 500, buyList ? 750.0f : 830.0f};
    int shown = 0;
    // Hidden entries take no room, so the scroll height must come from the shown ones and not from
    // the size of the list.
    for (const auto& entry : entries) shown += entry->isShown ? 1 : 0;
    ui.BeginScroll(area, buyList ? "buy-tables" : "change-tables", static_cast<float>(shown) * kListRowHeight);
    float y = area.y;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto& entry = entries[i];
      if (!entry->isShown) continue;
      const ui::Rect row{area.x, y, area.w, kListRowHeight - 8};
      // The id uses the index in the whole list, so a row keeps it when entries above are hidden
      // or shown. The row's contents are painted after it and therefore lie on top.
      if (ui.Item(row, "", {.selected = entry->isSelected, .id = "table:" + std::to_string(i)})) entry->OnClick();
      ui::DrawFramedPicture(ui, {row.x + 10, row.y + 8, 68, 68}, entry->gradeFramePath, entry->iconPath);
      ui.Text({row.x + 90, row.y + 8, 280, 32}, entry->nameText,
              {.size = ui::kLarge, .color = ui::GradeColor(entry->table.Grade)});
      // A table not yet owned shows its price, and just on the buy page; on the change page it has
      // no second line.
      if (buyList && !entry->isOwned) {
        ui.Picture({row.x + 90, row.y + 46, 26, 26}, "Textures/Items/Icon_Gem");
        ui.Text({row.x + 122, row.y + 44, 120, 30}, entry->costText);
      }
      if (entry->isOwned) {
        // Being selected means being equipped on the change page alone. On the buy page it marks
        // the row chosen for purchase, so an owned table reads as owned there.
        ui.Text({row.x + 90, row.y + 44, 200, 30},
                entry->isSelected && !buyList ? state_.equippedText : state_.ownedText, {.color = ui::theme::kGreen});
      }
      // The shade comes last in the row so that it dims the picture and texts too; the padlock
      // goes on top of it.
      if (entry->isLocked) {
        ui.Fill(row, ui::Rgb(0, 0, 0, 90), 8);
        DrawLock(ui, {row.Right() - 56, row.y + 20, 36, 42});
      }
      y += kListRowHeight;
    }
    ui.EndScroll();
    if (buyList) {
      // A table must be chosen and its entry still locked, so the button goes dead with no choice
      // and once the chosen table is unlocked. The first test also guards the dereference inside
      // the lambda.
      const bool canBuy = state_.selectedTable && std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
                            return entry->table.jewelTableType == *state_.selectedTable && entry->isLocked;
                          });
      if (ui.Button({170, 876, 200, 64}, LanguageSetting::GetString(TextKey::Jewel_Unlock),
                    {.kind = ui::ButtonKind::Gold, .enabled = canBuy, .id = "buy-selected"})) {
        state_.OnBuyBtnClick();
      }
    }
  }

  void DrawTableDetail(ui::Ui& ui) {
    const JewelTableDetail& d = state_.tableDetail;
    const ui::Rect p{40, 190, 460, 560};
    // The panel and its cross lead to the same close call. Neither returns, so the rest of the
    // pop-up is still painted in this frame.
    if (ui.Panel(p)) state_.CloseTableDetail();
    if (ui.CloseButton({p.Right() - 54, p.y + 6, 48, 48}, "table-close")) state_.CloseTableDetail();
    // The frame's file name is built from gradeText, so that text has to stay the grade's name as
    // used by the pictures and cannot be translated.
    ui::DrawFramedPicture(ui, {p.x + 20, p.y + 20, 90, 90}, "Textures/UI/ItemGrade_" + d.gradeText, d.iconPath);
    ui.Text({p.x + 124, p.y + 24, 280, 34}, d.nameText, {.size = ui::kLarge, .color = ui::GradeColor(d.grade)});
    GradePill(ui, {p.x + 126, p.y + 66, 60, 24}, d.grade, d.gradeText);
    ui.Text({p.x + 20, p.y + 126, 200, 26}, state_.slotsText, {.color = ui::theme::kGold});
    // slotCounts and multiplierRows are read with the index of BoardTypes, so the panel has to
    // fill them in that same order.
    for (std::size_t i = 0; i < JewelPanel::BoardTypes.size(); ++i) {
      const float y = p.y + 158 + static_cast<float>(i) * 40;
      ui.Picture({p.x + 20, y, 32, 32}, BuffLogo(JewelPanel::BoardTypes[i]));
      ui.Text({p.x + 60, y, 60, 32}, fmt::format("x{}", d.slotCounts[i]), {.size = ui::kLarge});
      ui::DrawAttributeRow(ui, {p.x + 140, y, 300, 32}, d.multiplierRows[i]);
    }
    // Six extra rows fit: the sixth ends at 290 + 150 + 28 = 468, and the button starts at 560 -
    // 86 = 474 below the panel's top.
    float y = p.y + 290;
    for (const AttributeUIItem& row : d.extraRows) {
      ui::DrawAttributeRow(ui, {p.x + 20, y, p.w - 40, 28}, row);
      y += 30;
    }
    // Everything below belongs to the button, so a detail without one ends here.
    if (!d.buttonShown) return;
    const ui::Rect button{p.x + (p.w - 220) / 2, p.Bottom() - 86, 220, 64};
    const std::string label = d.isBuy ? d.buttonText + "  " + d.costText : d.buttonText;
    if (ui.Button(button, label,
                  {.kind = d.isBuy ? ui::ButtonKind::Gold : ui::ButtonKind::Green,
                   .enabled = d.buttonEnabled,
                   .size = ui::kLarge,
                   .id = "table-detail"})) {
      state_.OnTableDetailBtnClick();
    }
    if (d.isBuy) ui.Picture({button.x - 44, button.y + 14, 36, 36}, d.costIconPath);
  }

  // Painted after the page and its stacks so that it covers them. As in the table detail, closing
  // does not cut the frame short.
  void DrawJewelDetail(ui::Ui& ui) {
    const JewelDetail& d = state_.jewelDetail;
    const ui::Rect p{60, 250, 420, 440};
    if (ui.Panel(p)) state_.CloseJewelDetail();
    if (ui.CloseButton({p.Right() - 54, p.y + 6, 48, 48}, "jewel-close")) state_.CloseJewelDetail();
    ui::DrawFramedPicture(ui, {p.x + 20, p.y + 20, 96, 96}, d.gradeFramePath, d.iconPath);
    ui.Text({p.x + 130, p.y + 24, 240, 34}, d.nameText, {.size = ui::kLarge, .color = ui::GradeColor(d.grade)});
    GradePill(ui, {p.x + 132, p.y + 64, 60, 24}, d.grade, d.gradeText);
    ui.Text({p.x + 204, p.y + 62, 180, 28}, d.starText, {.size = ui::kSmall, .color = ui::theme::kGold});
    ui::DrawAttributeRow(ui, {p.x + 20, p.y + 140, p.w - 40, 30}, d.valueRow);
    // There is room for six extra rows here as well: the last ends at 354 and the button starts at
    // 356, both from the panel's top.
    float y = p.y + 176;
    for (const AttributeUIItem& row : d.extraRows) {
      ui::DrawAttributeRow(ui, {p.x + 20, y, p.w - 40, 28}, row);
      y += 30;
    }
    // One handler serves equipped and loose jewels; the label, the colour and whether it can be
    // pressed come from the detail's fields.
    if (ui.Button({p.x + (p.w - 200) / 2, p.Bottom() - 84, 200, 62}, d.buttonText,
                  {.kind = d.isEquipped ? ui::ButtonKind::Red : ui::ButtonKind::Green,
                   .enabled = d.buttonEnabled,
                   .id = "jewel-detail"})) {
      state_.OnJewelDetailBtnClick();
    }
  }

  JewelPanel state_;
  InfoBtnItem info_{InfoType::Jewel};
  // In window pixels, not units, because kDragDistance is measured in pixels. It has a meaning
  // just while a drag runs.
  ImVec2 pickedAt_{};
  // Cleared at the next pick-up and not at the release, so it can still be true when nothing is
  // carried; the loop over the pictures therefore tests isDragging along with it.
  bool moved_ = false;
};

// Registers a factory under the name. Each call builds a new screen and thus a freshly opened
// panel, with nothing kept from the last visit.
const ui::ScreenRegistration kRegistration{kName, [] { return std::make_unique<JewelScreen>(); }};

}  // namespace
