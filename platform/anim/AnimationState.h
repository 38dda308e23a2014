#pragma once
// Stand-in for a skeletal animation runtime's animation state: tracks that play named
// animations of known durations, queues, completion/end/event callbacks and time scales.
// There are no bones: the state only keeps the clocks the game reads and fires the callbacks.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Signal.h"
#include "platform/engine/Handle.h"

namespace plat {

// An event keyed into an animation at a time in seconds.
struct SpineEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SpineAnimationDef {
    std::string name;
    float duration = 0;
    std::vector<SpineEvent> events;  // sorted by time
};

// What a skeleton knows: its animations and skins.
struct SkeletonData {
    std::string name;
    std::vector<SpineAnimationDef> animations;
    std::vector<std::string> skins;

    const SpineAnimationDef* FindAnimation(const std::string& n) const;
    int FindAnimationIndex(const std::string& n) const;
    // Declaring an animation again replaces its duration and events.
    SpineAnimationDef& AddAnimation(const std::string& n, float duration);
    void AddEvent(const std::string& animation, SpineEvent ev);
    bool HasSkin(const std::string& n) const;
};

class AnimationState;

// One animation playing (or queued) on a track. Callers hold it through a TrackEntryRef,
// which reads as empty once the entry has ended and been disposed.
class TrackEntry final : public Object {
public:
    const std::string& animationName() const { return anim().name; }
    int trackIndex() const { return m_Track; }
    float animationEnd() const { return anim().duration; }
    float trackTime() const { return m_TrackTime; }
    void SetTrackTime(float t) { m_TrackTime = t < 0 ? 0 : t; }
    // Seconds into the current cycle (loops wrap, a finished one-shot holds its end).
    float animationTime() const;
    bool IsComplete() const { return m_TrackTime >= anim().duration; }

    bool loop = false;
    float timeScale = 1;
    float delay = 0;        // seconds before a queued entry starts, measured on the entry before it
    float mixDuration = 0;  // kept for callers; nothing is blended

    Signal<TrackEntry&> Complete;  // each time the animation reaches its end (every loop)
    Signal<TrackEntry&> End;       // when the entry is replaced or cleared
    Signal<TrackEntry&, const SpineEvent&> Event;

private:
    friend class AnimationState;
    TrackEntry(const SkeletonData* data, size_t anim, int track, bool loop_)
        : loop(loop_), m_Data(data), m_Anim(anim), m_Track(track) {}
    // By index: declaring more animations may move the data's list.
    const SpineAnimationDef& anim() const { return m_Data->animations[m_Anim]; }
    void Kill() { Object::Kill(); }
    // A disposed entry taken again from the pool, as new.
    void Reuse(const SkeletonData* data, size_t anim, int track, bool loop_);
    const SkeletonData* m_Data;
    size_t m_Anim;
    int m_Track;
    float m_TrackTime = 0;
    bool m_Started = false;  // has been updated once (events at time 0 fire then)
};

using TrackEntryRef = Handle<TrackEntry>;

class AnimationState {
public:
    explicit AnimationState(const SkeletonData* data) : m_Data(data) {
        m_Tracks.reserve(1);
        m_Disposed.reserve(4);
    }
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    // Replaces what the track plays (the old entry ends). A missing animation logs an error and
    // returns an empty ref without touching the track.
    TrackEntryRef SetAnimation(int track, const std::string& animation, bool loop);
    // Queues after the track's last entry. delay <= 0: start when the previous entry completes
    // (its current loop, for a looping one) plus delay; delay > 0: that many seconds after it started.
    TrackEntryRef AddAnimation(int track, const std::string& animation, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryRef GetCurrent(int track) const;
    bool HasAnimation(const std::string& animation) const;

    void Update(float dt);

    float timeScale = 1;
    Signal<TrackEntry&> Complete;
    Signal<TrackEntry&> End;
    Signal<TrackEntry&, const SpineEvent&> Event;

    // Drops every track and callback without firing anything (a fresh state).
    void Reset();

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
    };
    Track& TrackAt(int track);
    TrackEntry* MakeEntry(int track, const std::string& animation, bool loop);
    void EndEntry(std::unique_ptr<TrackEntry> e);
    void Dispose(std::unique_ptr<TrackEntry> e);
    void UpdateTrack(size_t t, float dt);
    // Fires complete and events for `entry` moving from `from` to its current time.
    bool Apply(TrackEntry* entry, float from);

    const SkeletonData* m_Data;
    std::vector<Track> m_Tracks;
    std::vector<std::unique_ptr<TrackEntry>> m_Disposed;  // freed when no callback can hold them
    int m_Depth = 0;
};

}  // namespace plat
