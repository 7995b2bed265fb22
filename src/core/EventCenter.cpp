/*
 * Keeps the table from event to listener list behind EventCenter's typed templates. Those
 * templates pass a signature, and the functions here compare its id with that of the stored list
 * before returning it, which is what makes the templates' static_cast to the concrete list valid.
 * Adding creates an entry when needed, and removing the last listener erases it. A broadcast holds
 * a shared pointer to its list, and changes made meanwhile go to a copy. The table has no lock, so
 * calls must stay on one thread.
 */
#include "core/EventCenter.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/GameLog.h"

namespace Vandrel::Game::Common {

namespace detail {

// std::string is handled first because its demangled name is the long basic_string form.
std::string ReadableTypeName(const std::type_info& type) {
  if (type == typeid(std::string)) return "std::string";
  int status = 0;
  // The demangler allocates the result, which is copied into name before being freed. On failure
  // it returns null, the raw name is used, and free accepts the null.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::string SignatureName(std::initializer_list<std::string> argumentNames) {
  if (argumentNames.size() == 0) return "Callback";
  std::string name = "Callback<";
  for (const auto& argument : argumentNames) {
    // Compares addresses, not text, so repeated types still get their comma: two ints give
    // "Callback<int, int>".
    if (&argument != argumentNames.begin()) name += ", ";
    name += argument;
  }
  return name + ">";
}

}  // namespace detail

namespace {

using detail::ListenerListBase;
using detail::Signature;
using EventTable = std::map<EGameEvent, std::shared_ptr<ListenerListBase>>;

// mPermanentMessages lists the events that Cleanup keeps; it may hold duplicates, which do no harm
// to a search.
struct Tables {
  EventTable mEventTable;
  std::vector<EGameEvent> mPermanentMessages;
};

// Never destroyed, so that objects of static lifetime may still remove their
// listeners while the program exits.
Tables& State() {
  static auto* const tables = new Tables;
  return *tables;
}

// A list that a running broadcast holds is copied before it changes: the
// broadcast goes on with the listeners it started with.
ListenerListBase& Writable(std::shared_ptr<ListenerListBase>& list) {
  // The table holds one reference and each running broadcast one more. The copy replaces the
  // table's pointer, so further changes during that broadcast edit the copy directly.
  if (list.use_count() > 1) list = list->Clone();
  return *list;
}

std::string RemoveMismatchText(EGameEvent eventType, const Signature& current, const Signature& given) {
  return fmt::format(
      "Attempting to remove listener with inconsistent signature for event type {}. Current listeners "
      "have type {} and listener being removed has type {}",
      EGameEventName(eventType), current.name, given.name);
}

// Removes the last listener with the key, and the entry once it has none.
bool EraseLast(EventTable::iterator entry, const ListenerKey& key) {
  // The last match goes first: with listeners A, B, A, removing A erases index 2. The index stays
  // valid in a copy because copying keeps the order.
  const auto index = entry->second->FindLast(key);
  if (!index) return false;
  Writable(entry->second).EraseAt(*index);
  // Reads the size through the entry again, since Writable may have replaced the list.
  if (entry->second->Size() == 0) State().mEventTable.erase(entry);
  return true;
}

}  // namespace

// The first listener fixes the event's signature until the entry is erased. A mismatch throws
// before anything changes.
ListenerListBase& EventCenter::ListForAdd(EGameEvent eventType, const Signature& signature, MakeList makeEmpty) {
  auto& table = State().mEventTable;
  auto entry = table.find(eventType);
  if (entry == table.end()) {
    // Created with the listener's signature, so the new entry never stays empty.
    entry = table.emplace(eventType, makeEmpty()).first;
  } else if (entry->second->GetSignature().id != signature.id) {
    throw ListenerException(
        fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current listeners "
                    "have type {} and listener being added has type {}",
                    EGameEventName(eventType), entry->second->GetSignature().name, signature.name));
  }
  return Writable(entry->second);
}

