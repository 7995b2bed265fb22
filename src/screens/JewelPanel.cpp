/*
 * Turns the player's jewel data into the fields of the jewel screen, and clicks and drags into
 * calls on PlayerManager. An action such as equipping or merging asks the player object first and
 * then rebuilds the affected parts from its data, so the board, stacks and table lists are only
 * copies. A marker (type, grade, stars) names a stack and an inventory id names one jewel;
 * FirstJewel leads from the former to the latter. Board pictures can point into boardPlaces, so
 * ShowEquippedTable rebuilds both together. While the window is open, an event refreshes the
 * contribution rows.
 */
#include "screens/JewelPanel.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/Refusal.h"
#include "core/RewardItem.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/GradeName.h"
#include "screens/ItemVsItem.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::JewelItem;
using Vandrel::QM::Core::JewelMarker;
using Vandrel::QM::Core::JewelTableItem;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;

namespace {

PlayerManager& ThePlayer() { return *PlayerManager::Instance(); }

std::string IconPath(const JewelMarker& marker) {
  return GameUtil::GetJewelIconResourcesPath(std::get<0>(marker), std::get<1>(marker), std::get<2>(marker));
}

// The first owned jewel of that marker that is equipped (or not).
std::shared_ptr<JewelItem> FirstJewel(const JewelMarker& marker, bool equipped) {
  for (const auto& jewel : ThePlayer().Jewels()) {
    if (jewel->Marker() == marker && jewel->IsEquipped() == equipped) return jewel;
  }
  return nullptr;
}

// What a merge of two jewels of that marker makes: the next grade, or one more star at UR.
JewelMarker MergedMarker(const JewelMarker& marker) {
  // Below UR the grade number goes up by one and the stars restart at 0. At UR the grade stays and
  // one star becomes two. The step relies on ItemGrade values that follow each other without gaps.
  const auto [type, grade, stars] = marker;
  if (grade == ItemGrade::UR) return {type, grade, stars + 1};
  return {type, static_cast<ItemGrade>(static_cast<std::int32_t>(grade) + 1), 0};
}

// Stacks from the highest grade down, then from the highest type number
// down, then the most stars first.
bool ShownBefore(const JewelIconSlot* a, const JewelIconSlot* b) {
  const auto key = [](const JewelIconSlot* slot) {
    const auto [type, grade, stars] = slot->marker;
    return std::make_tuple(static_cast<std::int32_t>(grade), static_cast<std::int32_t>(type), stars);
  };
  // Tuples compare from left to right, so stars matter only between stacks of the same grade and
  // type. The comparison must stay strict, because std::sort does not allow two equal keys to come
  // before each other.
  return key(a) > key(b);
}

RewardItem JewelReward(ItemGrade grade, std::string iconPath) {
  RewardItem reward(MaterialItemType::Jewel, 1);
  reward.isSpecial = true;
  reward.specialItemGrade = grade;
  reward.specialIconPath = std::move(iconPath);
  return reward;
}

void ShowRewards(std::vector<RewardItem> rewards) {
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowRewardList, std::move(rewards), std::string());
}

void ShowReward(ItemGrade grade, std::string iconPath) { ShowRewards({JewelReward(grade, std::move(iconPath))}); }

void ShowTip(const std::string& text) { Engine::Presentation().ShowTip(text); }

bool OwnsTable(const std::string& tableName) {
  const auto& owned = ThePlayer().jewelTables();
  return std::find(owned.begin(), owned.end(), tableName) != owned.end();
}

std::vector<AttributeUIItem> AttributeRows(const Vandrel::QM::Core::AttributeMap& attributes) {
  std::vector<AttributeUIItem> rows(attributes.size());
  std::size_t i = 0;
  for (const auto& [type, value] : attributes) rows[i++].SetAttribute(type, value, ValueShowType::Normal);
  return rows;
}

}  // namespace

