#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"
#include "screens/ItemUILogic.h"

// Pictures the client shows where the screens name none of their own: the
// bottom bar, the feature tiles, the mode tiles and the hero road's difficulty cards.
namespace ClientPictures {

enum class Mode { Chapter, Elite, Guard, HeroRoad };

std::string FunctionTab(Vandrel::QM::Core::MainFunctionType type);
std::string Feature(ItemUILogic::Feature feature);
std::string ModeTile(Mode mode);
// difficulty: 1 to 6.
std::string HeroRoadDifficulty(int difficulty);

// Every path above.
std::vector<std::string> All();

}  // namespace ClientPictures
