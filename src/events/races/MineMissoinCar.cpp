/*
 * Turns a player's count into a cart height, pictures and animations. A fill enters at SetCarInfo,
 * which works out the lane's scale for the stage and passes on to ShowAnimator; that compares the
 * new count with beforNum and either places the cart at once, climbs through Move, or rolls back
 * first and then climbs. SetCarUIInfo draws the resting state before and after a climb. Bind has
 * to run before the first fill, since text and pictures are skipped while their handles are empty.
 * Delayed steps and tween callbacks reach the cart through a handle and stop if it is gone.
 */
#include "events/races/MineMissoinCar.h"

#include <algorithm>

#include "core/Log.h"
#include "events/races/RaceDelay.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rankings/MineMissoinDataMgr.h"

namespace {
constexpr const char* kPictures = "Assets/Arts/Textures/MineMissoin/";

std::string Picture(const std::string& name) {
    return std::string(kPictures) + name + ".png";
}
}  // namespace

std::string MineMissoinCar::StagePrefix(int stage) {
    switch (stage) {
        case 1:
            return "blue";
        case 2:
            return "yellow";
        case 3:
            return "purple";
        default:
            return "";
    }
}

// A child that is not found leaves its handle empty, and the code that uses the handle then skips
// that part.
void MineMissoinCar::Bind() {
    plat::Transform* t = transform();
    auto text = [t](const char* path) {
        plat::Transform* c = t->Find(path);
        return c ? plat::MakeHandle(c->gameObject()->GetComponent<plat::Text>()) : plat::Handle<plat::Text>{};
    };
    auto img = [t](const char* path) {
        plat::Transform* c = t->Find(path);
        return c ? plat::MakeHandle(c->gameObject()->GetComponent<plat::Image>())
                 : plat::Handle<plat::Image>{};
    };
    frame = img("frame");
    icon = img("icon");
    cover = img("cover");
    numTMP = text("numTMP");
    for (size_t i = 0; i < effArray.size(); ++i)
        if (plat::Transform* e = t->Find("eff_" + std::to_string(i))) effArray[i] = e->gameObject()->handle();
    if (plat::Text* n = numTMP.Get()) n->SetText("0");
    SetLocalY(startPovot);
}

float MineMissoinCar::LocalY() const {
    return transform()->localPosition().y;
}

void MineMissoinCar::SetLocalY(float y) {
    plat::Vector3 p = transform()->localPosition();
    p.y = y;
    transform()->SetLocalPosition(p);
}

// Clears any flash still lit from an earlier fill before the new one starts.
void MineMissoinCar::HideEffects() {
    for (auto& e : effArray)
        if (plat::GameObject* go = e.Get()) go->SetActive(false);
}

void MineMissoinCar::SetCarInfo(int stage, float top, int num, bool isMe, bool winCar,
                                Callback middlecallback, Callback callback) {
    currentStage = stage;
    MineMissoinDataMgr* mgr = MineMissoinDataMgr::Instance();
    maxLeveNum = mgr ? mgr->GetStageLevelNum(stage) : 3;
    HideEffects();
    endPovot = top;
    // The step is negative, because the start lies below the top: with a start of -760, a top of 0
    // and 3 levels it is about -253.3. Heights therefore subtract it, so count 1 stands at -760 +
    // 253.3, about -506.7.
    oneLevelDistance = (startPovot - top) / static_cast<float>(maxLeveNum);
    ShowAnimator(num, isMe, winCar, winCar ? std::move(middlecallback) : Callback{}, std::move(callback));
    // Stored after ShowAnimator has read the old value; set earlier, the counts would be equal and
    // nothing would animate.
    beforNum = num;
}