JewelPanel::JewelPanel() : jewelKeys(MaterialItemType::JewelKey), gems(MaterialItemType::Gem) {
  // The label set gets the address of each text member and writes to it again when the language
  // changes, so the panel must stay where it was built; copying is deleted.
  labels_.Add(TextKey::Common_Jewel, &titleText);
  labels_.Add(TextKey::UI_JewelMosaic, &mosaicText);
  labels_.Add(TextKey::UI_JewelExtract, &extractText);
  labels_.Add(TextKey::UI_JewelSynthesis, &synthesisText);
  labels_.Add(TextKey::UI_JewelBuyTables, &buyTablesText);
  labels_.Add(TextKey::UI_JewelChangeTables, &changeTablesText);
  labels_.Add(TextKey::UI_JewelAutoEquip, &autoEquipText);
  labels_.Add(TextKey::UI_All, &allText);
  labels_.Add(TextKey::AttributeName_Health, &healthText);
  labels_.Add(TextKey::AttributeName_Attack, &attackText);
  labels_.Add(TextKey::AttributeName_Defense, &defenseText);
  labels_.Add(TextKey::UI_JewelBonus, &contributionText);
  labels_.Add(TextKey::UI_JewelChestD, &chestDText);
  labels_.Add(TextKey::UI_JewelChestB, &chestBText);
  labels_.Add(TextKey::UI_Open, &openText);
  labels_.Add(TextKey::UI_OpenTen, &openManyText);
  labels_.Add(TextKey::UI_Merge, &mergeText);
  labels_.Add(TextKey::UI_JewelSynthesisHint, &synthesisHintText);
  labels_.Add(TextKey::UI_JewelSlots, &slotsText);
  labels_.Add(TextKey::UI_Owned, &ownedText);
  labels_.Add(TextKey::UI_Equipped, &equippedText);

  inventoryPlace.tag = InventoryTag;
  inventoryPlace.width = InventoryWidth;
  inventoryPlace.height = InventoryHeight;
  // A snap place is given by its centre in world units: x is (20 + 250) / PixelsPerUnit and y is
  // (622 + 163) / PixelsPerUnit.
  inventoryPlace.x = (InventoryLeft + InventoryWidth / 2) / DraggableObject::PixelsPerUnit;
  inventoryPlace.y = (InventoryTop + InventoryHeight / 2) / DraggableObject::PixelsPerUnit;

  // Buy entries are made once and later only get new flags, while RefreshTableLists builds the
  // entries of changeTables anew each time.
  for (const std::string& name : ThePlayer().allJewelTables()) {
    auto entry = std::make_unique<JewelTableIconSlot>(name);
    entry->onClick = [this](const std::string& table) { OnTableClick(table); };
    buyTables.push_back(std::move(entry));
  }
}

JewelPanel::~JewelPanel() {
  // The event centre was given this panel's address, so the listener must not outlive the panel.
  // OnCloseWindow may have removed it already, hence the IfPresent form.
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_JewelAttributeChange, this,
                                       &JewelPanel::RefreshContribution);
}

void JewelPanel::OnOpenWindow() {
  // Keeps a second open without a close in between from registering the handler twice.
  if (!listening_) {
    EventCenter::AddListener(EGameEvent::eGameEvent_JewelAttributeChange, this, &JewelPanel::RefreshContribution);
    listening_ = true;
  }
  ChangeSubPanel(JewelSubPanelType::Mosaic);
  ShowEquippedTable();
  // No event reached the panel while it was closed, so the rows are built once directly.
  RefreshContribution();
}

void JewelPanel::OnCloseWindow() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_JewelAttributeChange, this,
                                       &JewelPanel::RefreshContribution);
  listening_ = false;
}

void JewelPanel::ChangeSubPanel(JewelSubPanelType type) {
  currentType = type;
  // Both pop-ups belong to the activity being left, so they close on each change.
  jewelDetail.isShown = false;
  tableDetail.isShown = false;
  switch (type) {
    case JewelSubPanelType::Mosaic:
    case JewelSubPanelType::Extract: RefreshInventory(); break;
    case JewelSubPanelType::Synthesis:
      synthesisBtnEnabled = false;
      RefreshInventory();
      ClearSynthesisPictures();
      break;
    case JewelSubPanelType::BuyJewelTables:
    case JewelSubPanelType::ChangeJewelTables: RefreshTableLists(); break;
  }
}

