// The mechanical boss's rockets as drawn: one kind per skill with its own impact, the climb and
// dive of the arc, the turning frames and the trail's sorting orders.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "ShooterLevelFixture.h"
#include "core/ObjectPool.h"
#include "level/elements/SkillObjectElement.h"
#include "level/elements/TowerElement.h"
#include "level/scene/TowerBase.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/TextureCache.h"
#include "shooter/skills/GWFly.h"
#include "shooter/skills/GWSprite.h"

namespace {
class BossRocket : public ShooterLevel {
protected:
    void SetUp() override {
        // The rocket's picture and smoke layers come from its template.
        plat::RegisterAnimComponents();
        ShooterLevel::SetUp();
    }
    void TearDown() override {
        data->m_SkillObjectElement->Release();
        for (TowerBase* b : data->m_TowerElement->towerBases) b->Release();
        data->m_TowerElement->towerBases.clear();
        data->m_TowerElement->curTowerBase = nullptr;
        tower->Release();
        ShooterLevel::TearDown();
    }
};

TEST_F(BossRocket, EachSkillFiresItsOwnRocketThatTurnsThroughItsFramesAndLayers) {
    auto* stand = ObjectPool<TowerBase>::Get();
    stand->m_LogicPosition = {0, -800, 0};
    data->m_TowerElement->towerBases.push_back(stand);
    struct Case {
        SkillObjectType type;
        int impact;
    };
    for (Case c : {Case{SkillObjectType::TowerGW, 10357}, Case{SkillObjectType::TowerGW1, 10358},
                   Case{SkillObjectType::TowerGW2, 10359}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* rocket = dynamic_cast<GWFly*>(data->m_SkillObjectElement->Create(c.type, SkillArgs{0, 0}));
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(rocket->ImpactEffect(), c.impact);
        EXPECT_EQ(rocket->Look().ShownFrame(), 0);
        EXPECT_EQ(rocket->Look().SpriteOrder(), 79);
        // It rises from 220 above the boss (no boss here: the origin) before it falls on the stand.
        float highest = rocket->m_LogicPosition.y;
        int frames = 0;
        while (rocket->t <= rocket->time && frames < 400) {
            ++GameController::g_CurLogicFrame;
            rocket->UpdateLogic();
            highest = std::max(highest, rocket->m_LogicPosition.y);
            ++frames;
            if (rocket->t < 0.6f) {
                EXPECT_EQ(rocket->Look().ShownFrame(), 0);
            }
        }
        EXPECT_NEAR(frames, 150, 1);
        EXPECT_GT(highest, 220 + 100);
        EXPECT_NEAR(rocket->m_LogicPosition.y, -800, 1);
        EXPECT_EQ(rocket->Look().ShownFrame(), 29);
        EXPECT_EQ(rocket->Look().SpriteOrder(), 102);
        // "point", "474", "ParticleSystem", "yan" around layer 106.
        EXPECT_EQ(rocket->Look().LayerOrder(0), 104);
        EXPECT_EQ(rocket->Look().LayerOrder(1), 105);
        EXPECT_EQ(rocket->Look().LayerOrder(2), 105);
        EXPECT_EQ(rocket->Look().LayerOrder(3), 103);
        data->m_SkillObjectElement->Release();
    }
}

// How many rows of a sheet frame ("sheet.png#3") hold a visible pixel, and the frame's height.
std::pair<int, int> OpaqueRows(const std::string& sprite) {
    const size_t hash = sprite.find('#');
    const std::string sheet = std::string(GAME_DATA_DIR) + "/" + sprite.substr(0, hash);
    const int frame = hash == std::string::npos ? 0 : std::stoi(sprite.substr(hash + 1));
    std::ifstream in(sheet + ".frames.json");
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return {0, 0};
    const auto& r = j["rects"][j["frames"][frame].get<std::string>()];
    const int x0 = r[0].get<int>(), y0 = r[1].get<int>(), w = r[2].get<int>(), h = r[3].get<int>();
    SDL_Surface* s = plat::TextureCache::LoadSurface(sheet);
    if (!s) return {0, h};
    int rows = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Uint8 cr, cg, cb, ca;
            SDL_GetRGBA(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &cr, &cg, &cb, &ca);
            if (ca > 64) {
                ++rows;
                break;
            }
        }
    SDL_FreeSurface(s);
    return {rows, h};
}

TEST_F(BossRocket, EachRocketIsDrawnAboutAsLongAsTheShooterItFallsOn) {
    // A chain ball is 82 level units across and the shooter's base 190: a rocket the player must
    // see coming is drawn well above a ball's size, and its picture fills its frame's height.
    for (SkillObjectType type : {SkillObjectType::TowerGW, SkillObjectType::TowerGW1, SkillObjectType::TowerGW2}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto* rocket = dynamic_cast<GWFly*>(data->m_SkillObjectElement->Create(type, SkillArgs{0, -1}));
        ASSERT_NE(rocket, nullptr);
        plat::Transform* model = rocket->GetTransform() ? rocket->GetTransform()->Find("model") : nullptr;
        ASSERT_NE(model, nullptr);
        const auto* r = model->gameObject()->GetComponent<plat::SpriteRenderer>();
        ASSERT_NE(r, nullptr);
        const plat::Vector3 scale = model->lossyScale();
        EXPECT_GE(r->size.y * std::fabs(scale.y), 150.0f);
        EXPECT_GE(r->size.x * std::fabs(scale.x), 150.0f);
        const auto* frames = model->gameObject()->GetComponent<GWSprite>();
        ASSERT_NE(frames, nullptr);
        const auto [rows, height] = OpaqueRows(frames->GetGWSprite(0));
        EXPECT_GT(height, 0);
        EXPECT_GE(rows, height * 85 / 100) << "the nose-up rocket spans its frame";
        data->m_SkillObjectElement->Release();
    }
}
}  // namespace
