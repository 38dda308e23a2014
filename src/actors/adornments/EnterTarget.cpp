/*
 * Keeps the board of wanted foods over an end hole and answers, by ball style, whether a food is
 * wanted or refused. Attach puts the view under the hole, then SetTargetInfo reads the playing
 * level's targets and stores the flags, the entries and the path that the other methods work from.
 * IsClearBall, isNoLikeFood and ClearBallCallbackPath read that state. PlayAnim and state_Complete
 * form a loop that holds the "eat" animation while food is still on its way, and Release resets it
 * all for the next use.
 */
#include "actors/adornments/EnterTarget.h"

#include "app/AssetLoader.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelManager.h"
#include "level/balls/BaseBall.h"
#include "level/elements/BallElement.h"
#include "level/elements/ResultElement.h"
#include "level/track/Path.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
plat::SpriteRenderer* SpriteOf(plat::GameObject* go) {
    return go ? go->GetComponent<plat::SpriteRenderer>() : nullptr;
}
}  // namespace

void EnterTarget::Attach(GameData* data, plat::Transform* hole) {
    SetPlayerDta(data);
    // Item handles from an earlier view are dropped here, so SetTargetInfo clones new items from
    // this view's model.
    m_ItemList.clear();
    ShowViewUnder(hole);
    // The model is just the pattern that SetTargetInfo clones, so it stays hidden itself.
    if (plat::GameObject* model = Child("targetTrans/target/model")) model->SetActive(false);
}

void EnterTarget::SetTargetInfo(const EnterTargetInfo& info, Path* path_, int r_) {
    path = path_;
    // PlayAnim ignores a name equal to the current one; clearing it makes "idle" start even if it
    // was the last name recorded.
    animationName.clear();
    PlayAnim("idle", true);
    enterTargetOpen = angerOpen = false;
    // A Praise or Anger target opens the board. Anger also makes the creature refuse rotten food,
    // and so does a Boss target with subType 10, which on its own leaves the board closed.
    for (const TargetInfo& t : LevelManager::Instance().PlayingTargetInfos()) {
        if (t.subType == static_cast<int>(BallStyle::Praise) ||
            t.subType == static_cast<int>(BallStyle::Anger))
            enterTargetOpen = true;
        if (t.subType == static_cast<int>(BallStyle::Anger)) angerOpen = true;
        if (t.type == static_cast<int>(TargetType::Boss) && t.subType == 10) angerOpen = true;
    }
    enterTargetInfo = info;
    const int n = static_cast<int>(info.enterTargetInfos.size());
    plat::GameObject* board = Child("targetTrans");
    // An open target with no entries still hides the board, and the layout below is skipped.
    if (board) board->SetActive(enterTargetOpen && n > 0);
    if (!enterTargetOpen || n == 0 || !board) return;
    const plat::Vector2 at = info.Position();
    board->transform()->SetLocalPosition({at.x, at.y, 0});
    board->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(info.r)});
    plat::GameObject* target = Child("targetTrans/target");
    plat::GameObject* clone = Child("targetTrans/target/model");
    // Clones are added only up to n. A later call with fewer entries keeps the surplus items and
    // hides them in the loop below.
    while (target && clone && static_cast<int>(m_ItemList.size()) < n) {
        plat::GameObject* item = plat::GameObject::Instantiate(*clone, target->transform());
        m_ItemList.push_back(plat::MakeHandle(item));
    }
    for (int k = 0; k < static_cast<int>(m_ItemList.size()); ++k) {
        plat::GameObject* item = m_ItemList[static_cast<size_t>(k)].Get();
        if (!item) continue;
        item->SetActive(k < n);
        if (k >= n) continue;
        const int style = info.enterTargetInfos[static_cast<size_t>(k)].subType + FoodBase;
        item->transform()->SetLocalScale({1, 1, 1});
        // Items are centred 92 apart: for n = 3 they sit at -92, 0 and 92, and the board is 92 * 3
        // + 28 = 304 wide.
        item->transform()->SetLocalPosition({ItemX(k, n), 0, 0});
        // The board itself is turned by info.r, so the item takes that turn back along with r_.
        // With info.r = 90 and r_ = 0 the item gets -90 and its picture stays upright on the
        // turned board.
        item->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(-info.r - r_)});
        if (auto* s = SpriteOf(item))
            s->sprite = "Assets/Arts/Textures/Scene/Ball/" + std::to_string(style) + ".png";
    }
    const plat::Vector2 size{BoardWidth(n), 98};
    if (auto* s = SpriteOf(target)) s->size = size;
    if (auto* red = SpriteOf(Child("targetTrans/target/Red/targetRed"))) {
        red->size = size;
        red->color.a = 0;
    }
}

