// Equipment and the hero team's attributes.
#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "player/BaseDataManager.h"
#include "player/ItemManager.h"
#include "player/PlayerManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemType;
using Vandrel::QM::Core::MaterialItemType;

// One line per growth system; a system not built yet adds nothing.
GrowthContributions PlayerManager::CollectGrowthContributions() const {
  GrowthContributions growth;
  // Null only while the records before them are still loading.
  if (jewelManager) growth.jewel = jewelManager->attributes;       // jewels: JewelManager.attributes
  if (badgeManager) growth.badge = badgeManager->AllAttributes();  // badges: BadgeManager.AllAttributes
  if (runeManager) growth.rune = RuneAttribute();                  // runes: the equipped rune's FinalAttributes
  return growth;
}

// Uses find because operator[] would insert a null entry for an empty slot. The returned pointer
// shares ownership, so the item stays alive for the caller even after EquipItem replaces it.
std::shared_ptr<Item> PlayerManager::GetPartItem(ItemType it) const {
  const auto slot = itemManager->equipedItems.find(it);
  return slot == itemManager->equipedItems.end() ? nullptr : slot->second;
}

void PlayerManager::EquipItem(std::shared_ptr<Item> newItem) {
  // A null item leaves the slot, attributes and events untouched, so passing null does not empty a
  // slot.
  if (!newItem) return;
  // Read before the move below, which leaves newItem null; the broadcast still needs the slot.
  const ItemType slot = newItem->ItType();
  // Replaces whatever was in the slot. A caller that wants the old item must fetch it with
  // GetPartItem first.
  itemManager->equipedItems[slot] = std::move(newItem);
  // Runs before the equip event, so eGameEvent_AttributeChange is sent first and the attributes
  // already include the new item.
  RefreshAttributes();
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipNewItem, slot);
}

// Pays out experience and coins only; the item is not taken out of equipedItems here.
void PlayerManager::SellItem(const Item& item) {
  Engine::Presentation().PlayEffect(SellCoinEffect);
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::SellHero);
  baseDataManager->AddExp(item.expGain());
  baseDataManager->AddMaterialItem(MaterialItemType::Coin, item.coinGain());
}

void PlayerManager::RefreshAttributes() {
  // Rebuilt from the equipment and all growth systems, not adjusted by a difference, and stored
  // before the event so that listeners can read the new values.
  playerAttributes = itemManager->GetRecalculatedAttributes(CollectGrowthContributions());
  EventCenter::Broadcast(EGameEvent::eGameEvent_AttributeChange);
}

const EquipmentMap& PlayerManager::EquipedItems() const { return itemManager->equipedItems; }
