/*
 * Converts a map cell to and from a JSON object whose two coordinates are named members.
 */
#include "modes/CellPos.h"

namespace Vandrel::QM::Core {

void to_json(Json& json, const CellPos& cell) {
  json = Json::object();
  json["x"] = cell.x;
  json["y"] = cell.y;
}

void from_json(const Json& json, CellPos& cell) {
  ReadMember(json, "x", cell.x);
  ReadMember(json, "y", cell.y);
}

}  // namespace Vandrel::QM::Core
