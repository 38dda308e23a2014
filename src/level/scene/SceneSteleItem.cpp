/*
 * Takes one tablet face through a set: plain icon, lit, warned, plain again. Bind has to come
 * first, because the picture is reached through the slot handle; without a slot the picture steps
 * are skipped while flags, frames, effects and sounds go on as usual. InitData picks the colour
 * and the effect point, TryLight stamps the end frames, and UpdateLogic compares them with the
 * frame number it is handed, so the face keeps no clock of its own.
 */
#include "level/scene/SceneSteleItem.h"

#include <array>
#include <string>

#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "level/balls/UtilsCore.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {
// Real colours are 0 to 6; the path table has one entry more, index 7, for any other style.
constexpr int kColours = 7;
// The plain and lit icon of each colour, made once so lighting a face builds no text.
const std::string& IconPath(int colour, bool lit) {
    // Built on the first call and kept for the whole run, so the returned references stay valid.
    static const auto paths = [] {
        std::array<std::array<std::string, 2>, kColours + 1> p;
        for (int c = 0; c <= kColours; ++c) {
            // Colour 3 gives "1023_3.png" for the plain icon and "1023_3_H.png" for the lit one.
            const std::string base = "Assets/Arts/Textures/Scene/Adornment/1023_" + std::to_string(c);
            p[static_cast<size_t>(c)] = {base + ".png", base + "_H.png"};
        }
        return p;
    }();
    // A style of -1 or 9 falls to entry 7, so the index cannot leave the table.
    const int c = colour >= 0 && colour < kColours ? colour : kColours;
    return paths[static_cast<size_t>(c)][lit ? 1 : 0];
}
}  // namespace

void SceneSteleItem::Bind(plat::GameObject* slot) {
    m_Slot = slot ? plat::MakeHandle(slot) : plat::Handle<plat::GameObject>{};
    // Room for the longest icon path, so swapping icons in play allocates nothing.
    plat::Transform* icon = slot ? slot->transform()->Find("Item/emoji_steins") : nullptr;
    if (auto* sprite = icon ? icon->gameObject()->GetComponent<plat::SpriteRenderer>() : nullptr)
        sprite->sprite.reserve(IconPath(0, true).size() + 8);
}

// Two faces share one row, three put index 0 alone at y 37 with the others at y -37, and four form
// a block. An index outside the set gives a zero offset; a count other than 2 or 3 uses the block
// of four.
plat::Vector2 SceneSteleItem::SlotOffset(int count, int index) {
    static constexpr plat::Vector2 two[] = {{-42, -37}, {34.5f, -37}};
    static constexpr plat::Vector2 three[] = {{-3.6f, 37}, {-42, -37}, {34.5f, -37}};
    static constexpr plat::Vector2 four[] = {{-42, 37}, {34.5f, 37}, {-42, -37}, {34.5f, -37}};
    if (index < 0 || index > 3) return {};
    if (count == 2) return index < 2 ? two[index] : plat::Vector2{};
    if (count == 3) return index < 3 ? three[index] : plat::Vector2{};
    return four[index];
}

void SceneSteleItem::Show(bool shown) {
    m_Shown = shown;
    if (plat::GameObject* slot = m_Slot.Get()) slot->SetActive(shown);
}

void SceneSteleItem::PlayState(FaceState state) {
    // The animator takes state names as strings: made once, as the longer names pass the
    // small-string limit.
    static const std::array<std::string, 3> names = {"Cubesteins_In", "Cubesteins_Smile", "Cubesteins_back"};
    // The state's number is the index, so the names must stay in the order of FaceState.
    const std::string& name = names[static_cast<size_t>(state)];
    // The raw pointer stays good because the names are static and never change.
    animation = name.c_str();
    plat::GameObject* slot = m_Slot.Get();
    plat::Transform* item = slot ? slot->transform()->Find("Item") : nullptr;
    if (auto* anim = item ? item->gameObject()->GetComponent<plat::Animator>() : nullptr)
        anim->Play(name, -1, 0);
}

void SceneSteleItem::SetIcon(bool lit) {
    plat::GameObject* slot = m_Slot.Get();
    plat::Transform* icon = slot ? slot->transform()->Find("Item/emoji_steins") : nullptr;
    if (auto* sprite = icon ? icon->gameObject()->GetComponent<plat::SpriteRenderer>() : nullptr)
        sprite->sprite = IconPath(static_cast<int>(needStyle), lit);
}

void SceneSteleItem::InitData(BallStyle style, int index, int count, plat::Vector3 tabletPosition) {
    needStyle = style;
    isHappy = false;
    isPlayBack = false;
    m_Index = index;
    m_Count = count;
    const plat::Vector2 off = SlotOffset(count, index);
    // Effects use the tablet's logic position, where one slot unit counts 1.5. With the tablet at
    // (100, 200), face 0 of two lands at (100 - 63, 200 - 55.5) = (37, 144.5). The slot itself
    // gets the unscaled offset below.
    m_FlyTarget = {tabletPosition.x + 1.5f * off.x, tabletPosition.y + 1.5f * off.y, tabletPosition.z};
    if (plat::GameObject* slot = m_Slot.Get()) {
        slot->transform()->SetLocalPosition({off.x, off.y, 0});
        if (plat::Transform* item = slot->transform()->Find("Item")) {
            item->SetLocalPosition({0, 0, 0});
            item->SetLocalScale({1, 1, 1});
        }
    }
    // Reads needStyle, so the colour must be set before this call.
    SetIcon(false);
    EffectManager::Instance().Play(10591, m_FlyTarget);
    PlayState(FaceState::In);
}

bool SceneSteleItem::TryLight(BallStyle style, int now) {
    // A face already lit refuses a second ball of its colour, so its time is not extended.
    if (isHappy || style != needStyle || !UtilsCore::IsNormalBall(style)) return false;
    // Lit at frame 1000, the face ends at 1400, counts as ready at 1015 and starts its warning at
    // 1256.
    EndFrame = now + LitFrames;
    FaceEndFrame = now + FaceReadyFrames;
    isPlayBack = false;
    isHappy = true;
    SetIcon(true);
    EffectManager::Instance().Play(10592, m_FlyTarget);
    PlayState(FaceState::Smile);
    SoundManager::PlayAudioEffect("Match_StoneTablet");
    return true;
}

void SceneSteleItem::UpdateLogic(int now) {
    if (!isHappy) return;
    // Tested before the warning, so an update that arrives past both moments puts the face out
    // without one.
    if (now >= EndFrame) {
        NoHappyIcon();
        return;
    }
    // isPlayBack makes the warning start once per lighting; TryLight clears it for the next.
    if (!isPlayBack && now >= EndFrame - WarnBeforeEnd) {
        isPlayBack = true;
        PlayState(FaceState::Back);
        SoundManager::PlayAudioEffect("Match_StoneTablet_Flash");
    }
}

void SceneSteleItem::NoHappyIcon() {
    SetIcon(false);
    isHappy = false;
    SoundManager::PlayAudioEffect("Match_StoneTablet_Dust");
    EffectManager::Instance().Play(10593, m_FlyTarget);
}