void EnterTarget::PlayAnim(const std::string& name, bool isLoop) {
    if (name == animationName) return;
    // The name is recorded before the skeleton is looked up, so animationName holds the last
    // request even when there is nothing to play it on.
    animationName = name;
    plat::GameObject* bottom = Child("bottom");
    auto* skeleton = bottom ? bottom->GetComponent<plat::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    plat::TrackEntryRef entry = skeleton->state().SetAnimation(0, name, isLoop);
    if (name != "eat") return;
    // Spine raises Complete at the end of every loop, so state_Complete gets to decide after each
    // bite whether to go on.
    if (plat::TrackEntry* e = entry.Get()) e->Complete.Add([this](plat::TrackEntry&) { state_Complete(); });
}

bool EnterTarget::IsClearBall(int style) const {
    if (!enterTargetOpen) return false;
    for (const TargetInfo& t : enterTargetInfo.enterTargetInfos)
        if (t.subType + FoodBase == style) return true;
    return false;
}

// The return value depends on the style and angerOpen alone; the cooldown only limits the
// animation. A caller can therefore ask with isAnim false without any side effect.
bool EnterTarget::isNoLikeFood(int style, bool isAnim) {
    if (style < static_cast<int>(BallStyle::BadDonutBall) ||
        style > static_cast<int>(BallStyle::BadJellyBall) || !angerOpen)
        return false;
    ResultElement* result = m_PlayerData ? m_PlayerData->m_ResultElement.get() : nullptr;
    const int frame = GameController::g_CurLogicFrame;
    if (isAnim && result && frame >= result->m_AnimTime) {
        if (plat::GameObject* view = View())
            if (auto* anim = view->GetComponent<plat::Animator>()) anim->Play("target_wrong", -1, 0);
        // m_AnimTime is the first frame at which a refusal may play again: one played at frame 100
        // blocks others until 145. It lives in the shared result element, so targets with the same
        // player data share the cooldown.
        result->m_AnimTime = frame + RefusalFrames;
    }
    return true;
}

void EnterTarget::ClearBallCallbackPath(int style) {
    if (!enterTargetOpen) return;
    const auto& entries = enterTargetInfo.enterTargetInfos;
    // The loop does not stop at the first match: two entries wanting the same food each send their
    // own event and play the sound.
    for (size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].subType + FoodBase != style) continue;
        // The creature's own position stands in when the entry has no live board item.
        plat::Vector3 at = logicPosition;
        if (k < m_ItemList.size())
            if (plat::GameObject* item = m_ItemList[k].Get()) {
                at = item->transform()->position();
                if (auto* anim = item->GetComponent<plat::Animator>()) anim->Play("FoodBall_Idle", -1, 0);
            }
        // The event carries Praise rather than the food's own style, as Praise is the style of the
        // level target being counted.
        TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::Praise, BallStyle::Praise,
                                                   plat::Vector2{at.x, at.y}, 0, 0});
        SoundManager::PlayAudioEffect("CorrectFood");
    }
}

void EnterTarget::state_Complete() {
    if (m_PlayerData && path) {
        for (const BaseBall* b : m_PlayerData->m_BallElement->otherBalls) {
            if (!b || b->ownerPath != path) continue;
            const BallStyle s = b->Style();
            const bool food =
                (s >= BallStyle::DonutBall && s <= BallStyle::OreoBall) || s == BallStyle::OreoOneBall;
            // Food more than 246 short of the track's end keeps "eat" running. On a track of 1000,
            // food at 700 does so and food at 800 does not.
            if (food && b->progress < path->TotalDistance() - 246) return;
        }
    }
    PlayAnim("idle", true);
}

void EnterTarget::Release() {
    if (auto* red = SpriteOf(Child("targetTrans/target/Red/targetRed"))) red->color.a = 0;
    for (auto& h : m_ItemList)
        if (plat::GameObject* item = h.Get()) item->SetActive(false);
    m_ItemList.clear();
    animationName.clear();
    // Without a path, state_Complete skips its scan of the balls and goes straight to "idle".
    path = nullptr;
    enterTargetInfo = {};
    enterTargetOpen = angerOpen = false;
    BaseAdornment::Release();
}
