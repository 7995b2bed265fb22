/*
 * Draws widgets and handles their taps in the same call, once per frame, from state the caller
 * passes in. Nothing is kept here between calls: a tap goes to a handler on the passed object or
 * back to the caller as a bool. Later draws lie over earlier ones, so backgrounds and frames come
 * before icons and text. The attribute views share DrawNameValue for their text rows, while the
 * two popups use fixed rectangles of their own instead of one from the caller.
 */
#include "ui/Widgets.h"

#include <cmath>
#include <string>

#include "core/EnumNames.h"
#include "core/GameUtil.h"
#include "support/CountText.h"
#include "ui/Theme.h"

namespace ui {

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;

void DrawRewardCell(Ui& ui, Rect r, const RewardItem& reward) {
  const float side = std::min(r.w, r.h);
  // The largest square that fits, centred across r and aligned to its top: an r of 120 by 90 gives
  // a side of 90, starting 15 in from the left.
  const Rect icon{r.x + (r.w - side) * 0.5f, r.y, side, side};
  if (reward.isSpecial) {
    ui.Picture(icon, "Textures/UI/ItemGrade_" + EnumText(reward.specialItemGrade));
  } else {
    ui.Fill(icon, Rgb(46, 50, 68), 8);
    ui.Frame(icon, theme::kPanelFrame, 1.5f, 8);
  }
  ui.Picture(icon.Inset(side * 0.12f), reward.GetIconPath());
  ui.Text({icon.x, icon.Bottom() - 22, icon.w - 4, 20}, ShortCount(reward.number),
          {.size = kSmall, .align = Align::Right, .shadow = true, .fit = true});
  // The hint covers the square icon only, not the rest of r.
  ui.Hint(icon, ExactCount(reward.number));
}

// The value is drawn and measured first, because its width decides the room for the name. With r
// 200 wide and a value 60 wide, the name gets 200 - 68 = 132; an empty value leaves it all 200. A
// value wider than r leaves the name 0, never a negative width.
void DrawNameValue(Ui& ui, Rect r, std::string_view name, std::string_view value, TextStyle nameStyle,
                   TextStyle valueStyle) {
  valueStyle.align = Align::Right;
  ui.Text(r, value, valueStyle);
  const float valueWidth = value.empty() ? 0.0f : ui.TextWidth(value, valueStyle.size) + 8.0f;
  nameStyle.fit = true;
  ui.Text({r.x, r.y, std::max(0.0f, r.w - valueWidth), r.h}, name, nameStyle);
}

void DrawAttributeRow(Ui& ui, Rect r, const AttributeUIItem& row) {
  float x = r.x;
  if (row.iconVisible) {
    ui.Picture({r.x, r.y + (r.h - 24) * 0.5f, 24, 24}, row.iconPath);
    // 24 for the icon and a gap of 6; without an icon the name starts at r.x.
    x += 30;
  }
  DrawNameValue(ui, {x, r.y, r.Right() - x, r.h}, row.nameText, row.valueText, {.color = theme::kTextDim});
}

// The handler has already run when this returns true, so a caller may ignore the result, as
// DrawPanelHeader does.
bool InfoButton(Ui& ui, Rect r, const InfoBtnItem& button) {
  const ImVec2 c = r.Center();
  const float radius = std::min(r.w, r.h) * 0.45f;
  ui.Circle(c, radius, theme::kBlue);
  ui.Circle(c, radius, theme::kWhite, false, 2.0f);
  ui.RawText(r, "i", {.size = radius * 1.4f, .align = Align::Center});
  if (!ui.Tap(r, "##info", "i")) return false;
  button.OnClick();
  return true;
}

bool DrawPanelHeader(Ui& ui, Rect panel, const std::string& title, const InfoBtnItem& info) {
  ui.Text({panel.x, panel.y + 10, panel.w, 44}, title, {.size = kTitle, .color = theme::kGold, .align = Align::Center});
  InfoButton(ui, {panel.x + 14, panel.y + 16, 34, 34}, info);
  return ui.CloseButton({panel.Right() - 56, panel.y + 8, 48, 48});
}

void DrawFramedPicture(Ui& ui, Rect r, const std::string& framePath, const std::string& path) {
  ui.Picture(r, framePath);
  // The inset comes from the width alone: 14 for a frame 100 wide, whatever its height.
  ui.Picture(r.Inset(r.w * 0.14f), path);
}

bool HintButton(Ui& ui, Rect r, const IntroduceButton& button, std::string_view id) {
  const ImVec2 c = r.Center();
  const float radius = std::min(r.w, r.h) * 0.45f;
  ui.Circle(c, radius, Rgb(90, 96, 120));
  ui.Circle(c, radius, theme::kWhite, false, 2.0f);
  ui.RawText(r, "?", {.size = radius * 1.4f, .align = Align::Center});
  if (!ui.Tap(r, id, "?")) return false;
  button.OnClick(ui.Pointer().x, ui.Pointer().y);
  return true;
}

// Shows the first three entries of panel.rows in their stored order. The row height is always a
// third of the inner height, so fewer entries leave blank space below. Each line ends 54 short of
// the right edge, 6 clear of the "+" button.
void DrawTeamAttributes(Ui& ui, Rect r, AttributesUIControl& panel) {
  ui.Fill(r, WithAlpha(theme::kPanel, 0.9f), 10);
  const float rowHeight = (r.h - 16) / 3.0f;
  for (std::size_t i = 0; i < 3 && i < panel.rows.size(); ++i) {
    const auto& row = panel.rows[i];
    const Rect line{r.x + 10, r.y + 8 + rowHeight * static_cast<float>(i), r.w - 64, rowHeight};
    ui.Picture({line.x, line.y + (line.h - 22) * 0.5f, 22, 22}, "Textures/UI/BuffLogo/Buff_" + EnumText(row.type));
    DrawNameValue(ui, {line.x + 28, line.y, line.w - 28, line.h}, row.name, row.value,
                  {.size = kSmall, .color = theme::kTextDim}, {.size = kSmall});
  }
  if (ui.Button({r.Right() - 48, r.y + (r.h - 40) * 0.5f, 40, 40}, "+",
                {.kind = ButtonKind::Plain, .sound = std::nullopt})) {
    panel.OnDetailOpenClick();
  }
}

void DrawTeamAttributesDetail(Ui& ui, AttributesUIControl& panel) {
  if (!panel.detailOpen) return;
  // Rows start 60 down and step by 40, so the height grows with their number: three rows give 200,
  // and the last one ends at 176.
  const Rect popup{40, 200, 460, 80 + 40 * static_cast<float>(panel.rows.size())};
  // Closing here doesn't cut the frame short: detailOpen is tested only on entry, so the rest of
  // the popup is still drawn once.
  if (ui.Panel(popup)) panel.OnDetailCloseClick();
  ui.Text({popup.x, popup.y + 10, popup.w, 40}, panel.titleText, {.size = kLarge, .align = Align::Center});
  for (std::size_t i = 0; i < panel.rows.size(); ++i) {
    const auto& row = panel.rows[i];
    const Rect line{popup.x + 24, popup.y + 60 + 40 * static_cast<float>(i), popup.w - 48, 36};
    DrawNameValue(ui, line, row.name, row.value, {.color = theme::kTextDim});
  }
  // An id of its own, since DrawPanelHeader's close button uses the default one.
  if (ui.CloseButton({popup.Right() - 44, popup.y + 8, 36, 36}, "attributes-close")) panel.OnDetailCloseClick();
}

void DrawMaterialCounter(Ui& ui, Rect r, const MaterialListener& counter) {
  ui.Fill(r, Rgb(0, 0, 0, 110), r.h * 0.5f);
  // The temporary reward with amount 0 serves only to look up the icon path.
  ui.Picture({r.x, r.y, r.h, r.h}, RewardItem(counter.type, 0).GetIconPath());
  ui.Text({r.x + r.h + 4, r.y, r.w - r.h - 10, r.h}, counter.text, {.align = Align::Right});
  ui.Hint(r, counter.exactText);
}

void DrawSettingsPanel(Ui& ui, SettingsUIControl& settings) {
  // Must come first: the texts and the sound state read below belong to this frame's update.
  settings.Update();
  const Rect panel{50, 250, 440, 460};
  if (ui.Panel(panel)) settings.OnCloseClick();
  ui.Text({panel.x, panel.y + 16, panel.w, 44}, settings.titleText,
          {.size = kLarge, .color = theme::kGold, .align = Align::Center});
  ui.Text({panel.x + 30, panel.y + 84, 200, 52}, settings.soundLabelText);
  // The label and colour follow the state, while the id stays fixed.
  if (ui.Button({panel.Right() - 170, panel.y + 84, 140, 52}, settings.soundText,
                {.kind = settings.isSoundOn ? ButtonKind::Green : ButtonKind::Grey, .id = "sound"})) {
    settings.OnSoundToggle();
  }
  ui.Text({panel.x + 30, panel.y + 152, panel.w - 60, 36}, settings.languageLabelText);
  for (std::size_t i = 0; i < settings.languages.size(); ++i) {
    const auto& choice = settings.languages[i];
    // The panel has room for three choices: the third ends at 196 + 124 + 52 = 372, and the close
    // button starts at 460 - 72 = 388.
    const Rect button{panel.x + 30, panel.y + 196 + 62 * static_cast<float>(i), panel.w - 60, 52};
    if (ui.Button(button, choice.name, {.kind = choice.marked ? ButtonKind::Gold : ButtonKind::Plain})) {
      settings.OnLanguageClick(choice.language);
    }
  }
  if (ui.Button({panel.x + 130, panel.Bottom() - 72, 180, 56}, settings.closeText,
                {.kind = ButtonKind::Grey, .sound = Vandrel::QM::Core::AudioType::Close, .id = "close"})) {
    settings.OnCloseClick();
  }
}

void DrawItemCard(Ui& ui, Rect r, const Item& item) {
  ui.Picture(r, "Textures/UI/ItemGrade_" + EnumText(item.Grade()));
  // Limited by both sides so that the text below has room: a card of 100 by 180 gives min(60, 81)
  // = 60, the level at 72 and the first attribute at 96.
  const float side = std::min(r.w * 0.6f, r.h * 0.45f);
  ui.Picture({r.x + (r.w - side) * 0.5f, r.y + 8, side, side},
             "Textures/Items/" + EnumText(item.ItType()) + "/" + item.IconName());
  float y = r.y + side + 12;
  ui.Text({r.x, y, r.w, 22}, "Lv." + std::to_string(item.Lv()), {.size = kSmall, .align = Align::Center});
  y += 24;
  for (const AttributeType type : {AttributeType::Health, AttributeType::Attack, AttributeType::Defense}) {
    const auto& attributes = item.itemAttributes().allAttributes;
    const auto it = attributes.find(type);
    // A missing attribute is skipped before y advances, so the next one moves up and leaves no
    // gap.
    if (it == attributes.end()) continue;
    ui.Picture({r.x + 8, y + 1, 18, 18}, "Textures/UI/BuffLogo/Buff_" + EnumText(type));
    ui.Text({r.x + 30, y, r.w - 38, 20}, GameUtil::GetAttributesString(type, it->second),
            {.size = kSmall, .align = Align::Right});
    y += 22;
  }
}

void RedDot(Ui& ui, Rect r, bool shown) {
  if (!shown) return;
  // The centre lies 6 inside the corner and the radius is 9, so the dot reaches 3 beyond r at the
  // top and right.
  const ImVec2 centre{r.Right() - 6, r.y + 6};
  ui.Circle(centre, 9, theme::kWhite);
  // Drawn second and 2 smaller, which leaves the white as a ring.
  ui.Circle(centre, 7, Rgb(230, 40, 40));
}

}  // namespace ui
