/*
 * Drives the engine's clock by hand and checks when waits, frame listeners and tweens act on it,
 * then covers random ranges and stored preferences. The scheduler tests each own a local Scheduler
 * and advance it with Tick, so time moves only by the amounts they pass. The tween test instead
 * steps the shared engine through TestEnv's StepFrames. The preference tests work on the engine's
 * own instance and compare it with a second one read from the same file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "testsupport/TestEnv.h"

using Engine::Scheduler;

// Time is counted in whole ticks, so ten of these add up to exactly one second, with none of the
// drift that repeated adding of 0.1 would bring.
constexpr Engine::Ticks Tenth = Engine::kTicksPerSecond / 10;

TEST(SchedulerTest, TenFramesOfATenthEndAOneSecondWait) {
  Scheduler s;
  int fired = 0;
  s.Wait(1.0, [&] { ++fired; });
  for (int i = 0; i < 9; ++i) s.Tick(Tenth);
  EXPECT_EQ(fired, 0);
  s.Tick(Tenth);
  EXPECT_EQ(fired, 1);
}

// Waits of table values (floats such as 0.1f) end on the first frame at
// which their time has passed, at every common frame rate.
TEST(SchedulerTest, WaitsEndOnTheirFrameAtEveryCommonRate) {
  const int rates[] = {24, 25, 30, 48, 50, 60, 90, 100, 120, 144};
  const float tenths[] = {1, 5, 10, 15, 20, 1200};  // 0.1 s ... 120 s
  for (const int fps : rates) {
    for (const float t : tenths) {
      Scheduler s;
      // Zero can stand for "not fired yet" because FrameCount is already 1 while the first Tick
      // runs.
      std::uint64_t firedOn = 0;
      const float seconds = t / 10.0f;
      s.Wait(seconds, [&] { firedOn = s.FrameCount(); });
      // The expected frame is seconds times fps rounded up, worked out in integers so that the
      // check has no float error of its own. For 0.1 s at 24 fps: 1 x 24 = 24, and (24 + 9) / 10 =
      // 3, the first whole frame after 2.4. At 50 fps it is (50 + 9) / 10 = 5, an exact hit that
      // is not pushed to frame 6.
      const auto tenthsTimesFps = static_cast<std::uint64_t>(t) * static_cast<std::uint64_t>(fps);
      const std::uint64_t expected = (tenthsTimesFps + 9) / 10;
      while (firedOn == 0 && s.FrameCount() < expected + 5) s.Tick(Engine::TicksPerFrame(fps));
      EXPECT_EQ(firedOn, expected) << seconds << " s at " << fps << " fps";
      // A tween of the same length has to finish on the very frame on which the wait fires: not
      // done one frame earlier, done on that one.
      const Engine::TweenState tween{0, 0, Engine::SecondsToTicks(seconds)};
      const auto at = [fps](std::uint64_t frame) {
        return static_cast<Engine::Ticks>(frame) * Engine::TicksPerFrame(fps);
      };
      EXPECT_FALSE(tween.Done(at(expected - 1))) << seconds << " s at " << fps << " fps";
      EXPECT_TRUE(tween.Done(at(expected))) << seconds << " s at " << fps << " fps";
    }
  }
}

TEST(SchedulerTest, MeasuredSecondsRoundToTheNearestTick) {
  Scheduler s;
  s.TickSeconds(1.0 / 3.0);
  EXPECT_EQ(s.Now(), Engine::kTicksPerSecond / 3);
  s.TickSeconds(0.1e-9);  // under half a tick
  EXPECT_EQ(s.Now(), Engine::kTicksPerSecond / 3);
  s.TickSeconds(-1.0);  // time never runs back
  EXPECT_EQ(s.Now(), Engine::kTicksPerSecond / 3);
}

TEST(SchedulerTest, OvershootIsNotCarriedOver) {
  Scheduler s;
  std::vector<double> firedAt;
  // It is a named std::function so that the lambda can hand itself to Wait again; the size check
  // ends the chain after three entries.
  std::function<void()> again = [&] {
    firedAt.push_back(s.NowSeconds());
    if (firedAt.size() < 3) s.Wait(0.5, again);
  };
  s.Wait(0.5, again);
  // The third entry is the telling one. If the overshoot were carried over, the waits would end at
  // 0.5, 1.0 and 1.5, which also gives frames 0.6 and 1.2 but then 1.5 instead of 1.8.
  for (int i = 0; i < 10; ++i) s.Tick(3 * Tenth);
  // 0.6 (first frame past 0.5), then 0.5 from 0.6 -> 1.2, then 1.2 + 0.5 -> 1.8
  ASSERT_EQ(firedAt.size(), 3u);
  EXPECT_DOUBLE_EQ(firedAt[0], 0.6);
  EXPECT_DOUBLE_EQ(firedAt[1], 1.2);
  EXPECT_DOUBLE_EQ(firedAt[2], 1.8);
}

TEST(SchedulerTest, WaitStartedDuringAFrameIsCheckedFromTheNextFrame) {
  Scheduler s;
  std::vector<int> order;
  // The listener's wait is started before the one from the wait callback, although both begin in
  // frame 1 with no delay. That 2 comes before 3 shows that listeners run ahead of the waits
  // ending in the same frame.
  s.AddFrameListener([&](Engine::Ticks) {
    if (s.FrameCount() == 1) s.Wait(0.0, [&] { order.push_back(2); });
  });
  s.Wait(0.0, [&] {
    order.push_back(1);
    s.Wait(0.0, [&] { order.push_back(3); });
  });
  s.Tick(Tenth);
  EXPECT_EQ(order, (std::vector<int>{1}));
  s.Tick(Tenth);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(SchedulerTest, WaitsEndInOrderOfTheirEndTimeThenOfTheirStart) {
  Scheduler s;
  std::vector<int> order;
  s.Wait(0.3, [&] { order.push_back(4); });
  s.Wait(0.1, [&] { order.push_back(1); });
  s.Wait(0.2, [&] { order.push_back(2); });
  s.Wait(0.2, [&] { order.push_back(3); });
  // One long tick passes all four end times at once, so the order has to come from the end times,
  // and for the two waits of 0.2 from which was started first.
  s.Tick(Engine::kTicksPerSecond);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(SchedulerTest, CancelledAndScopedWaitsNeverRun) {
  Scheduler s;
  int fired = 0;
  auto id = s.Wait(0.1, [&] { ++fired; });
  s.Cancel(id);
  {
    // Leaving the block destroys the ScopedTimers while its wait is still pending, and that must
    // cancel the wait in the scheduler.
    Engine::ScopedTimers timers(&s);
    timers.Wait(0.1, [&] { ++fired; });
    EXPECT_EQ(timers.Pending(), 1u);
  }
  s.Tick(Engine::kTicksPerSecond);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(s.PendingCount(), 0u);
}

// A finished or cancelled wait's id stays dead when a new wait reuses its
// place, and cancelling it again leaves the new wait alone.
TEST(SchedulerTest, AnOldIdNeverReachesALaterWait) {
  Scheduler s;
  int fired = 0;
  const auto cancelled = s.Wait(0.1, [] {});
  s.Cancel(cancelled);
  const auto later = s.Wait(0.1, [&] { ++fired; });
  EXPECT_NE(later, cancelled);
  EXPECT_FALSE(s.IsPending(cancelled));
  s.Cancel(cancelled);
  EXPECT_TRUE(s.IsPending(later));
  s.Tick(Tenth);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(s.IsPending(later));
  // Many far-off waits cancelled at once leave the near one in place.
  std::vector<Scheduler::TimerId> far;
  for (int i = 0; i < 1000; ++i) far.push_back(s.Wait(1000.0, [&] { ++fired; }));
  // fired is 1 at this point and the near wait adds 10, so 11 proves that it ran once and that
  // none of the cancelled ones did.
  s.Wait(0.1, [&] { fired += 10; });
  for (const auto id : far) s.Cancel(id);
  EXPECT_EQ(s.PendingCount(), 1u);
  s.Tick(Tenth);
  EXPECT_EQ(fired, 11);
}

TEST(SchedulerTest, FrameListenersRunInOrderAndCanBeRemovedAndAddedWhileRunning) {
  Scheduler s;
  std::vector<int> calls;
  // Declared ahead of the listener that captures it by reference; it gets its real id before the
  // first Tick, so the listener can remove itself.
  Scheduler::FrameListenerId self = 0;
  auto a = s.AddFrameListener([&](Engine::Ticks dt) {
    EXPECT_EQ(dt, Tenth);
    calls.push_back(1);
  });
  self = s.AddFrameListener([&](Engine::Ticks) {
    calls.push_back(2);
    s.RemoveFrameListener(self);
    // A listener added during a frame is first called in the next one, so 3 is missing from the
    // first frame's calls.
    s.AddFrameListener([&](Engine::Ticks) { calls.push_back(3); });
  });
  s.Tick(Tenth);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  s.RemoveFrameListener(a);
  s.Tick(Tenth);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

class TweenTest : public TestEnv {};

TEST_F(TweenTest, ProgressesOverItsDurationAfterItsDelayAndReportsItsEnd) {
  bool ended = false;
  // The first 0.25 s step is used up by the delay, the second reaches half of the 0.5 s duration
  // (64 of 128), and the third reaches the end and calls back.
  auto tween = Engine::Tween::Start(0.0f, 128.0f, 0.5, 0.25, [&] { ended = true; });
  StepFrames(1, 0.25f);
  EXPECT_FLOAT_EQ(tween.Value(), 0.0f);
  StepFrames(1, 0.25f);
  EXPECT_FLOAT_EQ(tween.Value(), 64.0f);
  EXPECT_FALSE(ended);
  StepFrames(1, 0.25f);
  EXPECT_FLOAT_EQ(tween.Value(), 128.0f);
  EXPECT_TRUE(tween.Done());
  EXPECT_TRUE(ended);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperEndAndFloatRangeIncludesBoth) {
  Engine::Random r(7);
  bool sawLow = false, sawHigh = false;
  // With 1000 possible values, 20000 draws are ample to meet both ends, and the fixed seed makes
  // the outcome the same on every run.
  for (int i = 0; i < 20000; ++i) {
    const int v = r.Range(1, 1001);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 1000);
    sawLow |= v == 1;
    sawHigh |= v == 1000;
    const float f = r.Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
  // An empty integer range gives its lower end.
  EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(RandomTest, SameSeedReplaysTheSameDraws) {
  Engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

class PrefsTest : public TestEnv {};

TEST_F(PrefsTest, ValuesPersistInTheDataFolderOnly) {
  Engine::Preferences().SetInt("Music", 0);
  // A second instance reads the file anew, so the value must have reached the disk without a
  // separate save call.
  Engine::Prefs reread(Engine::Preferences().FilePath());
  EXPECT_EQ(reread.GetInt("Music", 1), 0);
  EXPECT_EQ(reread.GetInt("Missing", 7), 7);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the path begins with the data folder.
  EXPECT_EQ(Engine::Preferences().FilePath().rfind(dataDir, 0), 0u);
}

TEST_F(PrefsTest, ResourcesRefuseToLeaveTheirFolder) {
  EXPECT_FALSE(Engine::Res().LoadText("../CMakeLists.txt").has_value());
  EXPECT_FALSE(Engine::Res().LoadText("/etc/passwd").has_value());
}
