#pragma once
#include <any>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "core/EGameEvent.h"

namespace Vandrel::Game::Common {

// An event carrying named parameters of any type, sent through
// EventCenter::SendEvent to listeners of signature Callback<CEvent>.
class CEvent {
 public:
  using ParamList = std::map<std::string, std::any, std::less<>>;

  CEvent() = default;
  explicit CEvent(EGameEvent id) : eventId(id) {}

  EGameEvent GetEventId() const { return eventId; }

  // Replaces a parameter of the same name.
  void AddParam(const std::string& name, std::any value);
  // nullptr when absent; std::any_cast<T>(GetParam(name)) gives a typed pointer.
  const std::any* GetParam(std::string_view name) const;
  bool HasParam(std::string_view name) const;
  std::size_t GetParamCount() const { return paramList.size(); }
  ParamList& GetParamList() { return paramList; }
  const ParamList& GetParamList() const { return paramList; }

  EGameEvent eventId = EGameEvent::None;
  ParamList paramList;
};

}  // namespace Vandrel::Game::Common