// ---- Contribution and board

void JewelPanel::RefreshContribution() { contributionRows = AttributeRows(ThePlayer().JewelAttrs()); }

// The tag ties jewels to the places that take them: GenerateBoard puts it on places and
// ShowEquippedTable searches for it, so both must get it from here.
std::string JewelPanel::SnapTag(AttributeType type) { return "Jewel" + EnumText(type); }

std::vector<SnapLocation> JewelPanel::GenerateBoard(const JewelTableItem& table) {
  std::vector<SnapLocation> places;
  const float rowLeft = BoardLeft + BoardLabelWidth;
  const float rowWidth = BoardWidth - BoardLabelWidth;
  for (std::size_t row = 0; row < BoardTypes.size(); ++row) {
    const std::int32_t count = table.SlotCount(BoardTypes[row]);
    // Centres the row in the 430 pixels right of the label. Three slots take 204 pixels, so the
    // first centre is 90 + 113 + 34 = 237 and the next are 305 and 373. Six slots still fit, with
    // 408 pixels.
    const float firstX = rowLeft + (rowWidth - BoardSlotStep * static_cast<float>(count)) / 2 + BoardSlotStep / 2;
    const float centreY = BoardTop + BoardRowHeight * (static_cast<float>(row) + 0.5f);
    for (std::int32_t i = 0; i < count; ++i) {
      SnapLocation place;
      place.tag = SnapTag(BoardTypes[row]);
      place.width = BoardSlotStep;
      place.height = BoardRowHeight;
      // Numbers run on across the rows: after a first row of 3 slots, the second row starts at
      // index 3.
      place.index = static_cast<int>(places.size());
      place.x = (firstX + BoardSlotStep * static_cast<float>(i)) / DraggableObject::PixelsPerUnit;
      place.y = centreY / DraggableObject::PixelsPerUnit;
      places.push_back(std::move(place));
    }
  }
  return places;
}

void JewelPanel::ShowEquippedTable() {
  // Forget the dragged picture before the pictures are destroyed, or dragging_ would be left
  // dangling. The pictures in turn go before boardPlaces is replaced, because their lastSnap can
  // point into it.
  dragging_ = nullptr;
  boardPictures.clear();
  const JewelTableItem& table = ThePlayer().jewelTable();
  tableNameText = GradeNameText(LanguageSetting::GetString(table.NameKey()), table.Grade);
  tableGrade = table.Grade;
  tableIconPath = JewelTableIconSlot::IconPath(table.jewelTableType);
  gradeText = EnumText(table.Grade);
  gradeTitlePath = "Textures/UI/Other/Title_" + gradeText;
  boardPlaces = GenerateBoard(table);
  for (const auto& jewel : ThePlayer().EquipJewels()) {
    const std::string tag = SnapTag(jewel->JewelType);
    // Takes the first free place of the jewel's type in board order. With three places and two
    // taken, the third is used; when none is free, the jewel gets no picture.
    const auto place = std::find_if(boardPlaces.begin(), boardPlaces.end(),
                                    [&](const SnapLocation& p) { return p.canSnap && p.tag == tag; });
    if (place == boardPlaces.end()) continue;
    place->canSnap = false;
    auto picture = std::make_unique<DraggableJewelIcon>();
    picture->marker = jewel->Marker();
    picture->jewelId = jewel->InventoryId;
    picture->iconPath = IconPath(picture->marker);
    picture->Tags = {InventoryTag, tag};
    DraggableJewelIcon* self = picture.get();
    // self stays valid after the move into boardPictures, since moving a unique_ptr does not move
    // the object it owns.
    picture->releaseAction = [this, self](SnapLocation* target) { OnPictureRelease(*self, target); };
    picture->MoveTo(*place);
    boardPictures.push_back(std::move(picture));
  }
}

