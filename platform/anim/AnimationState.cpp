#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"

namespace plat {

int SkeletonData::FindAnimationIndex(const std::string& n) const {
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].name == n) return static_cast<int>(i);
    return -1;
}

const SpineAnimationDef* SkeletonData::FindAnimation(const std::string& n) const {
    int i = FindAnimationIndex(n);
    return i >= 0 ? &animations[static_cast<size_t>(i)] : nullptr;
}

SpineAnimationDef& SkeletonData::AddAnimation(const std::string& n, float duration) {
    int i = FindAnimationIndex(n);
    if (i < 0) {
        animations.push_back({n, 0, {}});
        i = static_cast<int>(animations.size()) - 1;
    }
    SpineAnimationDef& a = animations[static_cast<size_t>(i)];
    a.duration = duration > 0 ? duration : 0;
    return a;
}

void SkeletonData::AddEvent(const std::string& animation, SpineEvent ev) {
    int i = FindAnimationIndex(animation);
    if (i < 0) {
        Debug::LogError("Skeleton " + name + ": event '" + ev.name + "' on unknown animation '" + animation +
                        "'");
        return;
    }
    auto& evs = animations[static_cast<size_t>(i)].events;
    auto at = std::upper_bound(evs.begin(), evs.end(), ev.time,
                               [](float t, const SpineEvent& e) { return t < e.time; });
    evs.insert(at, std::move(ev));
}

bool SkeletonData::HasSkin(const std::string& n) const {
    return n == "default" || std::find(skins.begin(), skins.end(), n) != skins.end();
}

float TrackEntry::animationTime() const {
    float d = anim().duration;
    if (d <= 0) return 0;
    return loop ? std::fmod(m_TrackTime, d) : std::min(m_TrackTime, d);
}

void TrackEntry::Reuse(const SkeletonData* data, size_t anim_, int track, bool loop_) {
    Renew();
    loop = loop_;
    timeScale = 1;
    delay = 0;
    mixDuration = 0;
    Complete.Reset();
    End.Reset();
    Event.Reset();
    m_Data = data;
    m_Anim = anim_;
    m_Track = track;
    m_TrackTime = 0;
    m_Started = false;
}

namespace {
constexpr int kMaxTracks = 256;
constexpr size_t kPooledEntries = 256;
// Entries no state holds any more, reused so that playing an animation needs no new memory.
// Never destroyed: states torn down at process exit may still return theirs.
std::vector<std::unique_ptr<TrackEntry>>& EntryPool() {
    static auto* pool = [] {
        auto* p = new std::vector<std::unique_ptr<TrackEntry>>();
        p->reserve(kPooledEntries);
        return p;
    }();
    return *pool;
}
// Keeps disposed entries alive until no callback can still be running on them.
struct Depth {
    int& d;
    std::vector<std::unique_ptr<TrackEntry>>& bin;
    Depth(int& depth, std::vector<std::unique_ptr<TrackEntry>>& b) : d(depth), bin(b) { ++d; }
    ~Depth() {
        if (--d != 0) return;
        auto& pool = EntryPool();
        for (auto& e : bin) {
            if (pool.size() >= kPooledEntries) break;
            // What the callbacks hold goes now, as it did when entries were freed.
            e->Complete.Clear();
            e->End.Clear();
            e->Event.Clear();
            pool.push_back(std::move(e));
        }
        bin.clear();
    }
};
}  // namespace

AnimationState::~AnimationState() {
    // The entries go back to the pool (ended for every handle), so a state made again for the
    // next object does not need new ones.
    auto& pool = EntryPool();
    auto give = [&pool](std::unique_ptr<TrackEntry>& e) {
        if (!e) return;
        e->Kill();
        e->Complete.Clear();
        e->End.Clear();
        e->Event.Clear();
        if (pool.size() < kPooledEntries) pool.push_back(std::move(e));
    };
    for (auto& tr : m_Tracks) {
        give(tr.current);
        for (auto& q : tr.queue) give(q);
    }
    for (auto& e : m_Disposed) give(e);
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    size_t i = static_cast<size_t>(track);
    if (m_Tracks.size() <= i) m_Tracks.resize(i + 1);
    return m_Tracks[i];
}

