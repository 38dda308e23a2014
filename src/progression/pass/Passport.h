#pragma once
// The battle-pass window's content: the list of level rows and the bonus bank, the progress
// area (level badge and exp bar, or the bank's bar past the last row), the banner, the season
// count-down and the marker lines at the current row. It draws the level and exp it showed last
// (animationLevel/animationExp) and moves them on to the saved ones when it opens.
#include <vector>

#include "core/Disposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Routines.h"

class Item_TwoPassportReward;
class AssetContainer;
namespace plat {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Image;
class Animator;
struct PointerEventData;
}  // namespace plat

class Passport final : public plat::Component {
public:
    static constexpr int CollectCoinReward = 100;  // bank coins for every ...
    static constexpr int MaxCollectCount = 10;     // ... 10 exp past the last row
    static constexpr float kRowHeight = 260;
    static constexpr float kBarWidth = 310;
    static constexpr float kBankBarWidth = 530;
    // Set by the premium grant: the next opening plays the premium reveal.
    static inline bool playGoldMapUnlock = false;

    static Passport* Instance() { return s_Instance.Get(); }
    // The premium offer; the buy buttons and row 1's premium cell call it.
    static void OpenOffer();
    // The rate of one elastic step beyond an end of the list.
    static float GetDampingRate(float y1, float y2, float total);
    // One drag step beyond an end: the list position `y` pulled back towards `last` (the
    // position of the step before, updated here), never more than 120 past the end.
    static float DampedY(float y, float& last, float maxY);

    void Build();
    void OnOpen();
    void OnClose();
    void SetProgress(int level, int exp);
    void UpdateBonusbankDes();
    void UpdateLinePosition(int level);
    float GetScrollContentYByCurLevel(int level) const;
    void RefreshPerSecond();
    void NewTreasureSeason();
    void OnScrollChange();
    void OnScrollMove(plat::PointerEventData& e);
    float ContentMaxY() const { return contentMaxY; }
    void OnClick_Close();
    void OnClick_Help();
    // Rows shown, index = row id - 1.
    const std::vector<plat::Handle<Item_TwoPassportReward>>& Rows() const { return twoRewards; }
    int RowCount() const { return static_cast<int>(twoRewards.size()); }
    bool Revealing() const { return m_Revealing; }
    // The opening's sequence (exp, level-ups, bank) is still playing.
    bool Animating() const { return m_Animating; }

    // Seconds of a bar fill from its width now to `progress` (0..1) of the full bar, at most 0.7.
    float GetProgressAnimation(float progress) const;
    // Fills the bar to `progress` over `duration`, its text counting up to targetExp of totalExp.
    void PlayProgressAnimation(float progress, float duration, int targetExp, int totalExp);

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    plat::Routine IE_Animations();
    plat::Routine IE_PlayUnLockAnimation();
    plat::Routine IE_PlayBonusBankAnimation();
    plat::Routine IE_GoldMapUnlock();
    float LineOutLength(const char* state) const;
    void PlayLines(const char* up, const char* down);
    void PlayGoldMapUnlock();
    void SetBar(plat::RectTransform* bar, float width);
    void Bind();

    static inline plat::Handle<Passport> s_Instance;
    std::vector<plat::Handle<Item_TwoPassportReward>> twoRewards;
    plat::Handle<plat::Text> endCountdown;
    plat::Handle<plat::RectTransform> progressRTrans;
    plat::Handle<plat::Text> progressTMP;
    plat::Handle<AssetContainer> progressReward;
    plat::Handle<plat::GameObject> indexGObj;
    plat::Handle<plat::Text> indexTMP;
    plat::Handle<plat::ScrollRect> scrollRect;
    plat::Handle<plat::RectTransform> content;
    plat::Handle<plat::GameObject> bonusBank;
    plat::Handle<plat::Text> bonusBankDes;
    plat::Handle<plat::Text> bonusBankNotReachedDes;
    plat::Handle<plat::Text> bonusBankCoinCount;
    plat::Handle<plat::RectTransform> bonusBankProgressRTrans;
    plat::Handle<plat::RectTransform> upLineRTrans;
    plat::Handle<plat::RectTransform> buttonLineRTrans;
    plat::Handle<plat::Animator> progressContentAnimator;
    plat::Handle<plat::GameObject> progressContentEffectA;
    plat::Handle<plat::GameObject> progressContentEffectB;
    plat::Handle<plat::GameObject> bonusBankLockAnimator;
    plat::Handle<plat::Image> passportIconImg;
    std::vector<plat::Handle<plat::GameObject>> goldMapBtns;
    DisposableList m_Events;
    float contentMaxY = 0;
    float lastY = 0;
    bool m_Built = false;
    bool m_Bound = false;
    bool m_Revealing = false;
    bool m_Animating = false;
    float m_RevealLeft = 0;
    plat::RoutineHandle m_Sequence, m_Reveal;
};