std::vector<SnapLocation*> JewelPanel::SnapLocations() {
  std::vector<SnapLocation*> places;
  for (SnapLocation& place : boardPlaces) places.push_back(&place);
  places.push_back(&inventoryPlace);
  return places;
}

void JewelPanel::OnPictureClick(std::size_t index) {
  if (index < boardPictures.size()) ShowJewelDetail(boardPictures[index]->jewelId);
}

bool JewelPanel::OnPicturePointerDown(std::size_t index) {
  if (index >= boardPictures.size() || !boardPictures[index]->OnPointerDown(SnapLocations())) return false;
  dragging_ = boardPictures[index].get();
  return true;
}

void JewelPanel::OnPointerDrag(float worldX, float worldY) {
  if (dragging_) dragging_->OnDrag(worldX, worldY);
}

void JewelPanel::OnPointerUp() {
  // dragging_ is emptied before the release runs, because a release over the inventory rebuilds
  // the board and destroys this picture.
  if (DraggableJewelIcon* picture = std::exchange(dragging_, nullptr)) picture->OnPointerUp();
}

void JewelPanel::OnPictureRelease(DraggableJewelIcon& picture, SnapLocation* place) {
  if (place && place->tag == InventoryTag) {
    if (const auto jewel = FirstJewel(picture.marker, true)) {
      LogRefusal(ThePlayer().DisattachJewel(jewel->InventoryId), "jewel removal");
    }
    RefreshInventory();
    ShowEquippedTable();  // destroys the picture
    // The reference to the picture is dead by now, so nothing below may run.
    return;
  }
  // A move to another free place changes only the display: the player object is not told, and the
  // next ShowEquippedTable fills the places from the first one again. The old place is freed, or
  // no other picture could be put there.
  if (place && place->canSnap) {
    if (picture.lastSnap) picture.lastSnap->canSnap = true;
    place->canSnap = false;
    picture.MoveTo(*place);
    return;
  }
  picture.ReturnToSnap();
}

// ---- Inventory

JewelIconSlot* JewelPanel::FindSlot(const JewelMarker& marker) const {
  // Gives null for a marker that never had a slot. A slot that is found may be hidden, since slots
  // are kept after their stack runs empty.
  const auto found =
      std::find_if(slots_.begin(), slots_.end(), [&](const auto& slot) { return slot->marker == marker; });
  return found == slots_.end() ? nullptr : found->get();
}

void JewelPanel::RefreshInventory() {
  // Hide every slot first: a marker with no unequipped jewel left is missing from counts, so the
  // loop below would not reach its slot.
  for (const auto& slot : slots_) slot->isShown = false;
  std::map<JewelMarker, std::int32_t> counts;
  for (const auto& jewel : ThePlayer().Jewels()) {
    if (!jewel->IsEquipped()) ++counts[jewel->Marker()];
  }
  shownSlots.clear();
  for (const auto& [marker, count] : counts) {
    JewelIconSlot* slot = FindSlot(marker);
    if (!slot) {
      // Each slot has its own allocation, so the raw pointers in shownSlots stay good when slots_
      // grows.
      slots_.push_back(std::make_unique<JewelIconSlot>(marker));
      slot = slots_.back().get();
      slot->onClick = [this](const JewelMarker& clicked) { OnJewelSlotClick(clicked); };
    }
    slot->SetNumber(count);
    slot->isShown = filter == AllTypes || static_cast<std::int32_t>(std::get<0>(marker)) == filter;
    if (slot->isShown) shownSlots.push_back(slot);
  }
  std::sort(shownSlots.begin(), shownSlots.end(), ShownBefore);
  // The pictures on the input places are still out of their stack.
  if (synthesisSelection && inputPictureCount > 0) {
    // Must follow SetNumber, which resets the shown count. With 5 jewels and 2 pictures out, the
    // stack shows 3 while Number stays 5.
    if (JewelIconSlot* selected = FindSlot(*synthesisSelection)) selected->TempModify(-inputPictureCount);
  }
}

