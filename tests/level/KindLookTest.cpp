// What a player sees of each ball kind in play: every kind the main levels hold, or make from
// their balls while they play, shows a picture of its own (not the colour ball's white picture or
// colour sheet, and no picture another kind shows); a two-hit kind looks like its one-hit kind
// only after its first hit; the stone, the lava and the gravestone look in play as their intro
// cards show them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "ObstacleBallFixture.h"
#include "home/GuidePanelType.h"
#include "level/balls/BallKindTable.h"
#include "level/balls/NormalBall.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace fs = std::filesystem;

namespace {
using S = BallStyle;

// Every ball style a level file's tracks and waves bring, with the first file that holds it.
void StylesOf(const nlohmann::json& part, const std::string& where, std::map<int, std::string>& out) {
    auto add = [&](const nlohmann::json& list) {
        if (!list.is_array()) return;
        for (const auto& b : list)
            if (b.is_object() && b.contains("style")) out.emplace(b["style"].get<int>(), where);
    };
    add(part.value("ballInfos", nlohmann::json::array()));
    for (const char* k : {"fixedBallInfos", "fixedBallInfos_1", "fixedBallInfos_2"})
        add(part.value(k, nlohmann::json::array()));
    for (const auto& g : part.value("centerFixedBallInfos", nlohmann::json::array()))
        add(g.value("fixedBallInfos", nlohmann::json::array()));
    for (const auto& wave : part.value("ballInfoList", nlohmann::json::array())) StylesOf(wave, where, out);
}

void LevelFileStyles(const fs::path& file, const std::string& where, std::map<int, std::string>& out) {
    if (file.extension() != ".json") return;
    std::ifstream in(file);
    const auto level = nlohmann::json::parse(in);
    for (const auto& path : level.value("pathInfos", nlohmann::json::array())) StylesOf(path, where, out);
}

// The main levels (levels/Theme/<theme>/) and the feature levels (levels/Authored/).
std::map<int, std::string> MainLevelStyles() {
    std::map<int, std::string> out;
    const fs::path themes = fs::path(GAME_DATA_DIR) / "levels/Theme";
    for (const auto& theme : fs::directory_iterator(themes))
        for (const auto& file : fs::directory_iterator(theme.path()))
            LevelFileStyles(file.path(), theme.path().filename().string() + "/" + file.path().filename().string(), out);
    for (const auto& file : fs::directory_iterator(fs::path(GAME_DATA_DIR) / "levels/Authored"))
        LevelFileStyles(file.path(), "Authored/" + file.path().filename().string(), out);
    return out;
}

class KindLookTest : public ObstacleBallFixture {
protected:
    // The picture the ball is drawn with: its skeleton's when one is shown, else its flat
    // picture and frame.
    static std::string Picture(BaseBall* b) {
        plat::Transform* model = b->GetTransform() ? b->GetTransform()->Find("model") : nullptr;
        if (auto* s = model ? model->gameObject()->GetComponent<plat::SkeletonAnimation>() : nullptr)
            if (const std::string* p = s->SkinSprite()) return *p;
        const plat::SpriteRenderer* r = b->spriteRenderer.Get();
        if (!r) return "(none)";
        return r->sprite + (r->frameCount > 1 ? "#" + std::to_string(r->frameIndex) : "");
    }
};
}  // namespace