bool AnimationState::HasAnimation(const std::string& animation) const {
    return m_Data && m_Data->FindAnimation(animation);
}

TrackEntry* AnimationState::MakeEntry(int track, const std::string& animation, bool loop) {
    int index = m_Data ? m_Data->FindAnimationIndex(animation) : -1;
    if (index < 0) {
        Debug::LogError("Animation not found: " + animation +
                        (m_Data ? " (skeleton " + m_Data->name + ")" : ""));
        return nullptr;
    }
    if (track < 0 || track >= kMaxTracks) {
        Debug::LogError("Animation track out of range: " + std::to_string(track));
        return nullptr;
    }
    auto& pool = EntryPool();
    if (pool.empty()) {
        auto* e = new TrackEntry(m_Data, static_cast<size_t>(index), track, loop);
        e->Complete.Reserve(1);  // its one completion callback, kept when the entry is reused
        return e;
    }
    TrackEntry* e = pool.back().release();
    pool.pop_back();
    e->Reuse(m_Data, static_cast<size_t>(index), track, loop);
    return e;
}

void AnimationState::Dispose(std::unique_ptr<TrackEntry> e) {
    if (!e) return;
    e->Kill();
    m_Disposed.push_back(std::move(e));
}

void AnimationState::EndEntry(std::unique_ptr<TrackEntry> e) {
    if (!e) return;
    TrackEntry& ref = *e;
    m_Disposed.push_back(std::move(e));  // parked first: an End callback may reach the track again
    ref.End(ref);
    End(ref);
    ref.Kill();
}

TrackEntryRef AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    Depth depth(m_Depth, m_Disposed);
    TrackEntry* raw = MakeEntry(track, animation, loop);
    if (!raw) return {};
    TrackEntryRef ref = MakeHandle(raw);
    Track& tr = TrackAt(track);
    std::unique_ptr<TrackEntry> old = std::move(tr.current);
    // Disposing fires nothing, so the queue is emptied in place and keeps its memory.
    for (auto& q : tr.queue) Dispose(std::move(q));  // never started: no End
    tr.queue.clear();
    tr.current.reset(raw);
    EndEntry(std::move(old));
    return ref;
}

TrackEntryRef AnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    Depth depth(m_Depth, m_Disposed);
    TrackEntry* raw = MakeEntry(track, animation, loop);
    if (!raw) return {};
    TrackEntryRef ref = MakeHandle(raw);
    Track& tr = TrackAt(track);
    TrackEntry* last = !tr.queue.empty() ? tr.queue.back().get() : tr.current.get();
    if (!last) {
        raw->delay = delay > 0 ? delay : 0;
        tr.current.reset(raw);
        return ref;
    }
    if (delay <= 0) {
        float d = last->animationEnd();
        if (d > 0)
            delay +=
                last->loop ? d * (1.0f + std::floor(last->m_TrackTime / d)) : std::max(d, last->m_TrackTime);
        else
            delay += last->m_TrackTime;
        if (delay < 0) delay = 0;
    }
    raw->delay = delay;
    tr.queue.emplace_back(raw);
    return ref;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return;
    Depth depth(m_Depth, m_Disposed);
    Track& tr = m_Tracks[static_cast<size_t>(track)];
    std::unique_ptr<TrackEntry> old = std::move(tr.current);
    for (auto& q : tr.queue) Dispose(std::move(q));
    tr.queue.clear();
    EndEntry(std::move(old));
}

