/*
 * Tests VideoPlayer against a fake host and a FakeVideoSource whose frame images carry their own
 * numbers. The host queues each asynchronous read until the test finishes it, so a test can act
 * while a read is still running. It also keeps a test clock and the playback timer, and it records
 * every frame shown, split into frames passed on the way and frames come to rest. The fixture's
 * GoTo and Tick finish all reads they cause, so a test sees each move complete. Free functions for
 * clip times, scroll-bar steps and frame names are checked on their own.
 */
#include "digitizer/video_player.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "fake_video_source.h"

namespace lumbatec {
namespace {

using test::FakeVideoSource;

// Reads wait in a queue until the test lets them finish, as a decoding thread would.
class FakePlayerHost : public VideoPlayerHost {
 public:
  // Keeps both the read and its completion and runs neither, so the player stays busy until
  // FinishRead is called.
  void ReadFrameAsync(std::function<FrameRead()> read,
                      std::function<void(FrameRead)> done) override {
    reads.push_back({std::move(read), std::move(done)});
  }
  double Now() const override { return now; }
  void StartPlayTimer(int milliseconds) override { timer = milliseconds; }
  void StopPlayTimer() override { timer = -1; }
  // Frames shown during playback, or read on the way to a later request, land here rather than in
  // atRest.
  void ShowPassingFrame(const VideoFrame& image) override {
    passing.push_back(FakeVideoSource::NumberOf(image));
  }
  void ShowFrameAtRest(int frame, const VideoFrame& image) override {
    // Checks that the image the player shows is the frame it claims to be at.
    EXPECT_EQ(FakeVideoSource::NumberOf(image), frame);
    atRest.push_back(frame);
  }

  // Finishes the oldest read that is running.
  void FinishRead() {
    ASSERT_FALSE(reads.empty());
    // The read is taken off the queue before done runs, so any read that done starts goes to the
    // back of the queue and FinishAllReads finishes it too.
    auto [read, done] = std::move(reads.front());
    reads.pop_front();
    done(read());
  }
  void FinishAllReads() {
    while (!reads.empty()) FinishRead();
  }

  std::deque<std::pair<std::function<FrameRead()>, std::function<void(FrameRead)>>> reads;
  double now = 100;
  // Set by StartPlayTimer; for example 30 fps gives 33.
  int timer = -1;  // milliseconds of the running playback timer, -1 when stopped
  std::vector<int> passing;
  std::vector<int> atRest;
};

class VideoPlayerTest : public ::testing::Test {
 protected:
  void Open(int frames, double fps, int held = -1) {
    source = std::make_shared<FakeVideoSource>(frames, fps, held);
    // The frame 0 image counts as already shown, so ShowVideoFrame(0) right after opening reads
    // nothing.
    player.Open(source, FakeVideoSource::FrameImage(0));
  }
  // Shows a frame and lets its read finish.
  void GoTo(int frame) {
    player.ShowVideoFrame(frame);
    host.FinishAllReads();
    // Cleared so that later expectations see only the move under test.
    host.atRest.clear();
  }
  // Plays in one direction, every tick finishing its read at once.
  void Tick(double seconds) {
    // One timer tick after the clock moves; the player picks its frame from the time elapsed, and
    // any read is finished before Tick returns.
    host.now += seconds;
    player.OnPlayTick();
    host.FinishAllReads();
  }

  FakePlayerHost host;
  VideoPlayer player{host};
  std::shared_ptr<FakeVideoSource> source;
};

// Rounds to hundredths before splitting: 59.996 becomes 6000 hundredths and reads 00:01:00.00;
// hours go on past 24, so 90000 s gives 25 h.
TEST(ClipTime, HoursMinutesSecondsAndHundredths) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0, "00:00:00.00"},
               {4, "00:00:04.00"},
               {1.5, "00:00:01.50"},
               {30, "00:00:30.00"},
               {3723.45, "01:02:03.45"},
               {59.994, "00:00:59.99"},
               // Hundredths that round to 100 carry into the seconds.
               {59.996, "00:01:00.00"},
               {90000, "25:00:00.00"}};
  for (const auto& c : cases) EXPECT_EQ(ClipTime(c.seconds), c.text) << c.seconds;
}