void JewelPanel::SetFilter(std::int32_t typeNumber) {
  filter = typeNumber;
  RefreshInventory();
}

void JewelPanel::OnAutoEquipBtnClick() {
  ThePlayer().JewelAutoEquip();
  ShowEquippedTable();
  RefreshInventory();
}

void JewelPanel::OnJewelSlotClick(const JewelMarker& marker) {
  // In synthesis a click picks the stack; elsewhere it opens the detail of the first unequipped
  // jewel in it.
  if (currentType == JewelSubPanelType::Synthesis) {
    SelectSynthesisSlot(marker);
  } else if (const auto jewel = FirstJewel(marker, false)) {
    ShowJewelDetail(jewel->InventoryId);
  }
}

// ---- Chests

void JewelPanel::ShowObtainedJewel(const std::shared_ptr<JewelItem>& jewel) {
  if (!jewel) return;
  ShowReward(jewel->Grade, IconPath(jewel->Marker()));
  RefreshInventory();
}

void JewelPanel::OnJewelChestBtnClick() { ShowObtainedJewel(ThePlayer().OpenJewelChest()); }

void JewelPanel::OnJewelChestManyBtnClick() {
  std::vector<RewardItem> rewards;
  // The first open tells of a missing key; the others stop when the keys run out.
  for (int i = 0; i < OpenManyCount && (i == 0 || ThePlayer().JewelKeyNumber() > 0); ++i) {
    const auto jewel = ThePlayer().OpenJewelChest();
    // A failed open ends the run, but the jewels already won are still shown below in one list.
    if (!jewel) break;
    rewards.push_back(JewelReward(jewel->Grade, IconPath(jewel->Marker())));
  }
  if (rewards.empty()) return;
  ShowRewards(std::move(rewards));
  RefreshInventory();
}
void JewelPanel::OnJewelChestGemBtnClick() { ShowObtainedJewel(ThePlayer().OpenJewelChestGem()); }
void JewelPanel::OnBrankJewelChestGemBtnClick() { ShowObtainedJewel(ThePlayer().OpenBrankJewelChestGem()); }

// ---- Synthesis

void JewelPanel::ClearSynthesisPictures() {
  synthesisSelection.reset();
  inputPictureCount = 0;
  inputIconPath.clear();
  resultShown = false;
  resultIconPath.clear();
}

void JewelPanel::SelectSynthesisSlot(const JewelMarker& marker) {
  // Another click on the stack already on the input places changes nothing. An empty selection
  // never equals a marker, so a first click passes.
  if (synthesisSelection == marker && inputPictureCount > 0) return;
  // Stacks at MaxStar or above are turned away before anything is cleared, so an earlier selection
  // stays in place.
  if (std::get<2>(marker) > JewelItem::MaxStar - 1) {
    ShowTip(LanguageSetting::GetString(TextKey::Jewel_FullStar));
    return;
  }
  ClearSynthesisPictures();
  synthesisSelection = marker;
  // inputPictureCount is 0 here, so this refresh gives the former stack its full count back before
  // the new one is reduced.
  RefreshInventory();
  JewelIconSlot* slot = FindSlot(marker);
  if (!slot) return;
  const std::int32_t count = slot->Number;
  // At most two pictures go in. A stack of 5 then shows 3 and enables the button; a stack of 1
  // shows 0 and leaves it disabled, though the result preview appears in both cases.
  inputPictureCount = std::min(count, 2);
  slot->TempModify(-inputPictureCount);
  inputIconPath = slot->iconPath;
  synthesisBtnEnabled = inputPictureCount == 2;
  resultShown = true;
  resultIconPath = IconPath(MergedMarker(marker));
}

