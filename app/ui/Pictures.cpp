/*
 * Turns a resource path into a picture. DrawPicture first asks the icon set for a sprite; failing
 * that, it drops a leading "Textures/", splits the path and walks a fixed chain of tests on it,
 * where the first match draws and returns. The drawing helpers size plain shapes and short letters
 * from the target rectangle, and their colours pass through one Paint, which carries the style.
 * Helpers that return bool draw nothing when they return false, so the chain can go on to a later
 * test and at last to a neutral box with initials.
 */
#include "ui/Pictures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/GameUtil.h"
#include "screens/IconTable.h"
#include "ui/Icons.h"

namespace ui {
namespace {

using Vandrel::QM::Core::EnumMembers;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::ItemType;
using Vandrel::QM::Core::MaterialItemType;

constexpr float kPi = 3.14159265f;

// Applies the style's tint, opacity and grey look.
struct Paint {
  const PictureStyle& style;
  // Channels are multiplied as fractions of 1, so a white opaque tint with alpha 1 leaves the
  // colour as it was. Call it once per colour on the way to the canvas: a second pass would
  // multiply the tint and opacity in again.
  Color operator()(Color c) const {
    ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
    const ImVec4 t = ImGui::ColorConvertU32ToFloat4(style.tint);
    v = ImVec4(v.x * t.x, v.y * t.y, v.z * t.z, v.w * t.w * style.alpha);
    // Grey comes after the tint, so it follows the tinted brightness; the hue is lost and the
    // result is darkened to 80 percent. Pure white with a white tint ends at 0.8, or 204 of 255,
    // and pure red at 0.3 * 0.8 = 0.24. Opacity is kept.
    if (style.grey) {
      const float l = 0.3f * v.x + 0.59f * v.y + 0.11f * v.z;
      v = ImVec4(l * 0.8f, l * 0.8f, l * 0.8f, v.w);
    }
    return ImGui::ColorConvertFloat4ToU32(v);
  }
};

template <class E>
std::optional<E> MemberNamed(std::string_view name) {
  // Searches by exact, case-sensitive name. nullopt means the name is no member, and callers take
  // that as a cue to try something else or to use a fallback colour.
  for (const auto& entry : EnumMembers<E>()) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

std::vector<std::string_view> Split(std::string_view path) {
  // The parts are views into the caller's characters, so they must not outlive the path.
  // "Items/Mage/x" gives three parts, a doubled slash gives an empty part between, a trailing
  // slash adds none, and an empty path gives an empty list.
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    // npos + 1 wraps to 0, so without this exit remove_prefix would take nothing off and the loop
    // would never end.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// Places the corners at equal angles on a circle. Screen y grows downward, so a rotation of -kPi /
// 2, as Shape passes, puts the first corner at the top: with four sides the corners come out top,
// right, bottom, left.
std::vector<ImVec2> RegularPolygon(ImVec2 c, float radius, int sides, float rotation) {
  std::vector<ImVec2> points;
  for (int i = 0; i < sides; ++i) {
    const float a = rotation + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    points.emplace_back(c.x + radius * std::cos(a), c.y + radius * std::sin(a));
  }
  return points;
}

std::vector<ImVec2> StarPoints(ImVec2 c, float outer, float inner) {
  std::vector<ImVec2> points;
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + kPi * static_cast<float>(i) / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    points.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
  }
  return points;
}

// A star is concave: drawn as triangles from its centre.
void FillStar(Ui& ui, ImVec2 c, float outer, Color color) {
  const auto points = StarPoints(c, outer, outer * 0.45f);
  // The modulo joins the tenth point back to the first; without it the last triangle would read
  // past the end.
  for (std::size_t i = 0; i < points.size(); ++i) ui.Triangle(c, points[i], points[(i + 1) % points.size()], color);
}

void Letters(Ui& ui, Rect r, std::string_view text, Color color, float scale = 0.5f) {
  // The size follows the shorter side but stops at 10, so in a small rectangle the text can be
  // larger than the scale asks: 16 by 16 at 0.5 would be 8 and becomes 10.
  const float size = std::max(10.0f, std::min(r.w, r.h) * scale);
  ui.RawText(r, text, {.size = size, .color = color, .align = Align::Center, .shadow = true});
}

// Takes at most two characters, each an ASCII letter or digit at the start or after an underscore,
// or a capital anywhere. "NormalAttack" gives "NA", "iron_ore" gives "io" and "HP" gives both
// letters. "?" stands in when none qualifies, so the result is never empty.
std::string Initials(std::string_view name) {
  std::string letters;
  for (std::size_t i = 0; i < name.size() && letters.size() < 2; ++i) {
    const char c = name[i];
    const bool start = i == 0 || name[i - 1] == '_' || (c >= 'A' && c <= 'Z');
    if (start && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) letters += c;
  }
  return letters.empty() ? "?" : letters;
}

// ---- Grade frames

void GradeFrame(Ui& ui, Rect r, ItemGrade grade, const Paint& paint) {
  const Color color = GradeColor(grade);
  const float rounding = std::min(r.w, r.h) * 0.12f;
  ui.Gradient(r, paint(Mix(color, theme::kBlack, 0.55f)), paint(Mix(color, theme::kBlack, 0.8f)));
  ui.Frame(r, paint(color), std::max(2.0f, r.w * 0.05f), rounding);
  const std::string name = Vandrel::QM::Core::EnumText(grade);
  const float tag = std::max(14.0f, r.w * 0.3f);
  ui.RawText({r.x + 4, r.y + 2, tag * 1.4f, tag}, name,
             {.size = tag * 0.75f, .color = paint(color), .align = Align::Left, .shadow = true});
}

// ---- Class glyphs

struct ClassLook {
  ItemType type;
  const char* letters;
  Color color;
};

constexpr ClassLook kClassLooks[] = {
    {ItemType::Warroir, "W", Rgb(198, 120, 70)},   {ItemType::Priest, "P", Rgb(235, 235, 240)},
    {ItemType::Mage, "M", Rgb(90, 150, 255)},      {ItemType::Rogue, "Ro", Rgb(245, 220, 90)},
    {ItemType::Paladin, "Pa", Rgb(245, 140, 186)}, {ItemType::Shaman, "Sh", Rgb(40, 110, 220)},
    {ItemType::Warlock, "Wl", Rgb(150, 110, 210)}, {ItemType::Hunter, "H", Rgb(160, 210, 100)},
};

// Draws around c with s as the half-size, so shapes span about 2 * s. The colour is used as it
// stands: callers run it through Paint first. A type without a case draws nothing.
void Emblem(Ui& ui, ItemType type, ImVec2 c, float s, Color color) {
  switch (type) {
    case ItemType::Warroir:  // a sword
      ui.Line({c.x - s, c.y + s}, {c.x + s, c.y - s}, color, s * 0.25f);
      ui.Line({c.x - s * 0.7f, c.y + s * 0.1f}, {c.x - s * 0.1f, c.y + s * 0.7f}, color, s * 0.2f);
      break;
    case ItemType::Priest:  // a cross
      ui.Fill({c.x - s * 0.15f, c.y - s, s * 0.3f, s * 2}, color);
      ui.Fill({c.x - s * 0.65f, c.y - s * 0.45f, s * 1.3f, s * 0.3f}, color);
      break;
    case ItemType::Mage: FillStar(ui, c, s, color); break;
    case ItemType::Rogue:  // two daggers
      ui.Line({c.x - s, c.y + s}, {c.x + s * 0.6f, c.y - s}, color, s * 0.18f);
      ui.Line({c.x + s, c.y + s}, {c.x - s * 0.6f, c.y - s}, color, s * 0.18f);
      break;
    case ItemType::Paladin:  // a shield
      ui.Polygon({{c.x - s * 0.8f, c.y - s * 0.8f},
                  {c.x + s * 0.8f, c.y - s * 0.8f},
                  {c.x + s * 0.7f, c.y + s * 0.2f},
                  {c.x, c.y + s},
                  {c.x - s * 0.7f, c.y + s * 0.2f}},
                 color);
      break;
    case ItemType::Shaman:  // a lightning bolt
      ui.Triangle({c.x + s * 0.3f, c.y - s}, {c.x - s * 0.6f, c.y + s * 0.15f}, {c.x + s * 0.05f, c.y + s * 0.15f},
                  color);
      ui.Triangle({c.x - s * 0.05f, c.y - s * 0.15f}, {c.x + s * 0.6f, c.y - s * 0.15f}, {c.x - s * 0.3f, c.y + s},
                  color);
      break;
    case ItemType::Warlock:  // an eye of shadow
      ui.Circle(c, s * 0.8f, color, false, s * 0.2f);
      ui.Circle(c, s * 0.3f, color);
      break;
    case ItemType::Hunter:  // a bow and arrow
      ui.Line({c.x - s, c.y}, {c.x + s, c.y}, color, s * 0.15f);
      ui.Triangle({c.x + s, c.y}, {c.x + s * 0.55f, c.y - s * 0.35f}, {c.x + s * 0.55f, c.y + s * 0.35f}, color);
      ui.Line({c.x - s * 0.3f, c.y - s}, {c.x - s * 0.3f, c.y + s}, color, s * 0.12f);
      break;
    default: break;
  }
}

bool ClassGlyph(Ui& ui, Rect r, std::string_view typeName, const Paint& paint) {
  // The result is false both for a name that is no ItemType and for a type without a row in
  // kClassLooks. DrawPicture relies on that: a path such as "Items/Relics/RelicSSR_2" has three
  // parts too and must pass through here to its own test further down.
  const auto type = MemberNamed<ItemType>(typeName);
  if (!type) return false;
  for (const ClassLook& look : kClassLooks) {
    if (look.type != *type) continue;
    const ImVec2 c = r.Center();
    const float radius = std::min(r.w, r.h) * 0.42f;
    ui.Circle(c, radius, paint(Mix(look.color, theme::kBlack, 0.55f)));
    ui.Circle(c, radius, paint(look.color), false, std::max(2.0f, radius * 0.1f));
    Emblem(ui, look.type, ImVec2(c.x, c.y - radius * 0.15f), radius * 0.5f, paint(WithAlpha(look.color, 0.85f)));
    Letters(ui, {r.x, c.y + radius * 0.2f, r.w, radius * 0.7f}, look.letters, paint(theme::kWhite), 0.9f);
    return true;
  }
  return false;
}

// ---- Materials

void Coin(Ui& ui, Rect r, const Paint& paint) {
  const ImVec2 c = r.Center();
  const float radius = std::min(r.w, r.h) * 0.4f;
  ui.Circle(c, radius, paint(Rgb(214, 160, 30)));
  ui.Circle(c, radius * 0.8f, paint(Rgb(250, 210, 70)));
  Letters(ui, r, "C", paint(Rgb(150, 100, 10)), 0.45f);
}

void Gem(Ui& ui, Rect r, const Paint& paint) {
  const ImVec2 c = r.Center();
  const float s = std::min(r.w, r.h) * 0.42f;
  ui.Polygon({{c.x, c.y - s}, {c.x + s * 0.8f, c.y - s * 0.2f}, {c.x, c.y + s}, {c.x - s * 0.8f, c.y - s * 0.2f}},
             paint(Rgb(60, 210, 235)));
  ui.Triangle({c.x, c.y - s}, {c.x + s * 0.8f, c.y - s * 0.2f}, {c.x - s * 0.8f, c.y - s * 0.2f},
              paint(Rgb(170, 245, 255)));
}

void Chest(Ui& ui, Rect r, const Paint& paint) {
  const Rect box = r.Centered(r.w * 0.8f, r.h * 0.6f);
  ui.Fill(box, paint(Rgb(150, 90, 40)), 4);
  ui.Fill({box.x, box.y, box.w, box.h * 0.35f}, paint(Rgb(185, 115, 55)), 4);
  ui.Frame(box, paint(Rgb(90, 50, 20)), 2, 4);
  ui.Fill(Rect{box.x, box.y, box.w, box.h}.Centered(box.w * 0.16f, box.h * 0.3f), paint(theme::kGold));
}

// An arena ticket: a red stub with its perforation and two crossed blades.
void Ticket(Ui& ui, Rect r, const Paint& paint) {
  const Rect stub = r.Centered(r.w * 0.84f, r.h * 0.56f);
  ui.Fill(stub, paint(Rgb(200, 60, 60)), stub.h * 0.15f);
  ui.Frame(stub, paint(Rgb(120, 30, 30)), std::max(1.5f, r.w * 0.03f), stub.h * 0.15f);
  const float cut = stub.x + stub.w * 0.72f;
  // Dashes start at 12 percent of the height and step by 20, each 10 long: those at 12, 32, 52 and
  // 72 are drawn, and 92 is past the limit of 90. The tear line thus has four dashes at any
  // ordinary size, and a ticket of zero height has none.
  for (float y = stub.y + stub.h * 0.12f; y < stub.Bottom() - stub.h * 0.1f; y += stub.h * 0.2f) {
    ui.Line({cut, y}, {cut, y + stub.h * 0.1f}, paint(Rgb(255, 210, 200)), std::max(1.0f, r.w * 0.02f));
  }
  const ImVec2 c{stub.x + stub.w * 0.36f, stub.y + stub.h * 0.5f};
  const float s = stub.h * 0.3f;
  ui.Line({c.x - s, c.y + s}, {c.x + s, c.y - s}, paint(theme::kWhite), std::max(1.5f, s * 0.25f));
  ui.Line({c.x - s, c.y - s}, {c.x + s, c.y + s}, paint(theme::kWhite), std::max(1.5f, s * 0.25f));
  ui.Circle({cut + (stub.Right() - cut) * 0.5f, c.y}, s * 0.45f, paint(theme::kGold));
}

struct MaterialLook {
  MaterialItemType type;
  const char* letters;
  Color color;
  int sides;  // 0: a disc
};

// Letters never shared with another picture, nor with a grade's name.
constexpr MaterialLook kMaterialLooks[] = {
    {MaterialItemType::Booster, "Bo", Rgb(90, 220, 110), 3},
    {MaterialItemType::JewelKey, "K", Rgb(240, 200, 80), 4},
    {MaterialItemType::AncientDebris, "AD", Rgb(150, 130, 110), 5},
    {MaterialItemType::AncientEssence, "AE", Rgb(200, 120, 255), 6},
    {MaterialItemType::HeroProofB, "PB", Rgb(23, 201, 255), 0},
    {MaterialItemType::HeroProofS, "PS", Rgb(255, 235, 4), 0},
    {MaterialItemType::HeroProofSSR, "PSR", Rgb(255, 70, 70), 0},
    {MaterialItemType::SecretStoneA, "StA", Rgb(194, 100, 253), 6},
    {MaterialItemType::SecretStoneSS, "StS", Rgb(255, 162, 0), 6},
    {MaterialItemType::Jewel, "J", Rgb(80, 220, 200), 6},
    {MaterialItemType::Rune, "Ru", Rgb(120, 170, 255), 0},
    {MaterialItemType::Relic, "Re", Rgb(230, 180, 90), 5},
    {MaterialItemType::HeroItem, "It", Rgb(200, 200, 200), 0},
};

// One abbreviation per attribute, for the badges and the logos without a drawing.
struct AttributeLetters {
  const char* attribute;
  const char* letters;
};

constexpr AttributeLetters kAttributeLetters[] = {
    {"Health", "HP"},
    {"Attack", "ATK"},
    {"Defense", "DEF"},
    {"CritChance", "CRT"},
    {"DodgeChance", "DDG"},
    {"HealthSteal", "LS"},
    {"CritDamage", "CDM"},
    {"DamageRebound", "RBD"},
    {"StunChance", "STN"},
    {"DamageReduction", "DR"},
    {"SkillCDReduction", "CDR"},
    {"NormalAttackCD", "ACD"},
    {"NormalAttackSpeed", "ASP"},
    {"HealthPercent", "HP%"},
    {"AttackPercent", "AT%"},
    {"DefensePercent", "DF%"},
    {"CritIgnore", "ICR"},
    {"StunIgnore", "IST"},
    {"ReboundIgnore", "IRB"},
    {"DefendIgnore", "IDF"},
    {"DefendReduce", "-DF"},
    {"AmlifyDamage", "AMP"},
};

// Comparing with a string_view compares characters, not pointers. Names must match exactly; one
// without a row falls back to Initials, so "MoveSpeed" would give "MS".
std::string LettersOf(std::string_view attribute) {
  for (const AttributeLetters& entry : kAttributeLetters) {
    if (entry.attribute == attribute) return entry.letters;
  }
  return Initials(attribute);
}

// Lays a brighter ring over a darkened disc, or a smaller bright polygon over a darkened one. The
// colour comes in raw and is painted here, unlike in Emblem and Letters, so passing a painted
// colour would apply the style twice.
void Shape(Ui& ui, Rect r, std::string_view letters, Color color, int sides, const Paint& paint) {
  const ImVec2 c = r.Center();
  const float radius = std::min(r.w, r.h) * 0.42f;
  if (sides == 0) {
    ui.Circle(c, radius, paint(Mix(color, theme::kBlack, 0.3f)));
    ui.Circle(c, radius, paint(color), false, std::max(2.0f, radius * 0.12f));
  } else {
    ui.Polygon(RegularPolygon(c, radius, sides, -kPi / 2), paint(Mix(color, theme::kBlack, 0.3f)));
    ui.Polygon(RegularPolygon(c, radius * 0.7f, sides, -kPi / 2), paint(color));
  }
  // Three letters or more get a smaller size to fit the width: in a square of 100 pixels "PS" is
  // drawn at 40 and "PSR" at 28.
  Letters(ui, r, letters, paint(theme::kWhite), letters.size() > 2 ? 0.28f : 0.4f);
}

bool Material(Ui& ui, Rect r, std::string_view name, const Paint& paint) {
  // These names have drawings of their own and are tested before the MaterialItemType lookup, so
  // they win even if a member of the enum has the same name.
  if (name == "Gold" || name == "Coin") {
    Coin(ui, r, paint);
    return true;
  }
  if (name == "Gem") {
    Gem(ui, r, paint);
    return true;
  }
  if (name == "Chest") {
    Chest(ui, r, paint);
    return true;
  }
  if (name == "ArenaEntry") {
    Ticket(ui, r, paint);
    return true;
  }
  const auto type = MemberNamed<MaterialItemType>(name);
  // A valid type without a row in kMaterialLooks also ends in false, just like an unknown name;
  // the caller then moves on to its later tests.
  if (!type) return false;
  for (const MaterialLook& look : kMaterialLooks) {
    if (look.type == *type) {
      Shape(ui, r, look.letters, look.color, look.sides, paint);
      return true;
    }
  }
  return false;
}

// ---- Attribute logos

void Heart(Ui& ui, ImVec2 c, float s, Color color) {
  ui.Circle({c.x - s * 0.45f, c.y - s * 0.25f}, s * 0.5f, color);
  ui.Circle({c.x + s * 0.45f, c.y - s * 0.25f}, s * 0.5f, color);
  ui.Triangle({c.x - s * 0.93f, c.y - s * 0.05f}, {c.x + s * 0.93f, c.y - s * 0.05f}, {c.x, c.y + s}, color);
}

void Sword(Ui& ui, ImVec2 c, float s, Color blade, Color hilt) {
  ui.Line({c.x - s, c.y + s}, {c.x + s, c.y - s}, blade, s * 0.3f);
  ui.Line({c.x - s * 0.8f, c.y + s * 0.1f}, {c.x - s * 0.1f, c.y + s * 0.8f}, hilt, s * 0.25f);
}

void Shield(Ui& ui, ImVec2 c, float s, Color color) {
  ui.Polygon({{c.x - s * 0.8f, c.y - s * 0.85f},
              {c.x + s * 0.8f, c.y - s * 0.85f},
              {c.x + s * 0.7f, c.y + s * 0.2f},
              {c.x, c.y + s},
              {c.x - s * 0.7f, c.y + s * 0.2f}},
             color);
}

void Bolt(Ui& ui, ImVec2 c, float s, Color color) {
  ui.Triangle({c.x + s * 0.3f, c.y - s}, {c.x - s * 0.6f, c.y + s * 0.15f}, {c.x + s * 0.05f, c.y + s * 0.15f}, color);
  ui.Triangle({c.x - s * 0.05f, c.y - s * 0.15f}, {c.x + s * 0.6f, c.y - s * 0.15f}, {c.x - s * 0.3f, c.y + s}, color);
}

void BuffLogo(Ui& ui, Rect r, std::string_view name, const Paint& paint) {
  const ImVec2 c = r.Center();
  const float s = std::min(r.w, r.h) * 0.4f;
  // Drops the text up to the first underscore: "Buff_CritDamage" gives "CritDamage". With no
  // underscore, npos + 1 wraps to 0 and the whole name is the attribute.
  const std::string_view attribute = name.substr(name.find('_') + 1);
  if (attribute == "Health") return Heart(ui, c, s, paint(Rgb(230, 60, 70)));
  if (attribute == "Attack") return Sword(ui, c, s, paint(Rgb(230, 150, 60)), paint(Rgb(200, 120, 40)));
  if (attribute == "Defense") return Shield(ui, c, s, paint(Rgb(80, 140, 230)));
  if (attribute == "CritChance") return FillStar(ui, c, s, paint(Rgb(255, 120, 40)));
  if (attribute == "CritDamage") {
    FillStar(ui, c, s, paint(Rgb(230, 40, 60)));
    return Letters(ui, r, "+", paint(theme::kWhite), 0.5f);
  }
  if (attribute == "DodgeChance") {  // a swift wing
    ui.Triangle({c.x - s, c.y + s * 0.6f}, {c.x + s, c.y - s}, {c.x + s * 0.2f, c.y + s * 0.2f},
                paint(Rgb(140, 220, 255)));
    ui.Triangle({c.x - s * 0.6f, c.y + s}, {c.x + s * 0.2f, c.y + s * 0.2f}, {c.x + s * 0.6f, c.y + s * 0.5f},
                paint(Rgb(100, 180, 230)));
    return;
  }
  if (attribute == "HealthSteal") {  // a drop
    ui.Circle({c.x, c.y + s * 0.3f}, s * 0.6f, paint(Rgb(180, 20, 40)));
    ui.Triangle({c.x, c.y - s}, {c.x - s * 0.55f, c.y + s * 0.1f}, {c.x + s * 0.55f, c.y + s * 0.1f},
                paint(Rgb(180, 20, 40)));
    return;
  }
  if (attribute == "DamageRebound") {  // a shield that throws back
    Shield(ui, c, s, paint(Rgb(150, 110, 210)));
    ui.Triangle({c.x, c.y - s * 0.5f}, {c.x - s * 0.4f, c.y}, {c.x + s * 0.4f, c.y}, paint(theme::kWhite));
    return;
  }
  if (attribute == "StunChance") return Bolt(ui, c, s, paint(Rgb(250, 220, 60)));
  if (attribute == "DamageReduction") {
    Shield(ui, c, s, paint(Rgb(150, 156, 170)));
    return Letters(ui, r, "-", paint(theme::kTextDark), 0.6f);
  }
  if (attribute == "SkillCDReduction") {  // a clock
    ui.Circle(c, s, paint(Rgb(90, 200, 160)));
    ui.Line(c, {c.x, c.y - s * 0.7f}, paint(theme::kTextDark), s * 0.15f);
    ui.Line(c, {c.x + s * 0.5f, c.y}, paint(theme::kTextDark), s * 0.15f);
    return;
  }
  // An attribute without a drawing gets a grey disc with its letters: "HealthPercent" gives "HP%",
  // whose three characters take Shape's smaller size.
  Shape(ui, r, LettersOf(attribute), Rgb(120, 124, 140), 0, paint);
}

// The skill slots: a plain sword for the normal attack, the class's colour and emblem for a class skill.
bool SkillPicture(Ui& ui, Rect r, std::string_view skill, const Paint& paint) {
  const ImVec2 c = r.Center();
  const float s = std::min(r.w, r.h) * 0.4f;
  if (skill == "NormalAttack") {
    ui.Circle(c, s * 1.1f, paint(Rgb(60, 62, 72)));
    Sword(ui, c, s * 0.8f, paint(Rgb(220, 220, 230)), paint(Rgb(160, 120, 70)));
    return true;
  }
  if (!skill.ends_with("ClassSkill")) return false;
  // "ClassSkill" is 10 characters long, so "MageClassSkill" leaves "Mage". What is left has to
  // equal the name EnumName gives for a type in kClassLooks; otherwise the function returns false
  // without drawing.
  const std::string_view typeName = skill.substr(0, skill.size() - 10);
  for (const ClassLook& look : kClassLooks) {
    if (Vandrel::QM::Core::EnumName(look.type) != typeName) continue;
    ui.Circle(c, s * 1.1f, paint(look.color));
    Emblem(ui, look.type, c, s * 0.7f, paint(Mix(look.color, theme::kBlack, 0.6f)));
    return true;
  }
  return false;
}

void GradedShape(Ui& ui, Rect r, std::string_view letters, std::optional<ItemGrade> grade, int sides, Color fallback,
                 const Paint& paint) {
  // An empty grade is an ordinary case: the shape then takes the caller's fallback colour, so a
  // path without a recognised grade still gets its picture.
  Shape(ui, r, letters, grade ? GradeColor(*grade) : fallback, sides, paint);
}

// The client's own pictures drawn as one they stand for.
constexpr std::pair<std::string_view, std::string_view> kDrawnAliases[] = {
    {"UI/MainTab/Store", "Items/Icon_Gem"},
    {"UI/MainTab/PVP", "Icon/Icon_ImageIcon_Medal_Gold"},
    {"UI/MainTab/Equipment", "UI/BuffLogo/Buff_Defense"},
    {"UI/MainTab/Adventure", "UI/BuffLogo/Buff_Attack"},
    {"UI/MainTab/Explore", "Icon/Material/Icon_AncientEssence"},
    {"UI/Feature/Relic", "Items/Relics/Relic"},
    {"UI/Feature/Jewel", "Icon/Jewel/Health/S"},
    {"UI/Feature/Rune", "Icon/Material/Icon_Rune"},
    {"UI/Mode/Guard", "UI/BuffLogo/Buff_Defense"},
};

// Letters on a disc for the client's pictures without a drawing of their own.
constexpr std::pair<std::string_view, std::string_view> kDrawnLetters[] = {
    {"UI/Feature/Badge", "Bd"}, {"UI/Mode/Chapter", "Ch"}, {"UI/Mode/Elite", "El"}, {"UI/Mode/HeroRoad", "HR"}};

// A star in the relic's grade colour with its grade and number ("SSR2"), so
// that each relic looks its own.
void Relic(Ui& ui, Rect r, std::string_view name, const Paint& paint) {
  // "RelicSSR_2" becomes "SSR2": the leading "Relic" is skipped and underscores are left out.
  std::string letters;
  for (const char c : name.substr(name.starts_with("Relic") ? 5 : 0)) {
    if (c != '_') letters += c;
  }
  // The grade is the text between "Relic" and the first underscore, "SSR" in "RelicSSR_2". With no
  // underscore the count is 0, so the lookup finds no grade and the star takes its fallback
  // colour. The plain "Relic" that the "UI/Feature/Relic" alias leads to goes that way.
  const std::size_t underscore = name.find('_');
  const auto grade = MemberNamed<ItemGrade>(name.substr(5, underscore == std::string_view::npos ? 0 : underscore - 5));
  ui.Circle(r.Center(), std::min(r.w, r.h) * 0.42f, paint(Rgb(40, 34, 50)));
  FillStar(ui, r.Center(), std::min(r.w, r.h) * 0.4f, paint(grade ? GradeColor(*grade) : Rgb(230, 180, 90)));
  Letters(ui, r, letters, paint(theme::kWhite), letters.size() > 2 ? 0.24f : 0.32f);
}

// The player's place on a map: a pin.
void Marker(Ui& ui, Rect r, const Paint& paint) {
  const ImVec2 c = r.Center();
  const float s = std::min(r.w, r.h) * 0.4f;
  const Color color = paint(Rgb(90, 224, 255));
  ui.Triangle({c.x - s * 0.62f, c.y - s * 0.2f}, {c.x + s * 0.62f, c.y - s * 0.2f}, {c.x, c.y + s}, color);
  ui.Circle({c.x, c.y - s * 0.35f}, s * 0.65f, color);
  ui.Circle({c.x, c.y - s * 0.35f}, s * 0.28f, paint(theme::kTextDark));
}

// An elite level's crest: a shield whose colour deepens with its number. No digits: the pictures are
// numbered one above the level they stand for, and the row's name already says the level.
void EliteCrest(Ui& ui, Rect r, std::string_view number, const Paint& paint) {
  int level = 0;
  // Reads the digits and passes over other characters, so "Level_12" gives 12. The cap at 99 after
  // each digit keeps a long run of digits from overflowing the int.
  for (const char c : number) level = c >= '0' && c <= '9' ? std::min(level * 10 + (c - '0'), 99) : level;
  // The shade reaches its end at 21 and stays there for higher numbers; 7 lies a third of the way.
  const float t = std::min(static_cast<float>(level) / 21.0f, 1.0f);
  const ImVec2 c = r.Center();
  const float s = std::min(r.w, r.h) * 0.46f;
  Shield(ui, c, s, paint(Mix(Rgb(80, 130, 200), Rgb(200, 50, 60), t)));
  Shield(ui, c, s * 0.8f, paint(Mix(Rgb(40, 70, 120), Rgb(110, 20, 30), t)));
  FillStar(ui, {c.x, c.y - s * 0.1f}, s * 0.4f, paint(Mix(theme::kGold, theme::kWhite, 1.0f - t)));
}

void Unknown(Ui& ui, Rect r, std::string_view path, const Paint& paint) {
  const std::size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  ui.Fill(r.Inset(2), paint(Rgb(70, 72, 84)), 6);
  ui.Frame(r.Inset(2), paint(Rgb(120, 124, 140)), 2, 6);
  Letters(ui, r, Initials(last), paint(theme::kTextDim), 0.35f);
}

}  // namespace

// Channels are scaled from 0..1 to 0..255 and truncated, not rounded: 0.5 gives 127. Values
// outside 0..1 are not clamped here.
Color FromGameColor(const Vandrel::QM::Core::Color& c) {
  return Rgb(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255),
             static_cast<int>(c.a * 255));
}

Color GradeColor(ItemGrade grade) {
  // D and UR are both white in the rules' colours; on screen D is grey and UR magenta.
  if (grade == ItemGrade::D) return Rgb(200, 200, 200);
  if (grade == ItemGrade::UR) return Rgb(255, 110, 220);
  return FromGameColor(Vandrel::QM::Core::GameUtil::GetGradeColor(grade));
}

namespace {

// The icon set's picture of the path, over a soft shadow; false when the set
// has none for it.
bool IconPicture(Ui& ui, Rect r, std::string_view path, const Paint& paint) {
  const Icons* icons = ui.IconSet();
  // A null icon set counts as having no picture, and the caller falls back to drawn shapes. The
  // key is the path as given, before "Textures/" is taken off.
  const auto sprite = icons ? icons->Find(path) : std::nullopt;
  if (!sprite) return false;
  const float side = std::min(r.w, r.h);
  const Rect square = r.Centered(side, side);
  const float drop = std::max(1.0f, side * 0.03f);
  // The same sprite in translucent black, moved by 3 percent of the side and at least one pixel;
  // it goes first so that the picture lies on top. It passes through Paint too, so the shadow
  // fades with the style.
  ui.Image(square.Moved(drop, drop), sprite->texture, sprite->uv0, sprite->uv1, paint(Rgb(0, 0, 0, 170)));
  ui.Image(square, sprite->texture, sprite->uv0, sprite->uv1, paint(sprite->tint));
  return true;
}

}  // namespace

// The order of the tests is part of the behaviour, since a path can satisfy more than one:
// "Items/Mage/Icon_Gold" is drawn as the class glyph because that test stands before the one for
// "Icon_". A new narrow test has to go above any wider one that would also accept its paths.
void DrawPicture(Ui& ui, Rect r, std::string_view path, const PictureStyle& style) {
  const Paint paint{style};
  if (IconPicture(ui, r, path, paint)) return;
  std::string_view rest = path;
  if (rest.starts_with("Textures/")) rest.remove_prefix(9);
  const auto parts = Split(rest);
  // An empty path yields no parts, and back() needs at least one. The empty view then matches none
  // of the tests below and ends in Unknown, which shows "?".
  const std::string_view last = parts.empty() ? std::string_view{} : parts.back();

  for (const auto& [alias, drawn] : kDrawnAliases) {
    // Starts over with the target, so the icon set gets a chance at that path as well. None of the
    // targets in kDrawnAliases is itself an alias, so this ends after one step; a new row must not
    // lead back to its own start, or the calls would never end.
    if (rest == alias) return DrawPicture(ui, r, drawn, style);
  }
  for (const auto& [picture, letters] : kDrawnLetters) {
    if (rest == picture) return Shape(ui, r, letters, theme::kGold, 0, paint);
  }
  if (rest.starts_with("UI/HeroRoad/Difficulty_")) {
    // Difficulty d shows the grade numbered d + 1, as its card does.
    const std::string_view number = rest.substr(23);
    // "3" gives the grade whose value is 4. A number of more than one character has no grade here
    // and gets the gold fallback.
    const auto grade = number.size() == 1 ? std::optional(static_cast<ItemGrade>(number[0] - '0' + 1)) : std::nullopt;
    return GradedShape(ui, r, number, grade, 0, theme::kGold, paint);
  }
  if (rest.starts_with("UI/ItemGrade_")) {
    if (const auto grade = MemberNamed<ItemGrade>(rest.substr(13))) return GradeFrame(ui, r, *grade, paint);
  }
  if (rest.starts_with("UI/BuffLogo/")) return BuffLogo(ui, r, last, paint);
  if (rest.starts_with("Skills/") && SkillPicture(ui, r, last, paint)) return;
  if (parts.size() == 3 && parts[0] == "Items" && ClassGlyph(ui, r, parts[1], paint)) return;
  // parts[0] can be read because a last part that starts with "Icon_" means the list is not empty.
  // "Items/Icon_Gem" hands "Gem" to Material, while a medal directly under "Icon/" fails this test
  // and reaches its own below.
  if (last.starts_with("Icon_") && (parts[0] == "Items" || rest.starts_with("Icon/Material/")) &&
      Material(ui, r, last.substr(5), paint)) {
    return;
  }
  // The slash after "Jewel" keeps "Icon/JewelTable/" out, and four parts are required because
  // parts[3] holds the grade.
  if (rest.starts_with("Icon/Jewel/") && parts.size() >= 4) {
    // "Icon/Jewel/Health/S_3" gives the grade "S" and the letters "H3". Without an underscore the
    // whole part is the grade and nothing is added to the initials.
    const std::size_t star = parts[3].find('_');
    const std::string_view grade = parts[3].substr(0, star);
    std::string letters = Initials(parts[2]);
    if (star != std::string_view::npos) letters += std::string(parts[3].substr(star + 1));
    return GradedShape(ui, r, letters, MemberNamed<ItemGrade>(grade), 6, Rgb(80, 220, 200), paint);
  }
  if (rest.starts_with("Icon/JewelTable/")) return GradedShape(ui, r, "T", GradeInPath(last), 4, theme::kCyan, paint);
  if (rest.starts_with("Items/Relics/")) return Relic(ui, r, last, paint);
  if (rest.starts_with("Items/Runes/")) return GradedShape(ui, r, "R", GradeInPath(last), 0, Rgb(120, 170, 255), paint);
  if (rest.starts_with("Items/Badge/")) {
    // The attribute is the text before the first underscore, or the whole name without one:
    // "Health_S" is lettered "HP".
    return GradedShape(ui, r, LettersOf(last.substr(0, last.find('_'))), GradeInPath(last), 5, theme::kGold, paint);
  }
  // Looks at the last part alone, so a title is found in any folder whose path got past the tests
  // above.
  if (last.starts_with("Title_")) return GradedShape(ui, r, last.substr(6), GradeInPath(last), 0, theme::kGold, paint);
  if (rest.starts_with("UI/EliteLevel/")) return EliteCrest(ui, r, last, paint);
  if (last.starts_with("Icon_ImageIcon_Medal_")) {
    const std::string_view metal = last.substr(21);
    // Any metal other than Gold and Silver takes the third colour. The letters are the first two
    // characters, such as "Go".
    const Color color = metal == "Gold" ? theme::kGold : metal == "Silver" ? Rgb(200, 205, 215) : Rgb(205, 127, 50);
    return Shape(ui, r, metal.substr(0, 2), color, 0, paint);
  }
  if (last.starts_with("Btn_MainButton_")) {
    ui.Fill(r, paint(last.ends_with("Red") ? theme::kRed : theme::kGreen), 10);
    return;
  }
  if (last.starts_with("Frame_")) {
    ui.Fill(r, paint(Rgb(46, 50, 68)), 8);
    ui.Frame(r, paint(theme::kPanelFrame), 2, 8);
    return;
  }
  if (last == "Common_Mine") return Marker(ui, r, paint);
  if (last == "Block") {
    ui.Fill(r, paint(Rgb(30, 30, 36)), 4);
    return;
  }
  if (last == "HeroRoad_Boss") return Shape(ui, r, "Boss", theme::kRed, 0, paint);
  if (last == "HeroRoad_TreasureBox") return Chest(ui, r, paint);
  if (last == "HeroRoad_Y" || last == "HeroRoad_N") {
    ui.Fill(r.Inset(2), paint(last == "HeroRoad_Y" ? Rgb(70, 150, 90) : Rgb(70, 72, 84)), 6);
    return;
  }
  // Also the end for paths whose prefix matched but whose helper returned false, such as a
  // "Skills/" name that SkillPicture does not know.
  Unknown(ui, r, rest, paint);
}

}  // namespace ui