// The cases expect a step of 1 up to 32000 frames and 2 at 32001. The maximum is the last frame
// divided by the step, smallChange is the step, and largeChange is about a fiftieth of the maximum
// with 1 at least. A value of 150/4 = 37.5 gives 38 and 101/2 = 50.5 gives 50, both halves going
// to the even number.
TEST(FrameScrollBar, LongClipsHaveSeveralFramesToAStep) {
  const struct {
    int frames, frame, step, maximum, smallChange, largeChange, value;
  } cases[] = {
      {900, 45, 1, 899, 1, 18, 45},        {32000, 31999, 1, 31999, 1, 640, 31999},
      {32001, 101, 2, 16000, 2, 320, 50},  // 50.5: halves to the even number
      {100000, 150, 4, 25000, 4, 500, 38}, {1, 0, 1, 0, 1, 1, 0},
  };
  for (const auto& c : cases) {
    const FrameScrollBar bar = CalcFrameScrollBar(c.frames, c.frame);
    EXPECT_EQ(bar.step, c.step) << c.frames;
    EXPECT_EQ(bar.maximum, c.maximum) << c.frames;
    EXPECT_EQ(bar.smallChange, c.smallChange) << c.frames;
    EXPECT_EQ(bar.largeChange, c.largeChange) << c.frames;
    EXPECT_EQ(bar.value, c.value) << c.frames;
  }
}

// Six-digit padding never truncates, so 1234567 keeps all seven digits. A .mpeg clip keeps a dot
// before the number, while .avi and .mp4 lose their extension entirely.
TEST(FrameNames, SixDigitSetNamesAndProposedImageNames) {
  EXPECT_EQ(FrameSetName(0), "000000");
  EXPECT_EQ(FrameSetName(123), "000123");
  EXPECT_EQ(FrameSetName(1234567), "1234567");
  EXPECT_EQ(FrameImageName("C:\\v\\walk.avi", 12), "C:\\v\\walk000012.jpg");
  EXPECT_EQ(FrameImageName("C:\\v\\clip.mpeg", 12), "C:\\v\\clip.000012.jpg");
  EXPECT_EQ(FrameImageName("/v/lift.mp4", 150), "/v/lift000150.jpg");
}

// At 30 fps, frame 45 is at 1.50 s and 900 frames last 30 s; a rate of 0 drops both times from the
// label.
TEST_F(VideoPlayerTest, FrameLabelWithTimesAndWithoutForAClipOfNoLength) {
  Open(900, 30);
  GoTo(45);
  EXPECT_EQ(player.FrameLabel(), "フレーム: 45[00:00:01.50] / 900[00:00:30.00]");
  GoTo(120);
  EXPECT_EQ(player.FrameLabel(), "フレーム: 120[00:00:04.00] / 900[00:00:30.00]");
  Open(900, 0);
  GoTo(120);
  EXPECT_EQ(player.FrameLabel(), "フレーム: 120 / 900");
}

TEST_F(VideoPlayerTest, StepsAndJumpsStayInsideTheClip) {
  const int last = 99;
  const struct {
    const char* control;
    void (VideoPlayer::*press)();
    int from;
    // shown -1 also means the current frame must stay at from.
    int shown;  // -1: nothing is read and nothing comes to rest
  } cases[] = {
      {"前フレーム", &VideoPlayer::OnPreviousFrame, 0, -1},
      {"前フレーム", &VideoPlayer::OnPreviousFrame, 1, 0},
      {"前フレーム", &VideoPlayer::OnPreviousFrame, last, last - 1},
      {"次フレーム", &VideoPlayer::OnNextFrame, 0, 1},
      {"次フレーム", &VideoPlayer::OnNextFrame, last - 1, last},
      {"次フレーム", &VideoPlayer::OnNextFrame, last, -1},
      {"先頭", &VideoPlayer::OnTop, 50, 0},
      {"最後", &VideoPlayer::OnBottom, 50, last},
  };
  for (const auto& c : cases) {
    // Reopened for every case, so no case inherits the previous one's position.
    Open(last + 1, 25);
    GoTo(c.from);
    (player.*c.press)();
    host.FinishAllReads();
    const std::vector<int> expected = c.shown < 0 ? std::vector<int>{} : std::vector<int>{c.shown};
    EXPECT_EQ(host.atRest, expected) << c.control << " at " << c.from;
    EXPECT_EQ(player.CurrentFrame(), c.shown < 0 ? c.from : c.shown) << c.control;
    EXPECT_EQ(player.StatusLabel(), "ステイタス: stopped") << c.control;
  }
}

