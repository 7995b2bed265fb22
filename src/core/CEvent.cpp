#include "core/CEvent.h"

namespace Vandrel::Game::Common {

void CEvent::AddParam(const std::string& name, std::any value) { paramList.insert_or_assign(name, std::move(value)); }

const std::any* CEvent::GetParam(std::string_view name) const {
  const auto it = paramList.find(name);
  return it == paramList.end() ? nullptr : &it->second;
}

bool CEvent::HasParam(std::string_view name) const { return paramList.find(name) != paramList.end(); }

}  // namespace Vandrel::Game::Common
