/*
 * Builds sequences, runs them frame by frame at 60 frames a second, and checks in which order and
 * on which frame their parts fire. Callbacks report into a list, either with the frame number or
 * by name alone. Sequences must be put together before their first frame, since later additions
 * are refused.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace plat;
using tween_test::TweenTest;

namespace {
// Records each event with the frame it happened on.
struct Timeline {
    std::vector<std::pair<std::string, int>> events;
    auto At(std::string what) {
        // The closure points back at this Timeline, so the object must stay alive and in place
        // while a tween can still call it.
        return [this, what] { events.emplace_back(what, Time::frameCount()); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (auto& e : events) n.push_back(e.first);
        return n;
    }
    int FrameOf(const std::string& what) const {
        for (auto& e : events)
            if (e.first == what) return e.second;
        // No real frame has this number, so an event that never fired fails the comparison.
        return -1;
    }
};
}  // namespace

TEST_F(TweenTest, SequencePlacesAppendJoinInsertAndCallbacksOnItsTimeline) {
    Transform* t = NewTransform();
    Timeline tl;
    float b = 0;
    Sequence seq = Sequence::Create();
    seq.Append(Tween::MoveX(t, 10, 1.0f)
                   .SetEase(Ease::Linear)
                   .OnStart(tl.At("A start"))
                   .OnComplete(tl.At("A end")))
        .Join(Tween::Value(0.0f, 1.0f, 0.5f, [&](float v) { b = v; })
                  .OnStart(tl.At("B start"))
                  .OnComplete(tl.At("B end")))
        .AppendCallback(tl.At("cb at 1"))
        .Insert(0.25f, Tween::MoveY(t, 4, 0.5f).OnStart(tl.At("C start")).OnComplete(tl.At("C end")))
        .AppendInterval(0.5f)
        .AppendCallback(tl.At("cb at 1.5"))
        .OnStart(tl.At("seq start"))
        .OnComplete(tl.At("seq end"));
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // nested tweens belong to the sequence
    // A runs from 0 to 1 and B joins it at 0, ending at 0.5. C is inserted from 0.25 to 0.75
    // without moving the end. The interval then stretches the total from 1 to 1.5.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    Frames(100);
    EXPECT_EQ(tl.Names(), (std::vector<std::string>{"seq start", "A start", "B start", "C start", "B end",
                                                    "C end", "A end", "cb at 1", "cb at 1.5", "seq end"}));
    // Frame numbers are time multiplied by 60: 0.5 s is frame 30 and 0.75 s is frame 45. This
    // needs the frame count to start at zero after the fixture's reset.
    EXPECT_EQ(tl.FrameOf("B end"), 30);
    EXPECT_EQ(tl.FrameOf("C start"), 15);
    EXPECT_EQ(tl.FrameOf("C end"), 45);
    EXPECT_EQ(tl.FrameOf("cb at 1"), 60);
    EXPECT_EQ(tl.FrameOf("seq end"), 90);
    EXPECT_EQ(t->position(), Vector3(10, 4, 0));
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, OneLongFrameStillFiresTheTimelineInOrder) {
    // The timeline is 0.8 s long: the first move ends at 0.5 and the second fills 0.5 to 0.8. The
    // callback at 0.6 is added before the one at 0.1, so the expected order shows that time
    // decides, not insertion.
    Application::SetTargetFrameRate(1);  // a single one-second step covers everything
    Transform* t = NewTransform();
    std::vector<std::string> order;
    auto note = [&](const char* s) { return [&order, s] { order.push_back(s); }; };
    Sequence::Create()
        .Append(Tween::MoveX(t, 1, 0.5f).OnComplete(note("first end")))
        .Append(Tween::MoveX(t, 2, 0.3f).OnStart(note("second start")).OnComplete(note("second end")))
        .InsertCallback(0.6f, note("cb 0.6"))
        .InsertCallback(0.1f, note("cb 0.1"));
    Engine::Tick();
    EXPECT_EQ(order,
              (std::vector<std::string>{"cb 0.1", "first end", "second start", "cb 0.6", "second end"}));
    EXPECT_EQ(t->position().x, 2);  // the second move started from where the first ended
}

TEST_F(TweenTest, SequenceLoopsRewindAndReplayCallbacks) {
    Transform* t = NewTransform();
    int hits = 0, steps = 0;
    float xAtCallback = -1;
    Sequence::Create()
        .Append(Tween::MoveX(t, 10, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] {
            ++hits;
            // Read inside the callback to show that the move before it has already been set to its
            // end value, exactly 10.
            xAtCallback = t->position().x;
        })
        .Append(Tween::MoveY(t, 5, 0.5f))
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    // One loop is 0.5 + 0.5 = 1 s, or 60 frames. The other 15 frames put the linear X move half
    // way through its 0.5 s, at 5.
    Frames(75);  // a quarter into the second loop
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(t->position().x, 5, 1e-3);
    EXPECT_EQ(t->position().y, 0);  // rewound to the start of the loop
    // 195 frames in all, past the 180 that three loops take.
    Frames(120);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(xAtCallback, 10);
    EXPECT_EQ(t->position(), Vector3(10, 5, 0));
}

TEST_F(TweenTest, SequenceDelayPrependAndNesting) {
    Transform* t = NewTransform();
    Timeline tl;
    Sequence inner = Sequence::Create();
    inner.Append(Tween::MoveX(t, 3, 0.5f)).AppendCallback(tl.At("inner end"));
    Sequence outer = Sequence::Create();
    outer.Append(inner).PrependInterval(0.5f).AppendCallback(tl.At("outer cb")).SetDelay(0.5f);
    EXPECT_TRUE(inner.IsNested());
    inner.Kill();  // nested tweens are controlled through their sequence
    EXPECT_TRUE(inner.IsActive());
    Frames(100);
    EXPECT_EQ(tl.FrameOf("inner end"), 90);  // 0.5 delay + 0.5 prepended + 0.5 move
    EXPECT_EQ(tl.FrameOf("outer cb"), 90);
    EXPECT_EQ(t->position().x, 3);
    // A nested sequence ends together with the one that holds it, even though the Kill above had
    // no effect.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, KillingASequenceFromItsOwnCallbackStopsIt) {
    Transform* t = NewTransform();
    int after = 0;
    Sequence seq = Sequence::Create();
    // The kill arrives while the sequence is still working through this frame. The callback due at
    // the same moment, 0.2 s, must not run, and the second move must never start, so x stays at 1.
    seq.Append(Tween::MoveX(t, 1, 0.2f).OnComplete([&] { seq.Kill(); }))
        .AppendCallback([&] { ++after; })
        .Append(Tween::MoveX(t, 5, 0.2f));
    Frames(60);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(t->position().x, 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, OnlyFreshTweensJoinASequence) {
    Transform* t = NewTransform();
    Tween running = Tween::MoveX(t, 1, 1.0f);
    // Two frames are enough for the tween to count as started, so Append leaves it on its own and
    // the duration stays 0.
    Frames(2);
    Sequence seq = Sequence::Create();
    seq.Append(running);
    EXPECT_FALSE(running.IsNested());
    EXPECT_EQ(seq.Duration(), 0);
    // Even an empty sequence starts on its first frame, which closes it to further parts.
    Frames(1);
    seq.Append(Tween::MoveY(t, 1, 1.0f));  // too late: the sequence has started
    EXPECT_EQ(seq.Duration(), 0);
}