// Picks between placing, climbing and falling from the last shown count. The callback runs once
// the cart has come to rest, at once if nothing moves; middlecallback is for a winning cart.
void MineMissoinCar::ShowAnimator(int num, bool isme, bool winCar, Callback middlecallback,
                                  Callback callback) {
    const int b = beforNum;
    // An unchanged count, or the first fill of a cart that has not won (beforNum is -1), needs no
    // drive. A winner that was already shown at this count still reports its crossing, so the
    // chest marker is not lost when the screen is filled again.
    if (b == num || (b == -1 && !winCar)) {
        SetCarUIInfo(num, isme, true);
        if (winCar && middlecallback) middlecallback();
        if (callback) callback();
        return;
    }
    // A winning cart with no earlier count starts from 0 and drives the whole lane.
    const int start = b != -1 ? std::max(b, 0) : 0;
    SetCarUIInfo(start, isme, true);
    if (b < num) {
        Move(num, isme, winCar, winCar ? middlecallback : Callback{}, callback, 0.2f);
        return;
    }
    // The count fell: the ore breaks, the cart shows count 0 and rolls back, then climbs anew.
    ++m_Busy;
    plat::Handle<MineMissoinCar> self = plat::MakeHandle(this);
    racedelay::Delay(this, 0.4f, [self] {
        if (MineMissoinCar* c = self.Get()) c->ShowEff(false);
        SoundManager::PlayAudioEffect("BulbBreak");
    });
    // Both delays count from now: the ore breaks at 0.4 s, the roll-back begins at 0.7 s and lasts
    // 0.8 s. Going from 2 to 1, the cart is at the bottom after about 1.5 s and then climbs to 1;
    // going from 2 to 0, it stays there and the callback runs.
    racedelay::Delay(this, 0.7f, [self, num, isme, winCar, middlecallback, callback] {
        MineMissoinCar* c = self.Get();
        if (!c) return;
        c->SetCarUIInfo(0, isme, false);
        plat::Tween::LocalMoveY(c->transform(), c->startPovot, 0.8f)
            .SetEase(plat::Ease::OutSine)
            .SetUpdate(true)
            .SetTarget(c->transform())
            .OnComplete([self, num, isme, winCar, middlecallback, callback] {
                MineMissoinCar* c = self.Get();
                if (!c) return;
                // The fall ends here; Move counts itself in again within the same call, so
                // Animating has no gap between the two.
                --c->m_Busy;
                if (num > 0)
                    c->Move(num, isme, winCar, winCar ? middlecallback : Callback{}, callback, 0.2f);
                else if (callback)
                    callback();
            });
    });
}

// Draws the cart at rest. With setPos false the height is left alone, which the roll-back needs
// because its tween starts from the current height.
void MineMissoinCar::SetCarUIInfo(int num, bool isme, bool setPos) {
    if (num >= maxLeveNum) {
        // At the stage target the cart is parked past the top of the lane, and its number and
        // pictures keep their last values.
        if (setPos) SetLocalY(endPovot + 420);
        return;
    }
    if (setPos) SetLocalY(startPovot - oneLevelDistance * static_cast<float>(num));
    if (plat::Text* n = numTMP.Get()) n->SetText(std::to_string(num));
    const std::string o = isme ? "1" : "0";
    std::string frameName, coverName;
    // Count 0 has pictures without a stage prefix: "1_1" and "1_2" for the player's own cart,
    // "0_1" and "0_2" for a rival. Above 0, an own cart in stage 1 uses "blue_1_1" and "blue_1_2".
    if (num == 0) {
        frameName = o + "_1";
        coverName = o + "_2";
    } else {
        const std::string prefix = StagePrefix(currentStage);
        if (prefix.empty()) {
            Log::E("error, 没有该阶段： ", currentStage);
        } else {
            frameName = prefix + "_" + o + "_1";
            coverName = prefix + "_" + o + "_2";
        }
    }
    if (plat::Image* f = frame.Get()) f->SetSprite(frameName.empty() ? std::string() : Picture(frameName));
    if (plat::Image* c = cover.Get()) c->SetSprite(coverName.empty() ? std::string() : Picture(coverName));
    if (plat::Image* i = icon.Get()) {
        i->gameObject()->SetActive(num > 0);
        if (num > 0) i->SetSprite(Picture(GetCarImgName(num, isme)));
    }
}