void JewelPanel::OnSynthesisBtnClick() {
  if (!synthesisSelection) return;
  // One jewel of the stack is enough to start the merge. If TryMergeJewel refuses, the selection
  // and its pictures stay as they are.
  const auto model = FirstJewel(*synthesisSelection, false);
  if (!model || !ThePlayer().TryMergeJewel(model->InventoryId)) return;
  ShowReward(model->Grade, IconPath(model->Marker()));
  EventCenter::Broadcast(EGameEvent::eGameEvent_SynJewel);
  // Cleared before the refresh, which would otherwise take the two used pictures off the new count
  // as well.
  ClearSynthesisPictures();
  RefreshInventory();
  synthesisBtnEnabled = false;
}

// ---- Tables

void JewelPanel::RefreshTableLists() {
  const PlayerManager& player = ThePlayer();
  for (const auto& entry : buyTables) {
    const std::string& name = entry->table.jewelTableType;
    // A table above the player's level is hidden; an owned one stays listed, without the lock.
    entry->isShown = entry->table.UnlockLv <= player.PlayerLv();
    entry->isOwned = OwnsTable(name);
    entry->isLocked = !entry->isOwned;
    entry->isSelected = selectedTable == name;
  }
  changeTables.clear();
  for (const std::string& name : player.jewelTables()) {
    auto entry = std::make_unique<JewelTableIconSlot>(name);
    entry->isOwned = true;
    // Here the mark is on the equipped table, while the buy list marks the last one clicked.
    entry->isSelected = name == player.jewelTable().jewelTableType;
    entry->onClick = [this](const std::string& table) { OnTableClick(table); };
    changeTables.push_back(std::move(entry));
  }
}

void JewelPanel::OnTableClick(const std::string& tableName) {
  selectedTable = tableName;
  RefreshTableLists();
  ShowTableDetail(tableName);
}

void JewelPanel::ShowTableDetail(const std::string& tableName) {
  JewelTableItem table(tableName);
  if (!table.FillData()) return;
  const PlayerManager& player = ThePlayer();
  const bool isOwned = OwnsTable(tableName);
  JewelTableDetail& detail = tableDetail;
  // Reset every field, so that an owned table does not keep the cost of one shown before.
  detail = {};
  detail.isShown = true;
  detail.isBuy = !isOwned;
  detail.tableName = tableName;
  detail.nameText = GradeNameText(LanguageSetting::GetString(table.NameKey()), table.Grade);
  detail.grade = table.Grade;
  detail.gradeText = EnumText(table.Grade);
  detail.iconPath = JewelTableIconSlot::IconPath(tableName);
  detail.gradeTitlePath = "Textures/UI/Other/Title_" + detail.gradeText;
  detail.multiplierRows.resize(BoardTypes.size());
  for (std::size_t i = 0; i < BoardTypes.size(); ++i) {
    detail.slotCounts[i] = table.SlotCount(BoardTypes[i]);
    detail.multiplierRows[i].SetAttribute(BoardTypes[i], table.Multiplier(BoardTypes[i]), ValueShowType::Times);
  }
  detail.extraRows = AttributeRows(table.extraAttributes);
  if (detail.isBuy) {
    detail.buttonText = LanguageSetting::GetString(TextKey::Jewel_Unlock);
    detail.buttonShown = true;
    detail.buttonEnabled = true;
    detail.costText = std::to_string(table.UnlockCost);
    detail.costIconPath = "Textures/Items/Icon_Gem";
  } else {
    detail.buttonText = LanguageSetting::GetString(TextKey::Relic_Equip);
    detail.buttonShown = true;
    detail.buttonEnabled = player.jewelTable().jewelTableType != tableName;
  }
}

void JewelPanel::OnTableDetailBtnClick() {
  if (!tableDetail.isShown) return;
  // A copy is needed: BuyTable and EquipTable can reach ShowTableDetail, which resets tableDetail
  // and would empty a string held by reference.
  const std::string name = tableDetail.tableName;
  if (tableDetail.isBuy) {
    BuyTable(name);
  } else {
    EquipTable(name);
  }
}

void JewelPanel::OnBuyBtnClick() {
  if (selectedTable) BuyTable(*selectedTable);
}

