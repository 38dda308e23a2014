// Building sequences: the timeline of nested tweens and callbacks.
#include <string>

#include "platform/engine/Debug.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"

namespace plat {

using namespace tween_detail;

// Starts with no length; the duration grows as tweens, callbacks and intervals are added.
Sequence Sequence::Create() {
    return Sequence(Acquire(Kind::Sequence, 0));
}

namespace {
// Length of a nested tween on its parent's timeline.
float Span(const TweenData& t) {
    // Endless or zero loops count as one pass, so the length is never negative through them. Delay
    // 0.5, duration 2 and 3 loops give 6.5.
    int loops = t.loops < 1 ? 1 : t.loops;
    return t.delay + t.duration * static_cast<float>(loops);
}

// Gate for the building calls: a null result means the sequence must be left unchanged. An ended
// sequence gives null without a log entry.
TweenData* Editable(TweenData* seq, const char* op) {
    if (!seq) return nullptr;
    if (seq->parent) {
        Debug::LogError(std::string("Tween: Sequence::") + op +
                        " on a sequence nested in another is ignored");
        return nullptr;
    }
    if (seq->started || seq->time > 0) {
        Debug::LogError(std::string("Tween: Sequence::") + op + " after the sequence has started is ignored");
        return nullptr;
    }
    return seq;
}
}  // namespace

bool Sequence::Add(float at, const TweenRef& ref, bool isJoin) {
    TweenData* seq = Editable(Live(), isJoin ? "Join" : "Insert");
    if (!seq) return false;
    TweenData* c = ref.Live();
    if (!c) {
        Debug::LogWarning("Tween: adding an ended tween to a sequence is ignored");
        return false;
    }
    if (c == seq || c->parent || c->started || c->time > 0) {
        Debug::LogError("Tween: only a fresh tween that is not in a sequence can be added to a sequence");
        return false;
    }
    for (TweenData* p = seq->parent; p; p = p->parent)
        if (p == c) return false;
    // Must precede Span, so that the stored loop count and the length on the timeline agree.
    if (c->loops < 0) {
        Debug::LogWarning("Tween: a nested tween cannot loop for ever; it plays once");
        c->loops = 1;
    }
    if (at < 0) at = 0;
    Adopt(*seq, *c);
    SeqItem item;
    item.tween = c;
    item.start = at;
    // The length is taken once, here. SetDelay and SetLoops do not update this item, so set them
    // on the child before adding it.
    item.end = at + Span(*c);
    if (item.end > seq->duration) seq->duration = item.end;
    seq->items.push_back(std::move(item));
    seq->lastStart = at;
    return true;
}

// Starts at the current end, trailing intervals included: with a duration of 2, a child of length
// 1 takes 2 to 3.
Sequence& Sequence::Append(const TweenRef& t) {
    if (TweenData* seq = Live()) Add(seq->duration, t, false);
    return *this;
}

// Uses the start of the tween added last, not the latest one on the timeline. Callbacks and
// appended intervals leave that start alone.
Sequence& Sequence::Join(const TweenRef& t) {
    if (TweenData* seq = Live()) Add(seq->lastStart, t, true);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenRef& t) {
    Add(at, t, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenData* seq = Editable(Live(), "AppendInterval"))
        if (seconds > 0) seq->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenData* seq = Editable(Live(), "PrependInterval");
    if (!seq || seconds <= 0) return *this;
    // Everything already placed moves together, lastStart included, so a later Join still lines up
    // with the same tween.
    for (SeqItem& item : seq->items) {
        item.start += seconds;
        item.end += seconds;
    }
    seq->lastStart += seconds;
    seq->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenData* seq = Live()) InsertCallback(seq->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    TweenData* seq = Editable(Live(), "InsertCallback");
    if (!seq) return *this;
    SeqItem item;
    item.callback = std::move(fn);
    // A callback has no length, but one placed past the end extends the sequence to its own time.
    item.start = item.end = at < 0 ? 0 : at;
    if (item.end > seq->duration) seq->duration = item.end;
    seq->items.push_back(std::move(item));
    return *this;
}

}  // namespace plat
