/*
 * Checks the engine's timing and its small services by stepping time by hand, so no test waits for
 * real time. The scheduler tests each create their own Scheduler and move it with Tick, while the
 * tween, preferences and resource tests run inside TestEnv and use the shared engine. The random
 * tests use fixed seeds, so their results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "support/TestEnv.h"

using Engine::Scheduler;

TEST(SchedulerTest, TenFramesOfATenthEndAOneSecondWait) {
  Scheduler s;
  int fired = 0;
  s.Wait(1.0, [&] { ++fired; });
  // Checking after nine frames and again after ten fixes the exact frame, so rounding in the float
  // steps must not move the end by one.
  for (int i = 0; i < 9; ++i) s.Tick(0.1f);
  EXPECT_EQ(fired, 0);
  s.Tick(0.1f);
  EXPECT_EQ(fired, 1);
}

TEST(SchedulerTest, OvershootIsNotCarriedOver) {
  Scheduler s;
  std::vector<double> firedAt;
  // The function refers to itself by reference, so it has to stay alive for as long as a wait may
  // call it.
  std::function<void()> again = [&] {
    firedAt.push_back(s.NowSeconds());
    if (firedAt.size() < 3) s.Wait(0.5, again);
  };
  s.Wait(0.5, again);
  for (int i = 0; i < 10; ++i) s.Tick(0.3f);
  // 0.6 (first frame past 0.5), then 0.5 from 0.6 -> 1.2, then 1.2 + 0.5 -> 1.8
  ASSERT_EQ(firedAt.size(), 3u);
  // The clock is compared almost to the last bit of a double, so the error of a widened 0.3f,
  // about 1e-8, must not show in it.
  EXPECT_DOUBLE_EQ(firedAt[0], 0.6);
  EXPECT_DOUBLE_EQ(firedAt[1], 1.2);
  // If the overshoot were carried over, the third wait would be due at 1.5 and would fire there.
  EXPECT_DOUBLE_EQ(firedAt[2], 1.8);
}

TEST(SchedulerTest, WaitStartedDuringAFrameIsCheckedFromTheNextFrame) {
  Scheduler s;
  int fired = 0;
  s.AddFrameListener([&](float) {
    // The frame count is already 1 inside the first Tick, so the wait is started once. Even a wait
    // of zero seconds doesn't end in that frame.
    if (s.FrameCount() == 1) s.Wait(0.0, [&] { ++fired; });
  });
  s.Tick(0.016f);
  EXPECT_EQ(fired, 0);
  s.Tick(0.016f);
  EXPECT_EQ(fired, 1);
}

TEST(SchedulerTest, WaitsEndInOrderOfTheirEndTime) {
  Scheduler s;
  std::vector<int> order;
  s.Wait(0.3, [&] { order.push_back(3); });
  s.Wait(0.1, [&] { order.push_back(1); });
  s.Wait(0.2, [&] { order.push_back(2); });
  // One long frame ends all three waits together, so neither the order of creation nor separate
  // frames can explain the result.
  s.Tick(1.0f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(SchedulerTest, CancelledAndScopedWaitsNeverRun) {
  Scheduler s;
  int fired = 0;
  auto id = s.Wait(0.1, [&] { ++fired; });
  s.Cancel(id);
  {
    Engine::ScopedTimers timers(&s);
    timers.Wait(0.1, [&] { ++fired; });
    EXPECT_EQ(timers.Pending(), 1u);
  }
  // The scoped wait was dropped when timers left its block, well before this frame.
  s.Tick(1.0f);
  EXPECT_EQ(fired, 0);
  // Both waits are gone from the scheduler and not merely skipped.
  EXPECT_EQ(s.PendingCount(), 0u);
}

TEST(SchedulerTest, FrameListenersRunInOrderAndCanBeRemoved) {
  Scheduler s;
  std::vector<int> calls;
  auto a = s.AddFrameListener([&](float) { calls.push_back(1); });
  s.AddFrameListener([&](float) { calls.push_back(2); });
  s.Tick(0.1f);
  s.RemoveFrameListener(a);
  s.Tick(0.1f);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

class TweenTest : public TestEnv {};

TEST_F(TweenTest, ProgressesOverItsDurationAfterItsDelayAndReportsItsEnd) {
  bool ended = false;
  auto tween = Engine::Tween::Start(0.0f, 128.0f, 0.5, 0.25, [&] { ended = true; });
  // The first quarter second is used up by the delay. The next one covers half of the 0.5
  // duration, giving 64 of 128, and the third reaches the end.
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
  // With 1000 possible values, 20000 draws make it very unlikely that either end is missed.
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
  // An empty integer range gives its lower end back.
  EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(RandomTest, SameSeedReplaysTheSameDraws) {
  Engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

class PrefsTest : public TestEnv {};

TEST_F(PrefsTest, ValuesPersistInTheDataFolderOnly) {
  Engine::Preferences().SetInt("Music", 0);
  // A second object reads the same file, so the value must have been written without a separate
  // save call.
  Engine::Prefs reread(Engine::Preferences().FilePath());
  // The default differs from the stored 0, which tells a value that was read from one that was
  // missing.
  EXPECT_EQ(reread.GetInt("Music", 1), 0);
  EXPECT_EQ(reread.GetInt("Missing", 7), 7);
  EXPECT_EQ(Engine::Preferences().FilePath().rfind(dataDir, 0), 0u);
}

TEST_F(PrefsTest, ResourcesRefuseToLeaveTheirFolder) {
  // Both a path that climbs out of the folder and an absolute path give no value instead of text.
  EXPECT_FALSE(Engine::Res().LoadText("../CMakeLists.txt").has_value());
  EXPECT_FALSE(Engine::Res().LoadText("/etc/passwd").has_value());
}
