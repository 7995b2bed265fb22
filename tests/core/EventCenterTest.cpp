/*
 * Tests the process-wide event table, from adding and removing listeners to broadcasting, cleanup
 * and the check of argument types. Listeners append to one shared call log, and the tests compare
 * that log with the expected order after a broadcast. Checked events let the compiler reject wrong
 * argument types, so tests of the run-time errors use the unchecked constants. Since table, log
 * sink and call log outlive a single test, the fixture resets them around each one. The last two
 * tests need no listeners and check the payload table and the event names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "engine/GameLog.h"

using namespace Vandrel::Game::Common;

namespace {

// This event carries no arguments, while kTask below carries one int. Most signature tests rest on
// that difference.
constexpr auto kChest = EGameEvent::eGameEvent_OpenChest;
constexpr auto kTask = EGameEvent::eGameEvent_TaskFinish;
// The same events past the compile-time check, to reach the checks at run time.
constexpr UncheckedEvent kAnyChest{kChest};
constexpr UncheckedEvent kAnyTask{kTask};

// Lives at file level so that a free function, which has no owner object, can record its call as
// well.
std::vector<std::string> gCalls;

// Records the owner's name and the operation, so an entry such as b.A shows which object was
// called and through which method.
struct Listener {
  std::string name;
  void OnA() { gCalls.push_back(name + ".A"); }
  void OnB() { gCalls.push_back(name + ".B"); }
  void OnTask(int id) { gCalls.push_back(name + ".Task" + std::to_string(id)); }
  void OnConst() const { gCalls.push_back(name + ".Const"); }
};

// Adds nothing; it exists so that a base-class method can be registered through a derived pointer.
struct DerivedListener : Listener {};

void FreeListener() { gCalls.push_back("free"); }

// The bus is process-wide: every test starts and ends with an empty table.
class EventCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventCenter::Cleanup();
    gCalls.clear();
  }
  // The sinks installed by tests capture local vectors by reference, so a sink left in place would
  // write to destroyed objects at the next log message.
  void TearDown() override {
    EventCenter::Cleanup();
    GameLog::SetSink(nullptr);
    GameLog::SetEnabled(false);
  }

  // Clears the log first, so the result holds the calls of this broadcast alone and can be
  // compared whole.
  std::vector<std::string> BroadcastChest() {
    gCalls.clear();
    EventCenter::Broadcast(kChest);
    return gCalls;
  }

  // Turns a thrown error into its text so that one comparison covers both whether it was thrown
  // and what it says. If nothing is thrown, the fixed text makes the comparison fail readably.
  // Exceptions not derived from std::exception pass through.
  template <class Function>
  static std::string MessageOf(Function function) {
    try {
      function();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  }

  Listener a{"a"};
  Listener b{"b"};
};

using Calls = std::vector<std::string>;

TEST_F(EventCenterTest, BroadcastWithoutListenersDoesNothing) {
  EXPECT_NO_THROW(EventCenter::Broadcast(kChest));
  EXPECT_NO_THROW(EventCenter::Broadcast(kTask, 3));
  EXPECT_TRUE(EventCenter::IsEmpty());
}

// Adding the same pair twice registers it twice, and it is then called twice. Removal takes one
// registration, searching from the end: a, b, a becomes a, b. Taking the first match instead would
// leave b, a and change the call order.
TEST_F(EventCenterTest, ListenersRunInOrderOfAdditionAndRemovalTakesTheLastEqualOne) {
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::AddListener(kChest, &b, &Listener::OnA);
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EXPECT_EQ(BroadcastChest(), (Calls{"a.A", "b.A", "a.A"}));

  EventCenter::RemoveListener(kChest, &a, &Listener::OnA);
  EXPECT_EQ(BroadcastChest(), (Calls{"a.A", "b.A"}));
  EXPECT_EQ(EventCenter::ListenerCount(kChest), 2u);
}

TEST_F(EventCenterTest, FreshHandleRemovesOnlyTheSameOwnerAndOperation) {
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::AddListener(kChest, &a, &Listener::OnB);
  EventCenter::AddListener(kChest, &b, &Listener::OnA);

  // The handle is built anew here and still matches, because equality rests on owner and
  // operation. Code that unsubscribes need not keep the handle it subscribed with.
  EventCenter::RemoveListener(kChest, Callback(&a, &Listener::OnB));
  EXPECT_EQ(BroadcastChest(), (Calls{"a.A", "b.A"}));

  // Another owner's operation, or another operation of the owner, matches nothing.
  Listener stranger{"stranger"};
  EventCenter::RemoveListener(kChest, &stranger, &Listener::OnA);
  EventCenter::RemoveListener(kChest, &b, &Listener::OnB);
  EXPECT_EQ(BroadcastChest(), (Calls{"a.A", "b.A"}));
}

TEST_F(EventCenterTest, HandlesFromDerivedOwnersConstOperationsAndFreeFunctionsCompareEqual) {
  // The listener is added through a derived pointer and removed through a base pointer to the same
  // object. Both must compare equal, or a subscription made in a subclass could not be undone from
  // its base.
  DerivedListener derived;
  derived.name = "d";
  EventCenter::AddListener(kChest, &derived, &Listener::OnA);
  EventCenter::AddListener(kChest, &a, &Listener::OnConst);
  EventCenter::AddListener(kChest, Callback(&FreeListener));
  EXPECT_EQ(BroadcastChest(), (Calls{"d.A", "a.Const", "free"}));

  EventCenter::RemoveListener(kChest, static_cast<Listener*>(&derived), &Listener::OnA);
  EventCenter::RemoveListener(kChest, &a, &Listener::OnConst);
  EventCenter::RemoveListener(kChest, Callback(&FreeListener));
  EXPECT_TRUE(EventCenter::IsEmpty());
}

// Two lambdas cannot be compared with each other, so a lambda handle carries an owner and a tag as
// its identity. The function itself plays no part in matching.
TEST_F(EventCenterTest, LambdaListenersAreIdentifiedByOwnerAndTag) {
  enum class Tag { Progress, Other };
  struct Mission {
    int id;
  } first{1}, second{2};
  auto listenerOf = [](Mission& mission, Tag tag) {
    // The lambda holds the mission by reference, so the mission must outlive its registration.
    return Callback<>(&mission, tag, [&mission] { gCalls.push_back("m" + std::to_string(mission.id)); });
  };
  EventCenter::AddListener(kChest, listenerOf(first, Tag::Progress));
  EventCenter::AddListener(kChest, listenerOf(second, Tag::Progress));

  // Owner matches but tag does not, so first stays registered. The next line matches in both and
  // removes second, which leaves m1.
  EventCenter::RemoveListener(kChest, listenerOf(first, Tag::Other));
  EventCenter::RemoveListener(kChest, listenerOf(second, Tag::Progress));
  EXPECT_EQ(BroadcastChest(), (Calls{"m1"}));
}

TEST_F(EventCenterTest, RemovingTheLastListenerDropsTheEntry) {
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::RemoveListener(kChest, &a, &Listener::OnA);
  EXPECT_TRUE(EventCenter::IsEmpty());
  // With its last listener gone the event has no entry, and a further removal throws. This differs
  // from the next test, where the entry exists but the listener is not in it and removal passes
  // silently.
  EXPECT_EQ(MessageOf([&] { EventCenter::RemoveListener(kChest, &a, &Listener::OnA); }),
            "Attempting to remove listener for type \"eGameEvent_OpenChest\" but Messenger doesn't know "
            "about this event type.");
}

TEST_F(EventCenterTest, RemovingAListenerThatWasNeverAddedChangesNothing) {
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EXPECT_NO_THROW(EventCenter::RemoveListener(kChest, &b, &Listener::OnA));
  EXPECT_EQ(BroadcastChest(), (Calls{"a.A"}));
}

// The first listener fixes the signature of an entry, here one without arguments. Both adding and
// removing compare against it before touching the list.
TEST_F(EventCenterTest, InconsistentSignaturesAreRefusedWithTheirTexts) {
  EventCenter::AddListener(kChest, &a, &Listener::OnA);

  EXPECT_EQ(MessageOf([&] { EventCenter::AddListener(kAnyChest, &a, &Listener::OnTask); }),
            "Attempting to add listener with inconsistent signature for event type eGameEvent_OpenChest. "
            "Current listeners have type Callback and listener being added has type Callback<int>");
  EXPECT_EQ(MessageOf([&] { EventCenter::RemoveListener(kAnyChest, &a, &Listener::OnTask); }),
            "Attempting to remove listener with inconsistent signature for event type eGameEvent_OpenChest. "
            "Current listeners have type Callback and listener being removed has type Callback<int>");
  // The refused calls must leave the entry as it was.
  EXPECT_EQ(BroadcastChest(), (Calls{"a.A"}));
  EXPECT_THROW(EventCenter::AddListener(kAnyChest, &a, &Listener::OnTask), ListenerException);
}

TEST_F(EventCenterTest, BroadcastWithOtherArgumentTypesIsRefused) {
  EventCenter::AddListener(kTask, &a, &Listener::OnTask);
  const std::string text =
      "Broadcasting message \"eGameEvent_TaskFinish\" but listeners have a different signature than the "
      "broadcaster.";
  // Types must be identical, with no conversion: a float or a long is refused although either
  // would convert to int in an ordinary call. Too few and too many arguments are refused in the
  // same way.
  const std::vector<std::function<void()>> mismatches = {
      [] { EventCenter::Broadcast(kAnyTask); },
      [] { EventCenter::Broadcast(kAnyTask, 1.5f); },
      [] { EventCenter::Broadcast(kAnyTask, 1, 2); },
      [] { EventCenter::Broadcast(kAnyTask, static_cast<long>(1)); },
  };
  for (const auto& broadcast : mismatches) EXPECT_EQ(MessageOf(broadcast), text);
  EXPECT_THROW(EventCenter::Broadcast(kAnyTask), BroadcastException);
  // The check runs before the first listener is called, so a refused broadcast has no partial
  // effect.
  EXPECT_TRUE(gCalls.empty());

  const int id = 7;
  EventCenter::Broadcast(kTask, id);  // an lvalue of the type matches too
  EXPECT_EQ(gCalls, (Calls{"a.Task7"}));
}

TEST_F(EventCenterTest, SixArgumentsReachTheListenerByValueOrByReference) {
  struct Six {
    // Parameters mix values and const references on purpose. Signatures ignore that distinction,
    // so a listener taking const std::string& matches a broadcast of std::string.
    void On(int i, const std::string& s, float f, std::vector<int> v, EGameEvent e, const bool& flag) {
      got =
          std::to_string(i) + s + std::to_string(f) + std::to_string(v.size()) + EGameEventName(e) + (flag ? "!" : "?");
    }
    std::string got;
  } six;
  EventCenter::AddListener(kAnyChest, &six, &Six::On);
  EventCenter::Broadcast(kAnyChest, 1, std::string("x"), 2.5f, std::vector<int>{4, 5}, EGameEvent::None, true);
  // Reads as 1, x, 2.500000, 2, None and !: std::to_string writes six decimals for the float, and
  // the 2 that follows is the vector's size.
  EXPECT_EQ(six.got, "1x2.5000002None!");
}

// A broadcast works on the list as it stood at the start. The removed b is still called once and
// the added late is not. An owner must therefore stay alive until a running broadcast has ended,
// even after it has been removed.
TEST_F(EventCenterTest, BroadcastCallsTheListenersRegisteredWhenItStarted) {
  Listener late{"late"};
  struct Meddler {
    Listener* victim;
    Listener* late;
    void On() {
      gCalls.push_back("meddler");
      EventCenter::RemoveListener(kChest, victim, &Listener::OnA);
      EventCenter::AddListener(kChest, late, &Listener::OnA);
    }
  } meddler{&b, &late};
  EventCenter::AddListener(kChest, &meddler, &Meddler::On);
  EventCenter::AddListener(kChest, &b, &Listener::OnA);

  EXPECT_EQ(BroadcastChest(), (Calls{"meddler", "b.A"}));
  // Without this removal the next broadcast would run the meddler again and register late a second
  // time.
  EventCenter::RemoveListener(kChest, &meddler, &Meddler::On);
  EXPECT_EQ(BroadcastChest(), (Calls{"late.A"}));
}

// The running broadcast finishes its own list even though the table is already empty, so a is
// still called after the cleanup.
TEST_F(EventCenterTest, CleanupInsideABroadcastLetsItFinish) {
  struct Closer {
    void On() {
      gCalls.push_back("closer");
      EventCenter::Cleanup();
    }
  } closer;
  EventCenter::AddListener(kChest, &closer, &Closer::On);
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EXPECT_EQ(BroadcastChest(), (Calls{"closer", "a.A"}));
  EXPECT_TRUE(EventCenter::IsEmpty());
}

// The bus does not catch listener errors: a has run, b has not, and the broadcaster receives the
// exception. The registrations stay, so the next broadcast would fail at the same place.
TEST_F(EventCenterTest, AListenerErrorStopsTheLaterOnesAndReachesTheBroadcaster) {
  struct Failing {
    void On() { throw std::runtime_error("listener failed"); }
  } failing;
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::AddListener(kChest, &failing, &Failing::On);
  EventCenter::AddListener(kChest, &b, &Listener::OnA);

  EXPECT_EQ(MessageOf([] { EventCenter::Broadcast(kChest); }), "listener failed");
  EXPECT_EQ(gCalls, (Calls{"a.A"}));
  EXPECT_EQ(EventCenter::ListenerCount(kChest), 3u);
}

TEST_F(EventCenterTest, CleanupKeepsOnlyPermanentEntries) {
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::AddListener(kTask, &a, &Listener::OnTask);
  EventCenter::Cleanup();
  EXPECT_TRUE(EventCenter::IsEmpty());

  // Permanence lasts for the process; this test leaves one mark behind on
  // an event no other test uses.
  constexpr auto kPermanent = EGameEvent::eGameEvent_CloseRewardListNode;
  // The mark belongs to the event and not to a listener, and it is set here before the event has
  // an entry.
  EventCenter::MarkAsPermanent(kPermanent);
  EventCenter::AddListener(kPermanent, &a, &Listener::OnA);
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::Cleanup();
  EXPECT_EQ(EventCenter::ListenerCount(kPermanent), 1u);
  EXPECT_EQ(EventCenter::ListenerCount(kChest), 0u);
  // Cleanup passes over this entry, so it has to be removed explicitly; RemoveAllListener ignores
  // the mark. Otherwise the entry would outlive the fixture's cleanup, and later tests that expect
  // an empty table would fail.
  EventCenter::RemoveAllListener(kPermanent);
  EXPECT_TRUE(EventCenter::IsEmpty());
}

TEST_F(EventCenterTest, RemoveAllListenerDropsOneEventOnly) {
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::AddListener(kChest, &b, &Listener::OnA);
  EventCenter::AddListener(kTask, &a, &Listener::OnTask);
  EventCenter::RemoveAllListener(kChest);
  // Clearing an event that has no listeners is allowed and does nothing.
  EventCenter::RemoveAllListener(EGameEvent::eGameEvent_SynJewel);
  EXPECT_EQ(EventCenter::ListenerCount(kChest), 0u);
  EXPECT_EQ(EventCenter::ListenerCount(kTask), 1u);
}

TEST_F(EventCenterTest, LateRemovalAfterCleanupIsHarmless) {
  std::vector<std::string> errors;
  GameLog::SetEnabled(true);
  GameLog::SetSink([&](GameLog::Level, std::string_view message) { errors.emplace_back(message); });

  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::Cleanup();
  // Returns false without throwing or logging, which suits owners that unsubscribe late, after the
  // table has been cleared. RemoveListener would throw in this state.
  EXPECT_FALSE(EventCenter::RemoveListenerIfPresent(kChest, &a, &Listener::OnA));
  EXPECT_TRUE(errors.empty());

  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  // A wrong signature is a programming error and not a late call, so it is reported, but through
  // the log and not as an exception. The listener stays registered, as the successful removal
  // below shows.
  EXPECT_FALSE(EventCenter::RemoveListenerIfPresent(kAnyChest, &a, &Listener::OnTask));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("inconsistent signature"), std::string::npos);
  EXPECT_TRUE(EventCenter::RemoveListenerIfPresent(kChest, &a, &Listener::OnA));
  EXPECT_TRUE(EventCenter::IsEmpty());
}

TEST_F(EventCenterTest, SendEventDeliversTheEventWithItsParameters) {
  struct Receiver {
    // Keeps a copy, so the test can inspect the event after the delivery is over.
    void On(const CEvent& evt) { received.push_back(evt); }
    std::vector<CEvent> received;
  } receiver;
  // SendEvent broadcasts the event object itself under its own id. The chest event's declared
  // payload is empty, so a listener that takes a CEvent has to go through the unchecked constant.
  EventCenter::AddListener(kAnyChest, &receiver, &Receiver::On);

  CEvent evt(kChest);
  evt.AddParam("count", 1);
  // A second value under the same key replaces the first, hence two parameters in the end and a
  // count of 2.
  evt.AddParam("count", 2);
  evt.AddParam("name", std::string("gold"));
  EventCenter::SendEvent(evt);

  ASSERT_EQ(receiver.received.size(), 1u);
  const CEvent& got = receiver.received[0];
  EXPECT_EQ(got.GetEventId(), kChest);
  EXPECT_EQ(got.GetParamCount(), 2u);
  // GetParam returns a pointer to the stored value, or null for an unknown key. The pointer form
  // of any_cast gives null if the type differs, so readers must name the exact stored type.
  EXPECT_EQ(*std::any_cast<int>(got.GetParam("count")), 2);
  EXPECT_EQ(*std::any_cast<std::string>(got.GetParam("name")), "gold");
  EXPECT_TRUE(got.HasParam("name"));
  EXPECT_FALSE(got.HasParam("missing"));
  EXPECT_EQ(got.GetParam("missing"), nullptr);
  EXPECT_EQ(CEvent().GetEventId(), EGameEvent::None);
}

TEST_F(EventCenterTest, TableDumpListsEveryEntry) {
  std::vector<std::string> lines;
  GameLog::SetEnabled(true);
  GameLog::SetSink([&](GameLog::Level, std::string_view message) { lines.emplace_back(message); });
  EventCenter::AddListener(kChest, &a, &Listener::OnA);
  EventCenter::AddListener(kTask, &a, &Listener::OnTask);
  EventCenter::AddListener(kTask, &b, &Listener::OnTask);

  EventCenter::PrEGameEventEventTable();
  // An entry takes one line with its signature and the number of its listeners, not one line per
  // listener. The dump ends with an empty line.
  EXPECT_EQ(lines, (Calls{"\t\t\t=== MESSENGER PrEGameEventEventTable ===", "\t\t\teGameEvent_OpenChest\t\tCallback x1",
                          "\t\t\teGameEvent_TaskFinish\t\tCallback<int> x2", ""}));
}

TEST(EventPayloadTest, EveryEventHasOneRowAndOnlyItsOwnTypes) {
  // Walks past the members on purpose, so that gaps in the numbering are tested too. A member
  // without a payload row and a row without a member both fail here.
  for (int id = -1; id <= 64; ++id) {
    const auto event = static_cast<EGameEvent>(id);
    // A number that is not a member gets its own digits as its name, which is how the two are told
    // apart.
    const bool isMember = EGameEventName(event) != std::to_string(id);
    EXPECT_EQ(HasPayload(event), isMember) << id;
  }
  static_assert(IsPayloadOf<int>(kTask) && IsPayloadOf<>(kChest));
  static_assert(!IsPayloadOf<long>(kTask) && !IsPayloadOf<int, int>(kTask) && !IsPayloadOf<int>(kChest));
  static_assert(IsPayloadOf<std::string, std::string>(EGameEvent::eGameEvent_ShowFunctionDetail));
  // A string literal does not count as a std::string here, so broadcasters of this event must
  // build the strings themselves.
  static_assert(!IsPayloadOf<const char*, std::string>(EGameEvent::eGameEvent_ShowFunctionDetail));
}

TEST(EGameEventNameTest, MembersByNameOthersByNumber) {
  EXPECT_EQ(EGameEventName(EGameEvent::None), "None");
  EXPECT_EQ(EGameEventName(EGameEvent::eGameEvent_ShowComfirmUI), "eGameEvent_ShowComfirmUI");
  EXPECT_EQ(EGameEventName(static_cast<EGameEvent>(12)), "12");
  EXPECT_EQ(EGameEventName(static_cast<EGameEvent>(-3)), "-3");
}

}  // namespace