void JewelPanel::BuyTable(const std::string& tableName) {
  PlayerManager& player = ThePlayer();
  JewelTableItem table(tableName);
  if (!table.FillData() || OwnsTable(tableName)) return;
  // Level comes before gems, so a player short of both gets only the level tip. Reaching the limit
  // is enough: a table for level 20 passes at 20 and is refused at 19.
  if (player.PlayerLv() < table.UnlockLv) {
    ShowTip(FormatText(LanguageSetting::GetString(TextKey::Common_RequireLevel), {table.UnlockLv}));
    return;
  }
  if (player.GemNumber() < table.UnlockCost) {
    ShowTip(LanguageSetting::NotEnoughText(TextKey::Common_Gem));
    return;
  }
  // The facade takes the gems itself.
  if (!player.UnlockJewelTable(tableName)) return;
  ShowReward(table.Grade, JewelTableIconSlot::IconPath(tableName));
  RefreshTableLists();
  if (tableDetail.isShown && tableDetail.tableName == tableName) ShowTableDetail(tableName);
}

void JewelPanel::EquipTable(const std::string& tableName) {
  if (!ThePlayer().EquipJewelTable(tableName)) return;
  RefreshTableLists();
  ShowEquippedTable();
  RefreshInventory();
  // Comes after the equip, so that the button is worked out against the new table and turns off.
  ShowTableDetail(tableName);
}

// ---- Jewel detail

void JewelPanel::ShowJewelDetail(std::int32_t jewelId) {
  const auto& jewels = ThePlayer().Jewels();
  const auto found =
      std::find_if(jewels.begin(), jewels.end(), [&](const auto& j) { return j->InventoryId == jewelId; });
  if (found == jewels.end()) return;
  const JewelItem& jewel = **found;
  JewelDetail& detail = jewelDetail;
  detail = {};
  detail.isShown = true;
  detail.jewelId = jewelId;
  detail.nameText = GradeNameText(LanguageSetting::GetString(jewel.NameKey()), jewel.Grade);
  detail.grade = jewel.Grade;
  detail.gradeText = EnumText(jewel.Grade);
  detail.iconPath = IconPath(jewel.Marker());
  detail.gradeFramePath = ItemVsItem::GradeFramePath(jewel.Grade);
  detail.starText = FormatText(LanguageSetting::GetString(TextKey::UI_Stars), {jewel.ExtraStar, JewelItem::MaxStar});
  detail.valueRow.SetAttribute(jewel.JewelType, jewel.AttributeValue, ValueShowType::Normal);
  detail.extraRows = AttributeRows(jewel.ExtraAttributes);
  detail.isEquipped = jewel.IsEquipped();
  detail.buttonText = LanguageSetting::GetString(detail.isEquipped ? TextKey::Relic_Unload : TextKey::Relic_Equip);
  const auto& equipped = ThePlayer().EquipJewels();
  const auto sameType =
      std::count_if(equipped.begin(), equipped.end(), [&](const auto& j) { return j->JewelType == jewel.JewelType; });
  // An equipped jewel can always be taken off; another needs a free slot of its type. With 3
  // slots, 2 equipped jewels of that type leave the button on and 3 turn it off.
  detail.buttonEnabled = detail.isEquipped || sameType < ThePlayer().jewelTable().SlotCount(jewel.JewelType);
}

void JewelPanel::OnJewelDetailBtnClick() {
  if (!jewelDetail.isShown || !jewelDetail.buttonEnabled) return;
  PlayerManager& player = ThePlayer();
  if (jewelDetail.isEquipped) {
    LogRefusal(player.DisattachJewel(jewelDetail.jewelId), "jewel removal");
  } else {
    LogRefusal(player.EquipJewel(jewelDetail.jewelId), "jewel equip");
  }
  // The detail closes whether or not the call was accepted, and the two rebuilds show the state
  // that results.
  jewelDetail.isShown = false;
  ShowEquippedTable();
  RefreshInventory();
}
