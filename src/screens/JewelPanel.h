#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "growth/JewelManager.h"
#include "screens/AttributeUIItem.h"
#include "screens/DraggableObject.h"
#include "screens/JewelIconSlot.h"
#include "screens/JewelTableIconSlot.h"
#include "screens/LabelSet.h"
#include "screens/MaterialListener.h"
#include "screens/UIPanel.h"

enum class JewelSubPanelType : std::int32_t {
  Mosaic = 0,
  Extract = 1,
  Synthesis = 2,
  BuyJewelTables = 3,
  ChangeJewelTables = 4,
};

// The detail pop-up of one jewel, with its equip or unequip button.
struct JewelDetail {
  bool isShown = false;
  std::int32_t jewelId = 0;
  std::string nameText;
  Vandrel::QM::Core::ItemGrade grade{};
  std::string gradeText;
  std::string iconPath;
  std::string gradeFramePath;
  std::string starText;
  AttributeUIItem valueRow;
  std::vector<AttributeUIItem> extraRows;
  bool isEquipped = false;
  std::string buttonText;
  bool buttonEnabled = false;
};

// The detail of a table of the lists: an equip detail for an owned table,
// otherwise a buy detail.
struct JewelTableDetail {
  bool isShown = false;
  bool isBuy = false;
  std::string tableName;
  std::string nameText;
  Vandrel::QM::Core::ItemGrade grade{};
  std::string gradeText;
  std::string iconPath;
  std::string gradeTitlePath;
  std::array<std::int32_t, 3> slotCounts{};     // Health, Attack, Defense
  std::vector<AttributeUIItem> multiplierRows;  // Health, Attack, Defense
  std::vector<AttributeUIItem> extraRows;
  bool buttonShown = false;
  bool buttonEnabled = false;
  std::string buttonText;
  std::string costText;  // buy detail: the gems it costs
  std::string costIconPath;
};

// The jewel screen: the equipped table's board with its jewels, the jewel
// contribution, the inventory of unequipped jewels in stacks, and the five
// activities (setting jewels, chests, merging, buying and changing tables).
// The rules are the jewel manager's; the screen calls the facade.
class JewelPanel : public UIPanel {
 public:
  static constexpr const char* InventoryTag = "JewelInventory";
  static constexpr std::array<Vandrel::QM::Core::AttributeType, 3> BoardTypes{
      Vandrel::QM::Core::AttributeType::Health, Vandrel::QM::Core::AttributeType::Attack,
      Vandrel::QM::Core::AttributeType::Defense};
  static constexpr std::int32_t AllTypes = 0;  // the filter that shows every stack
  static constexpr int OpenManyCount = 10;

  // The generated board, in pixels of the 540 x 960 window: one row of slots
  // per jewel type, centred right of the type's label.
  static constexpr float BoardLeft = 20.0f;
  static constexpr float BoardTop = 176.0f;
  static constexpr float BoardWidth = 500.0f;
  static constexpr float BoardLabelWidth = 70.0f;
  static constexpr float BoardRowHeight = 94.0f;
  static constexpr float BoardSlotStep = 68.0f;
  static constexpr float BoardSlotSize = 60.0f;
  // The inventory area, which is also the snap place that takes jewels back.
  static constexpr float InventoryLeft = 20.0f;
  static constexpr float InventoryTop = 622.0f;
  static constexpr float InventoryWidth = 500.0f;
  static constexpr float InventoryHeight = 326.0f;

  JewelPanel();
  ~JewelPanel() override;
  JewelPanel(const JewelPanel&) = delete;
  JewelPanel& operator=(const JewelPanel&) = delete;

  // The board of a table: its snap places, numbered in order and all free,
  // each tagged "Jewel" + the type it takes.
  static std::vector<SnapLocation> GenerateBoard(const Vandrel::QM::Core::JewelTableItem& table);
  static std::string SnapTag(Vandrel::QM::Core::AttributeType type);

  void ChangeSubPanel(JewelSubPanelType type);

  void RefreshContribution();
  // Rebuilds the board of the equipped table and puts each equipped jewel's picture on it.
  void ShowEquippedTable();
  void RefreshInventory();
  void SetFilter(std::int32_t typeNumber);
  void OnAutoEquipBtnClick();