// While playing, stepping, jumping and scrolling queue no read; they work again once OnStop has
// run.
TEST_F(VideoPlayerTest, NavigationWaitsUntilPlaybackHasStopped) {
  Open(100, 25);
  GoTo(40);
  player.OnPlay();
  EXPECT_EQ(player.StatusLabel(), "ステイタス: playing");
  host.FinishAllReads();
  for (auto press : {&VideoPlayer::OnTop, &VideoPlayer::OnBottom, &VideoPlayer::OnPreviousFrame,
                     &VideoPlayer::OnNextFrame}) {
    (player.*press)();
  }
  player.OnScroll(10);
  EXPECT_TRUE(host.reads.empty());
  EXPECT_TRUE(host.atRest.empty());

  // 40 + 0.2 s × 25 fps = 45.
  Tick(0.2);  // 5 frames at 25 fps
  player.OnStop();
  EXPECT_EQ(host.atRest, std::vector<int>{45});  // where playback stopped is the picture
  EXPECT_EQ(player.StatusLabel(), "ステイタス: stopped");
  EXPECT_EQ(host.timer, -1);
  player.OnTop();
  host.FinishAllReads();
  EXPECT_EQ(host.atRest, (std::vector<int>{45, 0}));
}

// The frame at each tick comes from elapsed time × fps, not from the last frame plus one. A tick
// that comes while a read is running starts none, so slow reads drop frames.
TEST_F(VideoPlayerTest, PlaybackKeepsTheFrameRateAndDropsFramesRatherThanFallBehind) {
  Open(300, 30);
  player.OnPlay();
  // 1000 / 30 = 33.3, kept as 33 ms.
  EXPECT_EQ(host.timer, 33);
  Tick(0.1);
  EXPECT_EQ(player.CurrentFrame(), 3);
  // A read that takes 0.5 s: ticks meanwhile start no other read.
  host.now += 0.1;
  player.OnPlayTick();
  // The tick 0.2 s in asks for frame 6.
  ASSERT_EQ(host.reads.size(), 1u);
  host.now += 0.4;
  player.OnPlayTick();
  EXPECT_EQ(host.reads.size(), 1u);
  host.FinishRead();
  // 0.6 s × 30 fps = 18, so frame 18 comes next and frames 7 to 17 are never read.
  Tick(0);
  EXPECT_EQ(player.CurrentFrame(), 18);  // 0.6 s in: frames 7 to 17 were dropped
  EXPECT_EQ(host.passing, (std::vector<int>{3, 6, 18}));
  EXPECT_TRUE(host.atRest.empty());
}

TEST_F(VideoPlayerTest, PlaybackComesToRestAtEitherEndOfTheClip) {
  Open(60, 30);
  GoTo(30);
  player.OnPlay();
  // From frame 30, 0.5 s gives 45, and a further 0.6 s gives 63, past the last frame, so playback
  // stops and rests at 59.
  Tick(0.5);
  Tick(0.6);
  EXPECT_EQ(host.atRest, std::vector<int>{59});
  EXPECT_EQ(player.StatusLabel(), "ステイタス: stopped");

  host.atRest.clear();
  player.OnReversePlay();
  // Reverse from 59: 1 s at 30 fps gives 29; the next 1.5 s would pass frame 0, so playback rests
  // there.
  Tick(1.0);
  EXPECT_EQ(player.CurrentFrame(), 29);
  Tick(1.5);
  EXPECT_EQ(host.atRest, std::vector<int>{0});

  // Playing on from the end starts again from the other end.
  host.atRest.clear();
  host.passing.clear();
  player.OnReversePlay();
  host.FinishAllReads();
  EXPECT_EQ(host.passing, std::vector<int>{59});
}

