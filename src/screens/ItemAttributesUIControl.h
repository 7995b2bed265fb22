#pragma once
#include <string>
#include <vector>

#include "core/Item.h"
#include "screens/IntroduceButton.h"
#include "screens/ItemVsItem.h"

// The item detail pop-up (one instance): the item's card, its grade's name
// and title picture, and its two skills (the normal attack and the class
// skill), each with its hint button.
class ItemAttributesUIControl {
 public:
  struct SkillSlot {
    std::string nameText;  // the skill's localized name
    IntroduceButton hint;
  };

  // nullptr while there is none.
  static ItemAttributesUIControl* Instance();

  ItemAttributesUIControl();
  ~ItemAttributesUIControl();
  ItemAttributesUIControl(const ItemAttributesUIControl&) = delete;
  ItemAttributesUIControl& operator=(const ItemAttributesUIControl&) = delete;

  // Fills the pop-up with a hero item and shows it.
  void ShowItemInfo(const Vandrel::QM::Core::Item& item);
  // The close button and the background: close sound, hidden.
  void OnCloseBtnClick();

  bool shown = false;
  ItemVsItem card;
  std::string gradeNameText;
  std::string gradeTitlePath;
  std::vector<SkillSlot> skills;  // normal attack, class skill
};
