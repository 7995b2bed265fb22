#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/CEvent.h"
#include "core/Callback.h"
#include "core/EGameEvent.h"
#include "core/EventPayloads.h"

namespace Vandrel::Game::Common {

// Misuse of AddListener / RemoveListener.
class ListenerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A broadcast whose arguments do not match the event's listeners.
class BroadcastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

// The listeners of one event; all of one signature.
class ListenerListBase {
 public:
  virtual ~ListenerListBase() = default;
  virtual const Signature& GetSignature() const = 0;
  virtual std::size_t Size() const = 0;
  virtual std::optional<std::size_t> FindLast(const ListenerKey& key) const = 0;
  virtual void EraseAt(std::size_t index) = 0;
  virtual std::shared_ptr<ListenerListBase> Clone() const = 0;
};

template <class... Args>
class ListenerList final : public ListenerListBase {
 public:
  static std::shared_ptr<ListenerListBase> MakeEmpty() { return std::make_shared<ListenerList>(); }

  const Signature& GetSignature() const override { return SignatureOf<Args...>(); }
  std::size_t Size() const override { return listeners.size(); }
  std::optional<std::size_t> FindLast(const ListenerKey& key) const override {
    for (std::size_t i = listeners.size(); i-- > 0;) {
      if (listeners[i].Key() == key) return i;
    }
    return std::nullopt;
  }
  void EraseAt(std::size_t index) override { listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(index)); }
  std::shared_ptr<ListenerListBase> Clone() const override { return std::make_shared<ListenerList>(*this); }

  std::vector<Callback<Args...>> listeners;
};

template <class Listener>
struct EventOfListener;
template <class... Args>
struct EventOfListener<Callback<Args...>> {
  using type = EventOf<Args...>;
};

// The event id that a listener of owner->operation may be added to.
template <class Owner, class Operation>
using EventFor = typename EventOfListener<decltype(Callback(std::declval<Owner*>(), std::declval<Operation>()))>::type;

}  // namespace detail

// Process-wide typed publish-and-subscribe table. Main thread only.
//
// A broadcast calls the listeners registered when it starts, even one that an
// earlier listener removes meanwhile. So an owner must not be destroyed inside
// a broadcast of an event it listens to; an owner that can be (a mission
// dropped by its own completion) subscribes a lambda holding a weak_ptr to it.
class EventCenter {
 public:
  // The event ids are checked against the payload table at compile time.
  template <class... Args>
  static void AddListener(std::type_identity_t<EventOf<Args...>> eventType, Callback<Args...> listener) {
    auto& list = static_cast<detail::ListenerList<Args...>&>(
        ListForAdd(eventType, detail::SignatureOf<Args...>(), &detail::ListenerList<Args...>::MakeEmpty));
    list.listeners.push_back(std::move(listener));
  }
  // AddListener(EGameEvent::eGameEvent_OpenChest, this, &Mission::OnOpenChest)
  template <class Owner, class Operation>
  static void AddListener(detail::EventFor<Owner, Operation> eventType, Owner* owner, Operation operation) {
    AddListener(eventType, Callback(owner, operation));
  }

  // Removes the last listener equal to the given one; none equal is no error.
  template <class... Args>
  static void RemoveListener(std::type_identity_t<EventOf<Args...>> eventType, const Callback<Args...>& listener) {
    Remove(eventType, detail::SignatureOf<Args...>(), listener.Key());
  }
  template <class Owner, class Operation>
  static void RemoveListener(detail::EventFor<Owner, Operation> eventType, Owner* owner, Operation operation) {
    RemoveListener(eventType, Callback(owner, operation));
  }

  // For destructors and teardown, which may run after Cleanup dropped the
  // entry: never throws; a missing entry is ignored and a signature mismatch
  // only logged. Returns whether a listener was removed.
  template <class... Args>
  static bool RemoveListenerIfPresent(std::type_identity_t<EventOf<Args...>> eventType,
                                      const Callback<Args...>& listener) noexcept {
    return RemoveIfPresent(eventType, detail::SignatureOf<Args...>(), listener.Key());
  }
  template <class Owner, class Operation>
  static bool RemoveListenerIfPresent(detail::EventFor<Owner, Operation> eventType, Owner* owner,
                                      Operation operation) noexcept {
    return RemoveListenerIfPresent(eventType, Callback(owner, operation));
  }

  // The decayed argument types must be the event's payload: pass a
  // std::string, not a literal, to an event of std::string.
  template <class... Args>
  static void Broadcast(std::type_identity_t<EventOf<std::decay_t<Args>...>> eventType, Args&&... args) {
    using List = detail::ListenerList<std::decay_t<Args>...>;
    const auto snapshot = ListForBroadcast(eventType, detail::SignatureOf<std::decay_t<Args>...>());
    if (!snapshot) return;
    for (const auto& listener : static_cast<const List&>(*snapshot).listeners) listener(args...);
  }

  static void RemoveAllListener(EGameEvent eventType);
  static void MarkAsPermanent(EGameEvent eventType);
  static void Cleanup();
  // Broadcasts evt.eventId to listeners of Callback<CEvent>.
  static void SendEvent(const CEvent& evt);
  static void PrEGameEventEventTable();

  static std::size_t ListenerCount(EGameEvent eventType);
  static bool IsEmpty();

 private:
  using MakeList = std::shared_ptr<detail::ListenerListBase> (*)();

  static detail::ListenerListBase& ListForAdd(EGameEvent eventType, const detail::Signature& signature,
                                              MakeList makeEmpty);
  static void Remove(EGameEvent eventType, const detail::Signature& signature, const ListenerKey& key);
  static bool RemoveIfPresent(EGameEvent eventType, const detail::Signature& signature,
                              const ListenerKey& key) noexcept;
  static std::shared_ptr<const detail::ListenerListBase> ListForBroadcast(EGameEvent eventType,
                                                                          const detail::Signature& signature);
};

}  // namespace Vandrel::Game::Common