// Unlike RemoveIfPresent, throws for an unknown event or a different signature.
void EventCenter::Remove(EGameEvent eventType, const Signature& signature, const ListenerKey& key) {
  auto& table = State().mEventTable;
  const auto entry = table.find(eventType);
  if (entry == table.end()) {
    throw ListenerException(
        fmt::format("Attempting to remove listener for type \"{}\" but Messenger doesn't know about this event type.",
                    EGameEventName(eventType)));
  }
  if (entry->second->Size() == 0) {  // guards the table's invariant; entries are never left empty
    throw ListenerException(
        fmt::format("Attempting to remove listener with for event type \"{}\" but current listener is null.",
                    EGameEventName(eventType)));
  }
  if (entry->second->GetSignature().id != signature.id) {
    throw ListenerException(RemoveMismatchText(eventType, entry->second->GetSignature(), signature));
  }
  // The result is dropped because a key that is not found is not an error.
  EraseLast(entry, key);
}

// An exception leaving a noexcept function ends the program, so a mismatch is logged instead of
// thrown.
bool EventCenter::RemoveIfPresent(EGameEvent eventType, const Signature& signature, const ListenerKey& key) noexcept {
  auto& table = State().mEventTable;
  const auto entry = table.find(eventType);
  if (entry == table.end()) return false;
  if (entry->second->GetSignature().id != signature.id) {
    GameLog::LogError(RemoveMismatchText(eventType, entry->second->GetSignature(), signature));
    return false;
  }
  return EraseLast(entry, key);
}

std::shared_ptr<const ListenerListBase> EventCenter::ListForBroadcast(EGameEvent eventType,
                                                                      const Signature& signature) {
  const auto& table = State().mEventTable;
  const auto entry = table.find(eventType);
  if (entry == table.end()) return nullptr;
  if (entry->second->GetSignature().id != signature.id) {
    throw BroadcastException(
        fmt::format("Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.",
                    EGameEventName(eventType)));
  }
  // Returning the shared pointer by value adds the reference that makes Writable copy, and keeps
  // the list alive if its entry is erased.
  return entry->second;
}

// Checks no signature and ignores permanent marks; an event without an entry is left alone.
void EventCenter::RemoveAllListener(EGameEvent eventType) { State().mEventTable.erase(eventType); }

// Affects only Cleanup, and may be called before the event has listeners.
void EventCenter::MarkAsPermanent(EGameEvent eventType) { State().mPermanentMessages.push_back(eventType); }

// Erases each entry whose event is not marked. The marks themselves stay, so they also hold for
// later calls.
void EventCenter::Cleanup() {
  auto& state = State();
  std::erase_if(state.mEventTable, [&state](const auto& entry) {
    return std::find(state.mPermanentMessages.begin(), state.mPermanentMessages.end(), entry.first) ==
           state.mPermanentMessages.end();
  });
}

// CEvent is no event's payload in the table: its listeners are checked at run time.
void EventCenter::SendEvent(const CEvent& evt) { Broadcast(UncheckedEvent{evt.GetEventId()}, evt); }

// Rows come in order of event number, because the map is sorted by key.
void EventCenter::PrEGameEventEventTable() {
  GameLog::Log("\t\t\t=== MESSENGER PrEGameEventEventTable ===");
  for (const auto& [eventType, list] : State().mEventTable) {
    GameLog::Log(fmt::format("\t\t\t{}\t\t{} x{}", EGameEventName(eventType), list->GetSignature().name, list->Size()));
  }
  GameLog::Log("");
}

// Uses find so that asking does not create an entry; a listener added twice counts twice.
std::size_t EventCenter::ListenerCount(EGameEvent eventType) {
  const auto& table = State().mEventTable;
  const auto entry = table.find(eventType);
  return entry == table.end() ? 0 : entry->second->Size();
}

// Entries go with their last listener, so an empty table means no event has listeners.
bool EventCenter::IsEmpty() { return State().mEventTable.empty(); }

}  // namespace Vandrel::Game::Common
