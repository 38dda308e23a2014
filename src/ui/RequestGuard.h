#pragma once
// One request at a time per button. A press that starts a purchase, a rewarded video, a claim
// or a spend takes a hold on its key; further presses of that key are refused while the
// request runs, and until the end of the frame it was pressed in even when it answered at once,
// so however fast the taps come each press acts once and the reward is the one the answer
// grants. The hold is released when the answer comes (Release) or when the last copy of the
// hold goes, so a request whose answer is dropped does not lock its button for good.
#include <memory>
#include <string>

class RequestGuard {
public:
    class Hold {
    public:
        explicit Hold(std::string key) : m_Key(std::move(key)) {}
        ~Hold() { Release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void Release();
        const std::string& key() const { return m_Key; }

    private:
        std::string m_Key;
        bool m_Released = false;
        unsigned m_Generation = 0;
        friend class RequestGuard;
    };
    using Ticket = std::shared_ptr<Hold>;

    // A hold on the key, or none while a request of that key runs or one began this frame.
    static Ticket Begin(const std::string& key);
    // The key of an object's own button (a view or item), with a name when it has several.
    static std::string KeyOf(const void* owner, const char* what = "");
    static bool Busy(const std::string& key);
    // Drops every hold (tests, a reset interface).
    static void Reset();
};
