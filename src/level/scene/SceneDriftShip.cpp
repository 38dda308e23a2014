/*
 * Counts arriving bottles for a ship, then runs its departure as a state machine on logic frames.
 * ClearBallCallback only promises and queues a bottle; the next UpdateLogic launches the queue, a
 * landing raises RealityCount through KnifeFlyEnd, and showNum follows in steps until it meets
 * targetNum. From there m_ShipType moves through the stones' effect, the sail and the box, with
 * nextTextFrame as the one timer for both count and stages. Layout works out the stones, the box
 * and the sail's end during InitData.
 */
#include "level/scene/SceneDriftShip.h"

#include "actors/AdornmentFactory.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/elements/SkillObjectElement.h"
#include "level/scene/CollectorFlights.h"
#include "level/scene/DriftStone.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "shooter/skills/DriftBottleFly.h"

namespace {
int Now() {
    return GameController::g_CurLogicFrame;
}
void PlayState(plat::GameObject* go, const std::string& state) {
    if (auto* anim = go ? go->GetComponent<plat::Animator>() : nullptr) {
        anim->SetEnabled(true);
        anim->Play(state, -1, 0);
    }
}
void Place(plat::GameObject* go, plat::Vector2 at) {
    if (go) go->transform()->SetLocalPosition({at.x, at.y, 0});
}
const std::string kShipIdle = "Ship_Idle", kShipOut = "Ship_Out", kIdle = "idle", kScale = "scale",
                  kNumOut = "DriftShip_num_Out", kEmojiIn = "pirate_emoji_In";
}  // namespace

// The double remainder keeps negative kinds in range: -1 becomes 2 and reads the third size.
plat::Vector2 SceneDriftShip::StoneSize(int kind) {
    static constexpr plat::Vector2 sizes[] = {{76, 54}, {43, 26.5f}, {55, 62}};
    return sizes[((kind % 3) + 3) % 3];
}

// The row's length L is 43 units per second of sailing, so 5 seconds give 215. A type outside 0 to
// 2 returns no stones and leaves the points at zero.
SceneDriftShip::StoneLayout SceneDriftShip::Layout(float time, int type) {
    StoneLayout out;
    if (type < 0 || type > 2) return out;
    const int L = static_cast<int>(time * 43);
    int n = 0;
    // A stone joins while its middle still falls within L, so the last one may stick out past it.
    // With L = 215 to the right, widths 76, 43, 55 and 76 fit, because the fourth has its middle
    // at 174 + 38 = 212. L below 2 leaves no stones.
    if (L >= 2) {
        float s = 0;
        while (s < static_cast<float>(L)) {
            const plat::Vector2 size = StoneSize(n % 3);
            const float d = type == 0 ? size.x : size.y;
            if (s + d / 2 > static_cast<float>(L)) break;
            s += d;
            ++n;
            if (n >= L - 1) break;
        }
    }
    out.stones.reserve(static_cast<size_t>(n));
    if (type == 0) {
        float b = 31;
        for (int j = 0; j < n; ++j) {
            b += StoneSize(j % 3).x;
            out.stones.push_back({b, j % 3 == 1 ? 6.0f : 0.0f});
        }
        // The gap to the box depends on the last stone's kind: four stones end at 281 with m = 0,
        // so the box stands at 281 + 76 = 357. An empty row counts as kind 0.
        const int m = n == 0 ? 0 : (n - 1) % 3;
        const float e = m == 0 ? 76.0f : m == 1 ? 68.0f : 87.0f;
        out.box = {b + e, 0};
        out.text = {-6.3f, -45};
        out.sailEnd = {out.box.x - 100, out.box.y};
        out.emoji = {3.9f, 44};
    } else if (type == 1) {
        float a = 40;
        if (n > 0) {
            // a is the centre of the stone farthest from the ship. Three stones take 54 + 26.5 +
            // 62 = 142.5, and tail adjusts for the remaining n % 3: five stones give 142.5 + 71 +
            // 63.5 = 277.
            static constexpr float tail[] = {-31, 27, 63.5f};
            a = static_cast<float>(n / 3) * 142.5f + 71 + tail[n % 3];
        }
        out.box = {5, a + 73};
        float y = a;
        // The row is filled from the box back towards the ship, so stone 0 is the far one here,
        // unlike in the other two directions. Half a height before and after each stone makes
        // neighbours touch: 277, then 277 - 27 - 13.25 = 236.75.
        for (int j = 0; j < n; ++j) {
            const float h = StoneSize(j % 3).y;
            if (j > 0) y -= h / 2;
            out.stones.push_back({12, y});
            y -= h / 2;
        }
        out.text = {11, -57};
        out.sailEnd = {out.box.x, out.box.y - 100};
        out.emoji = {20.1f, 44};
    } else {
        float a = -113;
        // a follows the row's edge away from the ship: the first stone is centred at -98 and
        // leaves a at -125. The box goes 42 past the last edge, and the empty row's -113 is the
        // same -71 - 42.
        if (n > 0) {
            a = -71;
            for (int j = 0; j < n; ++j) {
                const float h = StoneSize(j % 3).y;
                a -= h / 2;
                out.stones.push_back({12, a});
                a -= h / 2;
            }
            a -= 42;
        }
        out.box = {5, a};
        out.text = {13, 60};
        out.sailEnd = {out.box.x, out.box.y + 100};
        out.emoji = {18, 44};
    }
    return out;
}