TEST_F(KindLookTest, EveryKindOfTheMainLevelsShowsAPictureOfItsOwn) {
    std::map<int, std::string> styles = MainLevelStyles();
    // The scan reaches the kinds it is about.
    ASSERT_TRUE(styles.count(static_cast<int>(S::Stone)));
    ASSERT_TRUE(styles.count(static_cast<int>(S::Lava)));
    for (S s : {S::DesertStone, S::CircleBall, S::CrownBall, S::DriftBottle, S::FishBall0, S::FishBall1,
                S::FishBall2, S::OnigiriBall})
        ASSERT_TRUE(styles.count(static_cast<int>(s))) << static_cast<int>(s);
    // Kinds the main levels' balls turn into in play.
    struct Made {
        S style, by;
        const char* from;
    };
    for (const Made& m : {Made{S::Lava2, S::FireBall, "the fire ghost"},
                          Made{S::CycloneNinjaDog, S::NinjaDogBall, "the ninja dog's skill"},
                          Made{S::GainBomb, S::BlindBox, "the surprise box"}}) {
        EXPECT_TRUE(styles.count(static_cast<int>(m.by))) << m.from << " is in no main level";
        styles.emplace(static_cast<int>(m.style), std::string("made by ") + m.from);
    }
    const std::string white = NormalBall::kWhiteBall;
    std::map<std::string, std::string> shownBy;  // picture: the class first seen wearing it
    int kinds = 0;
    for (const auto& [number, where] : styles) {
        const S style = static_cast<S>(number);
        if (IsColourStyle(style)) continue;
        const std::string cls = BallKindTable::ClassName(style);
        SCOPED_TRACE("style " + std::to_string(number) + " (" + cls + ") of " + where);
        ++kinds;
        EXPECT_NE(cls, "NormalBall") << "drawn as an ordinary colour ball";
        BaseBall* b = Put(Row(3), 1, style);
        ASSERT_TRUE(b->IsLoaded());
        b->DrawBall();
        std::string picture = Picture(b);
        EXPECT_NE(picture, white) << "the colour ball's plain picture";
        for (int c = 0; c <= static_cast<int>(S::White); ++c)
            EXPECT_NE(picture.rfind("Assets/Arts/Textures/Scene/Ball/" + std::to_string(c) + ".png", 0), 0u)
                << "a colour ball's sheet: " << picture;
        const std::string file = picture.substr(0, picture.find('#'));
        EXPECT_TRUE(fs::exists(fs::path(GAME_DATA_DIR) / file)) << file;
        const auto [at, fresh] = shownBy.emplace(picture, cls);
        if (!fresh) {
            EXPECT_EQ(at->second, cls) << picture << " is also what " << at->second << " shows";
        }
    }
    EXPECT_GE(kinds, 20);
}

TEST_F(KindLookTest, TwoHitKindsLookLikeTheirOneHitKindOnlyAfterTheFirstHit) {
    struct Case {
        S twoHit, oneHit;
    };
    for (const Case& c : {Case{S::Barrel2, S::Barrel}, Case{S::Lava2, S::Lava}}) {
        SCOPED_TRACE(static_cast<int>(c.twoHit));
        BaseBall* one = Put(Row(3), 1, c.oneHit);
        one->DrawBall();
        Path* p = Row(5);
        BaseBall* two = Put(p, 2, c.twoHit);
        two->DrawBall();
        const std::string before = Picture(two);
        EXPECT_NE(before, Picture(one));
        Hit(two);
        ASSERT_TRUE(InChain(p, two)) << "the first hit leaves it in place";
        EXPECT_EQ(two->Style(), c.oneHit);
        EXPECT_EQ(Picture(two), Picture(one));
        const plat::Color a = two->spriteRenderer->color, b = one->spriteRenderer->color;
        EXPECT_FLOAT_EQ(a.r, b.r);
        EXPECT_FLOAT_EQ(a.g, b.g);
        EXPECT_FLOAT_EQ(a.b, b.b);
    }
}