// The ore picture depends on stage and count alone, so count 2 in stage 2 gives "yellow_2" for own
// and rival carts alike.
std::string MineMissoinCar::GetCarImgName(int num, bool /*isMe*/) const {
    const std::string prefix = StagePrefix(currentStage);
    return prefix.empty() ? std::to_string(num) : prefix + "_" + std::to_string(num);
}

// Drives to the height of endNum, or 450 past the top for the winner. Number and pictures stay as
// they were during the drive and change on arrival.
void MineMissoinCar::Move(int endNum, bool isme, bool winCar, Callback middlecallback, Callback callback,
                          float delay) {
    const float target = winCar ? endPovot + 450 : startPovot - oneLevelDistance * static_cast<float>(endNum);
    ++m_Busy;
    plat::Handle<MineMissoinCar> self = plat::MakeHandle(this);
    // The winning cart's ribbon and sound come 400 units before the end of its drive, the chest
    // marker once it crosses the top of the lane; each once.
    auto ribbon = std::make_shared<bool>(false);
    // Held by shared pointer because the update lambda captures by value and could not change a
    // plain bool of its own.
    auto crossed = std::make_shared<bool>(false);
    const float top = endPovot;
    plat::Tween::LocalMoveY(transform(), target, 2.0f)
        .SetDelay(delay)
        .SetEase(winCar ? plat::Ease::Linear : plat::Ease::OutSine)
        .SetUpdate(true)
        .SetTarget(transform())
        .OnUpdate([self, winCar, isme, target, top, ribbon, crossed, middlecallback] {
            MineMissoinCar* c = self.Get();
            if (!c || !winCar) return;
            const float y = c->LocalY();
            // With a top of 0 the target is 450, so the ribbon starts above 50 and the crossing
            // counts above 0. If one frame jumps past both, the ribbon goes first.
            if (!*ribbon && y > target - 400) {
                *ribbon = true;
                EffectManager::Instance().PlayByWorldPos(10506, c->transform()->position(), {0, 0});
                SoundManager::PlayAudioEffect(isme ? "YouWin" : "OthersWin");
            }
            if (!*crossed && y > top) {
                *crossed = true;
                if (middlecallback) middlecallback();
            }
        })
        .OnComplete([self, endNum, isme, callback] {
            MineMissoinCar* c = self.Get();
            if (!c) return;
            --c->m_Busy;
            if (plat::Text* n = c->numTMP.Get()) n->SetText(std::to_string(endNum));
            // Below the stage target the arrival flashes the ore gain and redraws the cart for its
            // new count. At the target this is left out, so the cart stays where the drive ended
            // instead of being moved to the parking height.
            if (endNum < c->maxLeveNum) {
                c->ShowEff(true);
                SoundManager::PlayAudioEffect("GetCrystal");
                c->SetCarUIInfo(endNum, isme, true);
            }
            if (callback) callback();
        });
}

// The order of the effects differs from the stage order: stages 1, 2 and 3 use 0, 2 and 1 for a
// break and 3, 5 and 4 for a gain. The result must stay below 6, as it indexes effArray directly.
int MineMissoinCar::EffIndex(bool forword) const {
    switch (currentStage) {
        case 1:
            return forword ? 3 : 0;
        case 3:
            return forword ? 4 : 1;
        case 2:
            return forword ? 5 : 2;
        default:
            return 0;
    }
}

// Lights the effect for one second. The delay holds the effect's own handle, so it does not depend
// on the cart when it fires.
void MineMissoinCar::ShowEff(bool forword) {
    plat::GameObject* eff = effArray[static_cast<size_t>(EffIndex(forword))].Get();
    if (!eff) return;
    eff->SetActive(true);
    plat::Handle<plat::GameObject> h = eff->handle();
    racedelay::Delay(this, 1.0f, [h] {
        if (plat::GameObject* go = h.Get()) go->SetActive(false);
    });
}