  // Chests.
  void OnJewelChestBtnClick();
  // Opens up to OpenManyCount key chests at once, as far as the keys go.
  void OnJewelChestManyBtnClick();
  void OnJewelChestGemBtnClick();
  void OnBrankJewelChestGemBtnClick();

  // Synthesis.
  void SelectSynthesisSlot(const Vandrel::QM::Core::JewelMarker& marker);
  void OnSynthesisBtnClick();

  // Tables.
  void OnTableClick(const std::string& tableName);
  void OnTableDetailBtnClick();
  void CloseTableDetail() { tableDetail.isShown = false; }
  // The screen's own buy button: buys the selected entry.
  void OnBuyBtnClick();

  // The jewel detail.
  void ShowJewelDetail(std::int32_t jewelId);
  void OnJewelDetailBtnClick();
  void CloseJewelDetail() { jewelDetail.isShown = false; }

  // The board's pictures: a tap opens the detail; the pointer drags them
  // (positions in world units, pixels / DraggableObject::PixelsPerUnit).
  void OnPictureClick(std::size_t index);
  [[nodiscard]] bool OnPicturePointerDown(std::size_t index);
  void OnPointerDrag(float worldX, float worldY);
  void OnPointerUp();
  bool IsDragging() const { return dragging_ != nullptr; }

  JewelIconSlot* FindSlot(const Vandrel::QM::Core::JewelMarker& marker) const;

  JewelSubPanelType currentType = JewelSubPanelType::Mosaic;
  std::vector<AttributeUIItem> contributionRows;

  // The equipped table.
  std::string tableNameText;
  Vandrel::QM::Core::ItemGrade tableGrade{};
  std::string tableIconPath;
  std::string gradeTitlePath;
  std::string gradeText;
  std::vector<SnapLocation> boardPlaces;  // rebuilt only together with boardPictures
  SnapLocation inventoryPlace;
  std::vector<std::unique_ptr<DraggableJewelIcon>> boardPictures;

  // The inventory.
  std::int32_t filter = AllTypes;
  std::vector<JewelIconSlot*> shownSlots;  // in display order

  // Synthesis.
  std::optional<Vandrel::QM::Core::JewelMarker> synthesisSelection;
  std::int32_t inputPictureCount = 0;  // pictures on the two input places
  std::string inputIconPath;
  bool resultShown = false;
  std::string resultIconPath;
  bool synthesisBtnEnabled = false;

  // Tables.
  std::vector<std::unique_ptr<JewelTableIconSlot>> buyTables;     // every table of the configuration
  std::vector<std::unique_ptr<JewelTableIconSlot>> changeTables;  // the owned ones
  std::optional<std::string> selectedTable;
  JewelTableDetail tableDetail;

  JewelDetail jewelDetail;
  MaterialListener jewelKeys;
  MaterialListener gems;

  // Static labels.
  std::string titleText, mosaicText, extractText, synthesisText, buyTablesText, changeTablesText, autoEquipText,
      allText, healthText, attackText, defenseText, contributionText, chestDText, chestBText, openText, openManyText,
      mergeText, synthesisHintText, slotsText, ownedText, equippedText;

 protected:
  void OnOpenWindow() override;
  void OnCloseWindow() override;

 private:
  void OnJewelSlotClick(const Vandrel::QM::Core::JewelMarker& marker);
  void OnPictureRelease(DraggableJewelIcon& picture, SnapLocation* place);
  void ShowObtainedJewel(const std::shared_ptr<Vandrel::QM::Core::JewelItem>& jewel);
  void ClearSynthesisPictures();
  void RefreshTableLists();
  void ShowTableDetail(const std::string& tableName);
  void BuyTable(const std::string& tableName);
  void EquipTable(const std::string& tableName);
  std::vector<SnapLocation*> SnapLocations();

  std::vector<std::unique_ptr<JewelIconSlot>> slots_;  // one per marker ever shown
  DraggableJewelIcon* dragging_ = nullptr;
  bool listening_ = false;
  LabelSet labels_;
};