TEST_F(KindLookTest, StoneLavaAndGravestoneShowTheirCardPicturesUntinted) {
    struct Case {
        S style;
        int card;    // the element type of its intro card
        bool greys;  // the skill panel's grey-out dims it
    };
    for (const Case& c : {Case{S::Stone, 2, true}, Case{S::Lava, 6, true}, Case{S::ReverseBall, 66, false}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        const GuideElementLook card = GuideElementPicture(static_cast<GuidePanelType>(c.card));
        BaseBall* b = Put(Row(5), 2, c.style);
        b->DrawBall();
        const plat::SpriteRenderer* r = b->spriteRenderer.Get();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->sprite, card.sprite);
        EXPECT_NE(r->sprite, NormalBall::kWhiteBall);
        EXPECT_FLOAT_EQ(r->color.r, 1.0f);
        EXPECT_FLOAT_EQ(r->color.g, 1.0f);
        EXPECT_FLOAT_EQ(r->color.b, 1.0f);
        if (!c.greys) continue;
        // Greyed, it keeps its own colours at half strength.
        b->SetGrey(true);
        b->DrawBall();
        EXPECT_FLOAT_EQ(r->color.a, 0.5f);
        EXPECT_FLOAT_EQ(r->color.r, 1.0f);
        b->SetGrey(false);
        EXPECT_FLOAT_EQ(r->color.a, 1.0f);
    }
}

TEST_F(KindLookTest, FeatureLevelKindsShowTheirOwnPicturesUntinted) {
    const std::string kinds = "Assets/Arts/Textures/Scene/Ball/Kinds/";
    struct Case {
        S style;
        const char* picture;
    };
    // The fossil fish's head, middle and tail are pieces of one picture, one each.
    for (const Case& c : {Case{S::DesertStone, "DesertStoneBall"}, Case{S::CircleBall, "CircleBall"},
                          Case{S::CrownBall, "CrownBall"}, Case{S::DriftBottle, "DriftBottleBall"},
                          Case{S::OnigiriBall, "OnigiriBall"}, Case{S::FishBall0, "FishBall0"},
                          Case{S::FishBall1, "FishBall1"}, Case{S::FishBall2, "FishBall2"},
                          Case{S::KingGuardBall, "KingGuardBall"}, Case{S::PumpkinBall, "PumpkinBall"}}) {
        SCOPED_TRACE(c.picture);
        BaseBall* b = Put(Row(5), 2, c.style);
        b->DrawBall();
        const plat::SpriteRenderer* r = b->spriteRenderer.Get();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->sprite, kinds + c.picture + ".png");
        EXPECT_FLOAT_EQ(r->color.r, 1.0f);
        EXPECT_FLOAT_EQ(r->color.g, 1.0f);
        EXPECT_FLOAT_EQ(r->color.b, 1.0f);
        // Greyed by the skill panel, it keeps its picture and colours at half strength.
        b->SetGrey(true);
        b->DrawBall();
        EXPECT_EQ(r->sprite, kinds + c.picture + ".png");
        EXPECT_FLOAT_EQ(r->color.a, 0.5f);
        EXPECT_FLOAT_EQ(r->color.r, 1.0f);
        b->SetGrey(false);
    }
}

TEST_F(KindLookTest, KingGuardWearsItsHelmetUntilTheFirstHit) {
    Path* p = Row(5);
    BaseBall* king = Put(p, 2, S::KingGuardBall);
    king->DrawBall();
    plat::Transform* helmet = king->GetTransform()->Find("model/model_1");
    ASSERT_NE(helmet, nullptr);
    EXPECT_TRUE(helmet->gameObject()->activeSelf());
    const std::string before = Picture(king);
    Hit(king);
    ASSERT_TRUE(InChain(p, king)) << "the first hit leaves it in place";
    EXPECT_EQ(king->Style(), S::KingGuardBall2);
    EXPECT_FALSE(helmet->gameObject()->activeSelf()) << "the helmet is gone";
    EXPECT_EQ(Picture(king), before) << "the king under it is the same";
    // A fresh king from the pool wears its helmet again.
    BaseBall* next = Put(Row(3), 1, S::KingGuardBall);
    next->DrawBall();
    plat::Transform* h2 = next->GetTransform()->Find("model/model_1");
    ASSERT_NE(h2, nullptr);
    EXPECT_TRUE(h2->gameObject()->activeSelf());
}
