/*
 * Converts one buff to and from JSON, which lets an offer still waiting for a choice be saved
 * inside the guard-mode record.
 */
#include "modes/GuardBuffInfo.h"

void to_json(Json& json, const GuardBuffInfo& info) {
  json = Json::object();
  json["ItemGradeType"] = info.ItemGradeType;
  json["AttributeType"] = info.AttributeType;
  json["AttributeNum"] = info.AttributeNum;
}

void from_json(const Json& json, GuardBuffInfo& info) {
  ReadMember(json, "ItemGradeType", info.ItemGradeType);
  ReadMember(json, "AttributeType", info.AttributeType);
  ReadMember(json, "AttributeNum", info.AttributeNum);
}