void AnimationState::ClearTracks() {
    Depth depth(m_Depth, m_Disposed);
    for (size_t i = 0; i < m_Tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntryRef AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return {};
    return MakeHandle(m_Tracks[static_cast<size_t>(track)].current.get());
}

void AnimationState::Reset() {
    Depth depth(m_Depth, m_Disposed);
    for (auto& tr : m_Tracks) {
        Dispose(std::move(tr.current));
        for (auto& q : tr.queue) Dispose(std::move(q));
        tr.queue.clear();
    }
    // The emptied tracks stay, with their queues' memory: the next clip queued after a reset
    // needs none.
    Complete.Clear();
    End.Clear();
    Event.Clear();
    timeScale = 1;
}

bool AnimationState::Apply(TrackEntry* e, float from) {
    const std::shared_ptr<LifeToken> life = e->Life();
    const float to = e->m_TrackTime;
    const bool first = !e->m_Started;
    e->m_Started = true;
    const float d = e->animationEnd();
    // Fires events in (lo, hi] of one cycle (and at lo itself on the entry's first update).
    auto fireEvents = [&](float lo, float hi, bool includeLo) {
        for (size_t i = 0; life->alive && i < e->anim().events.size(); ++i) {
            const SpineEvent& ev = e->anim().events[i];
            if (ev.time > hi) break;
            if (ev.time > lo || (includeLo && ev.time == lo)) {
                SpineEvent copy = ev;  // the list may change inside a callback
                e->Event(*e, copy);
                if (life->alive) Event(*e, copy);
            }
        }
        return static_cast<bool>(life->alive);
    };
    auto complete = [&]() {
        e->Complete(*e);
        if (life->alive) Complete(*e);
        return static_cast<bool>(life->alive);
    };
    if (d <= 0) {
        if (!first) return true;
        return fireEvents(0, 0, true) && complete();
    }
    if (!e->loop) {
        if (!fireEvents(from, std::min(to, d), first && from == 0)) return false;
        if (from < d && to >= d) return complete();
        return true;
    }
    // Looping: walk the cycles crossed this update, completing at each end.
    float cycle = std::floor(from / d);
    float lo = from - cycle * d;
    bool includeLo = first && from == 0;
    for (int guard = 0; guard < 64; ++guard) {
        float cycleEnd = (cycle + 1) * d;
        if (to < cycleEnd) return fireEvents(lo, to - cycle * d, includeLo);
        if (!fireEvents(lo, d, includeLo) || !complete()) return false;
        cycle += 1;
        lo = 0;
        includeLo = true;  // events at the start of the next cycle
    }
    return true;
}

void AnimationState::UpdateTrack(size_t t, float dt) {
    for (int guard = 0; guard < 32; ++guard) {
        TrackEntry* e = m_Tracks[t].current.get();
        if (!e) return;
        float step = dt * e->timeScale;
        if (e->delay > 0) {
            if (step < e->delay) {
                e->delay -= step;
                return;
            }
            step -= e->delay;
            e->delay = 0;
        }
        TrackEntry* next = m_Tracks[t].queue.empty() ? nullptr : m_Tracks[t].queue.front().get();
        const float from = e->m_TrackTime;
        const float end = from + step;
        const bool switching = next && end >= next->delay;
        e->m_TrackTime = switching ? std::max(next->delay, from) : end;
        if (!Apply(e, from)) return;  // a callback replaced or cleared the entry
        if (!switching) return;
        Track& tr = m_Tracks[t];
        if (tr.current.get() != e || tr.queue.empty() || tr.queue.front().get() != next) return;
        float leftover = end - e->m_TrackTime;
        dt = e->timeScale != 0 ? leftover / e->timeScale : 0.0f;
        std::unique_ptr<TrackEntry> old = std::move(tr.current);
        tr.current = std::move(tr.queue.front());
        tr.queue.erase(tr.queue.begin());
        tr.current->delay = 0;
        EndEntry(std::move(old));
        // Loop: the new entry takes the rest of this update (its time-0 events fire now).
    }
}

void AnimationState::Update(float dt) {
    if (!(dt >= 0)) dt = 0;  // negative or NaN time does not run animations backwards
    Depth depth(m_Depth, m_Disposed);
    dt *= timeScale;
    for (size_t t = 0; t < m_Tracks.size(); ++t) UpdateTrack(t, dt);
}

}  // namespace plat
