/*
 * Fills snowmen in two steps with a counter for each. ClearSceneSnow raises snowCount when a piece
 * is promised and launches the flakes; AddShowCount raises showSnowCount when the counted flake
 * lands, and that second counter drives the stages and the completion. InitData and Draw prepare a
 * new scene object, and Release puts the counters back to zero for the next use.
 */
#include "actors/adornments/SceneSnow.h"

#include "core/EngineRandom.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/GameData.h"
#include "level/elements/AdornmentElement.h"
#include "level/elements/SkillObjectElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

void SceneSnow::ClearSceneSnow(GameData* data, plat::Vector3 from) {
    if (!data || !data->m_AdornmentElement) return;
    const auto& snowmen = data->m_AdornmentElement->m_SceneSnow;
    int target = -1;
    for (size_t i = 0; i < snowmen.size(); ++i)
        if (snowmen[i] && snowmen[i]->snowCount < FullCount) {
            target = static_cast<int>(i);
            break;
        }
    if (target < 0) return;
    SceneSnow* snowman = snowmen[static_cast<size_t>(target)];
    // The piece is booked at launch, not on arrival, so further clears while flakes are in the air
    // cannot promise one snowman more than 12 pieces.
    ++snowman->snowCount;
    // The upper bound is exclusive: n is 3 to 5, which the five slots of starts can hold, and side
    // below is 1 to 4.
    const int n = GameData::g_Random.Range(3, 6);
    plat::Vector3 starts[5];
    for (int i = 0; i < n; ++i) {
        const int side = GameData::g_Random.Range(1, 5);
        // r slides the start along the chosen side, so flakes begin on the edge of a square
        // reaching 100 out from the cleared ball.
        const float r = static_cast<float>(EngineRandom::Range(-100, 100));
        plat::Vector3 off = side == 1   ? plat::Vector3{100, r, 0}
                            : side == 2 ? plat::Vector3{r, 100, 0}
                            : side == 3 ? plat::Vector3{-100, r, 0}
                                        : plat::Vector3{r, -100, 0};
        starts[i] = {from.x + off.x, from.y + off.y, from.z + off.z};
    }
    const plat::Vector3 to = snowman->logicPosition;
    auto dist2 = [&](const plat::Vector3& p) {
        const float dx = p.x - to.x, dy = p.y - to.y, dz = p.z - to.z;
        return dx * dx + dy * dy + dz * dz;
    };
    // One flake per call carries the flag 1 and counts as the piece. The strict comparison keeps
    // the lower index on a tie, so there is exactly one.
    int nearest = 0;
    for (int i = 1; i < n; ++i)
        if (dist2(starts[i]) < dist2(starts[nearest])) nearest = i;
    for (int i = 0; i < n; ++i)
        data->m_SkillObjectElement->Create(SkillObjectType::SnowFly,
                                           {starts[i], to, i == nearest ? 1 : 0, target});
}

void SceneSnow::InitData() {
    // The "Hide" event of an earlier completion may have switched the model off.
    if (plat::GameObject* model = Child("model")) model->SetActive(true);
    m_StageAnim = "1";
    m_Listener = -1;  // a fresh scene object: its animator has no listener yet
}

void SceneSnow::Draw() {
    // The stages are the model's animator states "1" to "5"; the last one ends with a "Hide"
    // event. The listener and the hit shake's layer are set up here, not in play.
    plat::GameObject* model = Child("model");
    if (auto* anim = model ? model->GetComponent<plat::Animator>() : nullptr) {
        // The snowman outlives its scene object (pooled), and the listener goes with the object.
        m_Listener = anim->AddEventListener([this](const plat::AnimationEvent& e) {
            if (e.functionName != "Hide") return;
            if (plat::GameObject* go = Child("model")) go->SetActive(false);
        });
    }
    // Normalized time 1 puts the shake at its end, so the state is set up with no visible shake;
    // PlayAni later starts it from 0.
    if (plat::GameObject* view = View())
        if (auto* anim = view->GetComponent<plat::Animator>()) anim->Play("xueren_hit", -1, 1);
    PlayStage("1");
}

void SceneSnow::PlayStage(const char* name) {
    // Just the pointer is kept, so name has to outlive the snowman; the callers pass string
    // literals.
    m_StageAnim = name;
    plat::GameObject* model = Child("model");
    if (auto* anim = model ? model->GetComponent<plat::Animator>() : nullptr) anim->Play(name, -1, 0);
}

void SceneSnow::PlayAni() {
    if (plat::GameObject* view = View())
        if (auto* anim = view->GetComponent<plat::Animator>()) anim->Play("xueren_hit", -1, 0);
}

void SceneSnow::AddShowCount() {
    ++showSnowCount;
    SoundManager::PlayAudioEffect("SnowImpact");
    // The stage changes when the count divided by 3 does: pieces 1 and 2 stay at index 0, piece 3
    // gives index 1 and plays "2", piece 9 plays "4". Beyond 12 only the impact sound is left.
    if (showSnowCount > FullCount || showSnowCount / 3 == m_aniIndex) return;
    m_aniIndex = showSnowCount / 3;
    if (showSnowCount < FullCount) {
        static const char* kStages[] = {"1", "2", "3", "4", "5"};
        PlayStage(kStages[m_aniIndex]);
        return;
    }
    // Reached at exactly 12 pieces. Any later piece returns above, so the target is counted once
    // per snowman.
    EffectManager::Instance().Play(10142, logicPosition);
    SoundManager::PlayAudioEffect("SnowmanCollect");
    TypeEventSystem::Send(EventType::ClearBall{ClearType::Normal, BallStyle::SceneSnow, BallStyle::SceneSnow,
                                               plat::Vector2{logicPosition.x, logicPosition.y}, 0, 0});
    PlayStage("5");
}

void SceneSnow::Release() {
    m_aniIndex = snowCount = showSnowCount = 0;
    m_StageAnim = "1";
    m_Listener = -1;  // the listener goes with the scene object
    BaseAdornment::Release();
}
