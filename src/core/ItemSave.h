/*
 * Describes how an item is saved as JSON, pairing each key with a member and, for the two records,
 * with the form that writes and reads it. Special records are written like other shared ones but
 * rebuilt through FromJson.
 */
#pragma once
#include "core/AttributesSave.h"
#include "core/Item.h"
#include "core/SaveForm.h"

template <>
struct SaveForm<Vandrel::QM::Core::Item> {
  using T = Vandrel::QM::Core::Item;
  using Special = Vandrel::QM::Core::SpecialItemAttributes;
  // A special item is built through its constructor (SpecialItemAttributes::FromJson).
  struct AsSpecial {
    Json Write(const std::shared_ptr<Special>& value) const { return AsShared{}.Write(value); }
    void Read(const Json& json, std::shared_ptr<Special>& value) const {
      // Null leaves the pointer untouched, which is empty in a default-built Item.
      if (json.is_null()) return;
      value = std::make_shared<Special>(Special::FromJson(RequireObject(json, "a special item")));
    }
  };
  static constexpr const char* what = "an item";
  static constexpr auto fields = std::tuple{
      SaveField("nameKey", &T::nameKey),
      SaveField("idInType", &T::idInType),
      SaveField("heros", &T::heroAttributes, AsShared{.nullIsNone = false}),  // spelled as saved games hold it
      SaveField("specialItems", &T::specialAttributes, AsSpecial{}),
  };
};
