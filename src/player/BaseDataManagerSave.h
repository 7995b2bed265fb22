/*
 * Describes how the player's level and materials are stored, pairing each saved name with its
 * field and the range allowed for it.
 */
#pragma once
#include <limits>

#include "core/ConfigLoader.h"
#include "core/GameUtil.h"
#include "core/SaveForm.h"
#include "player/BaseDataManager.h"

template <>
struct SaveForm<BaseDataManager> {
  using T = BaseDataManager;
  using Count = InRange<std::int32_t>;
  /* Must stay above fields, whose initializer uses it. Zero as the lower bound matches
     SubMaterialItem, which never takes a counter below zero. */
  static constexpr Count Counted{0, std::numeric_limits<std::int32_t>::max()};
  static constexpr const char* what = "the player's level and materials";
  /* The strings are the names in the saved record, apart from the C++ members: ArenaEntry is
     stored with a capital although the member is arenaEntry. The level starts at 1, and arena
     entries share the cap that AddMaterialItem applies. */
  static constexpr auto fields = std::tuple{
      SaveField("playerLv", &T::playerLv, AsValue{}, Count{1, ConfigLoader::MaxPlayerLv}),
      SaveField("playerExp", &T::playerExp, AsValue{}, Counted),
      SaveField("coinNum", &T::coinNum, AsValue{}, Counted),
      SaveField("gemNum", &T::gemNum, AsValue{}, Counted),
      SaveField("chestNum", &T::chestNum, AsValue{}, Counted),
      SaveField("jewelChestNum", &T::jewelChestNum, AsValue{}, Counted),
      SaveField("boosterNum", &T::boosterNum, AsValue{}, Counted),
      SaveField("jewelKeyNum", &T::jewelKeyNum, AsValue{}, Counted),
      SaveField("ancientDebrisNum", &T::ancientDebrisNum, AsValue{}, Counted),
      SaveField("ancientEssenceNum", &T::ancientEssenceNum, AsValue{}, Counted),
      SaveField("heroProofBNum", &T::heroProofBNum, AsValue{}, Counted),
      SaveField("heroProofSNum", &T::heroProofSNum, AsValue{}, Counted),
      SaveField("heroProofSSRNum", &T::heroProofSSRNum, AsValue{}, Counted),
      SaveField("secretStoneANum", &T::secretStoneANum, AsValue{}, Counted),
      SaveField("secretStoneSSNum", &T::secretStoneSSNum, AsValue{}, Counted),
      SaveField("ArenaEntry", &T::arenaEntry, AsValue{}, Count{0, Vandrel::QM::Core::GameUtil::maxArenaEntry}),
  };
};