// A request made during a read waits, and each newer request replaces it. Frame 10 is shown
// passing because another is waiting, and frame 20 is never read, so the source reads twice.
TEST_F(VideoPlayerTest, AFrameAskedForWhileAnotherIsReadWaitsAndTheLatestWins) {
  Open(100, 25);
  player.ShowVideoFrame(10);
  EXPECT_TRUE(player.IsBusy());
  player.ShowVideoFrame(20);
  player.ShowVideoFrame(30);
  EXPECT_EQ(host.reads.size(), 1u);
  host.FinishRead();
  EXPECT_TRUE(player.IsBusy());
  EXPECT_EQ(host.passing, std::vector<int>{10});  // passed on the way, not at rest
  EXPECT_TRUE(host.atRest.empty());
  host.FinishAllReads();
  EXPECT_FALSE(player.IsBusy());
  EXPECT_EQ(host.atRest, std::vector<int>{30});
  EXPECT_EQ(source->reads, 2);
}

// Each step counts from the frame last asked for, not the one on screen, so three quick steps from
// 50 reach 53 and only that frame comes to rest.
TEST_F(VideoPlayerTest, QuickStepsEachCount) {
  Open(100, 25);
  GoTo(50);
  player.OnNextFrame();
  player.OnNextFrame();
  player.OnNextFrame();
  host.FinishAllReads();
  EXPECT_EQ(host.atRest, std::vector<int>{53});
  player.OnPreviousFrame();
  player.OnPreviousFrame();
  host.FinishAllReads();
  EXPECT_EQ(host.atRest, (std::vector<int>{53, 51}));
}

// With 100000 frames the step is 4, so value 100 shows frame 400, and 25000 × 4 = 100000 is held
// at the last frame, 99999.
TEST_F(VideoPlayerTest, TheScrollBarShowsItsValueTimesTheStep) {
  Open(100000, 30);
  player.OnScroll(100);
  host.FinishAllReads();
  EXPECT_EQ(host.atRest, std::vector<int>{400});
  EXPECT_EQ(player.ScrollBar().value, 100);
  // The window setting the bar to where the player is moves nothing.
  player.OnScroll(100);
  EXPECT_TRUE(host.reads.empty());
  player.OnScroll(25000);
  host.FinishAllReads();
  EXPECT_EQ(host.atRest.back(), 99999);
}

TEST_F(VideoPlayerTest, ShowingTheFrameAlreadyShownReadsNothingAndComesToRest) {
  Open(100, 25);
  player.ShowVideoFrame(0);
  EXPECT_TRUE(host.reads.empty());
  EXPECT_EQ(host.atRest, std::vector<int>{0});
  EXPECT_EQ(player.StatusLabel(), "ステイタス: stopped");
}

// The file holds only 60 of the 100 frames it claims; going to the bottom ends at 59, and the
// count falls to 60. At 25 fps, 59 is 2.36 s and 60 frames last 2.40 s.
TEST_F(VideoPlayerTest, ACutOffFileEndsAtTheLastFrameItHolds) {
  Open(100, 25, 60);
  player.OnBottom();
  host.FinishAllReads();
  EXPECT_EQ(player.FrameCount(), 60);
  EXPECT_EQ(host.atRest, std::vector<int>{59});
  EXPECT_EQ(player.FrameLabel(), "フレーム: 59[00:00:02.36] / 60[00:00:02.40]");
}

// The read of frame 10 finishes after the new clip is open and changes nothing: no frame comes to
// rest and the player is not busy.
TEST_F(VideoPlayerTest, ReadsOfAClipClosedMeanwhileAreIgnored) {
  Open(100, 25);
  player.ShowVideoFrame(10);
  Open(50, 25);
  host.FinishAllReads();
  EXPECT_TRUE(host.atRest.empty());
  EXPECT_EQ(player.CurrentFrame(), 0);
  EXPECT_FALSE(player.IsBusy());
}

}  // namespace
}  // namespace lumbatec