// param3 counts half seconds, so 10 means 5 seconds of sailing. The box is switched on again
// because BoxEffect hides it at the end of a life.
void SceneDriftShip::InitData() {
    estimateNum = RealityCount = showNum = 0;
    targetNum = param1;
    m_Type = param2;
    sailingTime = param3 * 0.5f;
    isFly = estimateNum < targetNum;
    nextTextFrame = 0;
    m_Text.reserve(16);
    ShowText();
    m_ShipType = ShipType::None;
    m_BoxShown = true;
    if (plat::GameObject* box = Child("Box")) box->SetActive(true);
    SetStonePos(sailingTime, m_Type);
    m_ShipPos = {0, 0};
    Place(Child("DriftShip/Ship"), m_ShipPos);
    ps[0] = {0, 0};
    t = 0;
    if (plat::GameObject* emoji = Child("Emoji/pirate_emoji")) {
        if (auto* sprite = emoji->GetComponent<plat::SpriteRenderer>())
            sprite->color = plat::Color{1, 1, 1, 0};
        if (auto* anim = emoji->GetComponent<plat::Animator>()) anim->SetEnabled(false);
    }
    PlayState(Child("DriftShip/Ship"), kShipIdle);
    PlayState(Child("DriftShip"), kIdle);
    ballFlyDatas.clear();
    ballFlyDatas.reserve(16);  // a burst of bottles then queues without allocating
    // Owner ids are shared by all ships and start at 1, since 0 stands for a released ship.
    static int s_NextOwner = 0;
    if (++s_NextOwner <= 0) s_NextOwner = 1;
    m_FlightOwnerId = s_NextOwner;
}

void SceneDriftShip::Draw() {
    if (plat::GameObject* img = Child("DriftShip/Ship/Img_Ship"))
        if (auto* sprite = img->GetComponent<plat::SpriteRenderer>())
            sprite->sprite = "Assets/Arts/Textures/Scene/Adornment/1029_0_" + std::to_string(m_Type) + ".png";
    if (plat::GameObject* box = Child("Box"))
        if (auto* sprite = box->GetComponent<plat::SpriteRenderer>())
            sprite->sprite = "Assets/Arts/Textures/Scene/Adornment/1029_3_0.png";
}

