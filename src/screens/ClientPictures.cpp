/*
 * Builds texture paths by joining a fixed folder with the name of an enum value or a number. All
 * runs the same builders over the values it covers, so its list cannot drift from the paths handed
 * out singly.
 */
#include "screens/ClientPictures.h"

#include "core/EnumNames.h"

namespace ClientPictures {
namespace {

// The last difficulty All lists; HeroRoadDifficulty itself does not check its argument against it.
constexpr int kDifficulties = 6;

// A value outside the enum falls through to the empty name, which leaves a path that ends at the
// folder.
const char* FeatureName(ItemUILogic::Feature feature) {
  switch (feature) {
    case ItemUILogic::Feature::Badge: return "Badge";
    case ItemUILogic::Feature::Relic: return "Relic";
    case ItemUILogic::Feature::Jewel: return "Jewel";
    case ItemUILogic::Feature::Rune: return "Rune";
  }
  return "";
}

const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::Chapter: return "Chapter";
    case Mode::Elite: return "Elite";
    case Mode::Guard: return "Guard";
    case Mode::HeroRoad: return "HeroRoad";
  }
  return "";
}

}  // namespace

std::string FunctionTab(Vandrel::QM::Core::MainFunctionType type) {
  return "Textures/UI/MainTab/" + Vandrel::QM::Core::EnumText(type);
}

// The std::string is needed because two plain character pointers cannot be joined with +.
std::string Feature(ItemUILogic::Feature feature) { return std::string("Textures/UI/Feature/") + FeatureName(feature); }

std::string ModeTile(Mode mode) { return std::string("Textures/UI/Mode/") + ModeName(mode); }

std::string HeroRoadDifficulty(int difficulty) {
  return "Textures/UI/HeroRoad/Difficulty_" + std::to_string(difficulty);
}

std::vector<std::string> All() {
  std::vector<std::string> paths;
  for (const auto& type : Vandrel::QM::Core::EnumMembers<Vandrel::QM::Core::MainFunctionType>()) {
    paths.push_back(FunctionTab(type.value));
  }
  // Features and modes are listed by hand, so a new one must be added here as well as to its name
  // switch. The tabs above come from the enum's own member table.
  for (const auto feature : {ItemUILogic::Feature::Badge, ItemUILogic::Feature::Relic, ItemUILogic::Feature::Jewel,
                             ItemUILogic::Feature::Rune}) {
    paths.push_back(Feature(feature));
  }
  for (const auto mode : {Mode::Chapter, Mode::Elite, Mode::Guard, Mode::HeroRoad}) {
    paths.push_back(ModeTile(mode));
  }
  for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) paths.push_back(HeroRoadDifficulty(difficulty));
  return paths;
}

}  // namespace ClientPictures
