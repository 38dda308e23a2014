#pragma once
// One running animation check of a view: waits for an animator state to run to its end and
// then finishes the open or the close. Each view owns its two transitions (the in-animation
// and the out-animation), so starting one allocates nothing; UIManager steps the running ones
// once per frame.
#include <functional>

class BaseView;

class ViewTransition {
public:
    enum class Kind { In, Out, OutOnly };

    explicit ViewTransition(BaseView* owner, Kind kind) : m_Owner(owner), m_Kind(kind) {}

    // Out: the close finishes by destroying (isDestroy or not cacheable) or deactivating the view.
    void Start(bool isDestroy = false);
    // OutOnly: plays the out-animation and calls done once it has ended; the view stays open.
    void StartOutOnly(std::function<void()> done);
    void Stop();
    bool IsRunning() const { return m_Running; }
    Kind kind() const { return m_Kind; }
    // One frame; returns false once the transition has ended.
    bool Step();

private:
    BaseView* m_Owner;
    Kind m_Kind;
    bool m_Running = false;
    bool m_Listed = false;
    bool m_IsDestroy = false;
    int m_Frames = 0;
    std::function<void()> m_Done;
    friend class UIManager;
};