void SceneDriftShip::ShowText() {
    // "shown/needed", written in place so a count step allocates nothing.
    m_Text.clear();
    auto append = [this](int v) {
        char digits[12];
        int len = 0;
        unsigned u = v < 0 ? 0u : static_cast<unsigned>(v);
        do {
            digits[len++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u > 0 && len < 11);
        while (len > 0) m_Text.push_back(digits[--len]);
    };
    append(showNum);
    m_Text.push_back('/');
    append(targetNum);
    if (plat::GameObject* num = Child("DriftShip/top/num"))
        if (auto* text = num->GetComponent<plat::Text>()) text->SetText(m_Text);
}

// The view is moved under this ship's Stone object, so its position is set again relative to that
// parent. A stone without a view is still listed, so that ReleaseStones gives it back.
void SceneDriftShip::CreateAdornment(int kind, plat::Vector2 at, int stoneLayer, int rotation) {
    auto* stone = static_cast<DriftStone*>(AdornmentFactory::Instance().Get(DriftStone::ClassFor(kind)));
    static_cast<BaseAdornment*>(stone)->InitData(m_PlayerData, 140 + (kind % 3), stoneLayer, rotation, 0, 0,
                                                 false, at.x, at.y, 0, 0, nullptr, nullptr);
    if (plat::GameObject* view = stone->View())
        if (plat::GameObject* row = Child("Stone")) {
            view->transform()->SetParent(row->transform(), false);
            view->transform()->SetLocalPosition({at.x, at.y, 0});
        }
    m_Stones.push_back(stone);
}

void SceneDriftShip::SetStonePos(float time, int type) {
    ReleaseStones();
    const StoneLayout layout = Layout(time, type);
    for (size_t j = 0; j < layout.stones.size(); ++j)
        CreateAdornment(static_cast<int>(j % 3), layout.stones[j], 2 * static_cast<int>(j) + 1, 0);
    m_BoxPos = layout.box;
    Place(Child("Box"), layout.box);
    Place(Child("DriftShip/top"), layout.text);
    Place(Child("Emoji"), layout.emoji);
    ps[1] = layout.sailEnd;
}

// The promise is counted before the bottle flies, so isFly turns false once enough are on their
// way. With a target of 3 the third call does it, while RealityCount may still be 0.
void SceneDriftShip::ClearBallCallback(const EventType::ClearBall& e) {
    if (!m_PlayerData) return;
    ++estimateNum;
    isFly = estimateNum < targetNum;
    ballFlyDatas.emplace_back(e.position.x, e.position.y, 0.0f, logicPosition.x, logicPosition.y,
                              logicPosition.z, e.ballStyle, e.spriteIndex, nullptr);
}

// Needs a queue with at least one entry, since the target is read from the last one. The whole
// batch shares one knee, and a bottle's place in the sorted order is passed to its flight.
void SceneDriftShip::LaunchQueued() {
    const plat::Vector3 target = ballFlyDatas.back().targetPosition;
    const plat::Vector2 knee = CollectorFlights::ComputeKnee(ballFlyDatas, target);
    // Highest start first; a stable insertion that allocates nothing.
    for (size_t i = 1; i < ballFlyDatas.size(); ++i)
        for (size_t j = i; j > 0 && ballFlyDatas[j - 1].startPosition.y < ballFlyDatas[j].startPosition.y;
             --j)
            std::swap(ballFlyDatas[j - 1], ballFlyDatas[j]);
    SkillObjectElement* skills = m_PlayerData ? m_PlayerData->m_SkillObjectElement.get() : nullptr;
    for (size_t i = 0; i < ballFlyDatas.size(); ++i) {
        const BallFlyData& d = ballFlyDatas[i];
        SkillObject* obj = skills ? skills->Create(SkillObjectType::DriftBallFly,
                                                   {d.startPosition, d.targetPosition, d.ballStyle,
                                                    d.ballIndex, static_cast<int>(i), knee})
                                  : nullptr;
        if (obj && !obj->m_IsKilled)
            static_cast<DriftBottleFly*>(obj)->SetShip(this, m_FlightOwnerId);
        else
            KnifeFlyEnd();  // no flight could be made: the bottle counts at once
    }
    ballFlyDatas.clear();
}

// Raises only the arrival count; UpdateLogic brings the shown number up to it, so landings in the
// same frame still count up one by one.
void SceneDriftShip::KnifeFlyEnd() {
    ++RealityCount;
    SoundManager::PlayAudioEffect("TargetCollect2");
    PlayState(Child("DriftShip"), kScale);
}

void SceneDriftShip::UpdateLogic() {
    if (m_IsKilled || !m_PlayerData) return;
    if (!ballFlyDatas.empty()) LaunchQueued();
    const int now = Now();
    // The comparison with now is strict, so a count at frame 100 sets the timer to 102 and the
    // next one comes at 103.
    if (showNum < RealityCount && showNum < targetNum && nextTextFrame < now) {
        ++showNum;
        ShowText();
        nextTextFrame = now + CountStepFrames;
        if (showNum == targetNum) m_ShipType = ShipType::StonePlayAnim;
    }
    if (m_ShipType == ShipType::None || m_ShipType == ShipType::End || nextTextFrame >= now) return;
    const plat::Vector3 boxAt{logicPosition.x + m_BoxPos.x, logicPosition.y + m_BoxPos.y, 0};
    switch (m_ShipType) {
        case ShipType::StonePlayAnim:
            PlayState(Child("DriftShip"), kNumOut);
            nextTextFrame = now + SailDelayFrames;
            m_ShipType = ShipType::ShipGo;
            for (DriftStone* s : m_Stones) s->PlayAnimatorEffect();
            PlayState(Child("Emoji/pirate_emoji"), kEmojiIn);
            SoundManager::PlayAudioEffect("ShipGo");
            break;
        case ShipType::ShipGo:
            // t grows by 0.02 a step, so one second of sailing time takes about 50 logic frames. A
            // sailing time of zero gives k = 1, which avoids the division and puts the ship at the
            // end at once.
            if (t <= sailingTime) {
                const float k = sailingTime > 0 ? t / sailingTime : 1;
                m_ShipPos = {ps[0].x + (ps[1].x - ps[0].x) * k, ps[0].y + (ps[1].y - ps[0].y) * k};
                Place(Child("DriftShip/Ship"), m_ShipPos);
                t += 0.02f;
            } else {
                m_ShipType = ShipType::BoxEffect;
                nextTextFrame = now + BoxDelayFrames;
                EffectManager::Instance().Play(10650, boxAt);
                SoundManager::PlayAudioEffect("ShipReach");
            }
            break;
        case ShipType::BoxEffect:
            // The stage becomes End before the event is sent, so the box is reported once in a
            // ship's life.
            m_ShipType = ShipType::End;
            m_BoxShown = false;
            if (plat::GameObject* box = Child("Box")) box->SetActive(false);
            PlayState(Child("DriftShip/Ship"), kShipOut);
            TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::ShipBox,
                                                       BallStyle::ShipBox, plat::Vector2{boxAt.x, boxAt.y}, 0,
                                                       0});
            break;
        default:
            break;
    }
}

// Views go back to the adornment root before their stones are released, as they would otherwise
// remain children of this ship's object.
void SceneDriftShip::ReleaseStones() {
    for (DriftStone* s : m_Stones) {
        if (plat::GameObject* view = s->View())
            if (m_PlayerData && m_PlayerData->AdornmentRoot())
                view->transform()->SetParent(m_PlayerData->AdornmentRoot(), false);
        s->Release();
    }
    m_Stones.clear();
}

void SceneDriftShip::Release() {
    ReleaseStones();
    ballFlyDatas.clear();
    m_FlightOwnerId = 0;
    isFly = false;
    BaseAdornment::Release();
}
