// The skeletons the ball kinds are drawn with: every picture a kind's template names exists and
// every pose it keys names an animation of that skeleton; a kind's picture changes with each
// state a player must tell apart; the skeleton hides the flat picture, sits above the ball's
// layer and dims with the ball.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ObstacleBallFixture.h"
#include "level/balls/kinds/ChomperBall.h"
#include "level/balls/kinds/DinosaurEggBall.h"
#include "level/balls/kinds/DragonEyesBall.h"
#include "level/balls/kinds/GemDiscolour.h"
#include "level/balls/kinds/GingerManBall.h"
#include "level/balls/kinds/GlintBall.h"
#include "level/balls/kinds/MachineBall.h"
#include "level/balls/kinds/MagicHatBall.h"
#include "level/balls/kinds/OctopusBall.h"
#include "level/balls/kinds/PeekabooBall.h"
#include "level/balls/kinds/ShellBall.h"
#include "core/UtilsTime.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace fs = std::filesystem;

namespace {
using S = BallStyle;

// Every SkeletonAnimation component under a template node, with the node's path.
void Skeletons(const nlohmann::json& node, const std::string& path,
               std::vector<std::pair<std::string, const nlohmann::json*>>& out) {
    if (auto c = node.find("components"); c != node.end())
        for (const auto& comp : *c)
            if (comp.value("type", "") == "SkeletonAnimation") out.emplace_back(path, &comp);
    if (auto ch = node.find("children"); ch != node.end())
        for (const auto& child : *ch) Skeletons(child, path + "/" + child.value("name", ""), out);
}
}  // namespace

TEST(KindSkeletonData, EveryBallTemplatesPicturesExistAndItsPosesNameItsAnimations) {
    const fs::path data = GAME_DATA_DIR;
    int skeletons = 0;
    for (const auto& e : fs::directory_iterator(data / "Assets/Arts/Prefabs/Scene/Ball")) {
        if (e.path().extension() != ".json") continue;
        SCOPED_TRACE(e.path().filename().string());
        std::ifstream in(e.path());
        const auto tpl = nlohmann::json::parse(in);
        std::vector<std::pair<std::string, const nlohmann::json*>> found;
        Skeletons(tpl, "", found);
        for (const auto& [path, sk] : found) {
            SCOPED_TRACE(path);
            ++skeletons;
            std::set<std::string> anims;
            for (const auto& a : sk->value("animations", nlohmann::json::array())) anims.insert(a.value("name", ""));
            std::set<std::string> pictures;
            for (const char* key : {"skinSprites", "animationSprites"}) {
                const nlohmann::json named = sk->value(key, nlohmann::json::object());
                for (const auto& [name, picture] : named.items()) {
                    EXPECT_TRUE(fs::exists(data / picture.get<std::string>())) << picture;
                    pictures.insert(picture.get<std::string>());
                    if (std::string(key) == "animationSprites") {
                        const auto slash = name.find('/');
                        EXPECT_TRUE(anims.count(slash == std::string::npos ? name : name.substr(slash + 1)))
                            << "pose " << name << " names no animation";
                    }
                }
            }
            // A skeleton that stands in for states shows more than one picture, or its one
            // picture for its one state.
            EXPECT_FALSE(pictures.empty());
        }
    }
    EXPECT_GE(skeletons, 10);
}

namespace {
class KindSkeletonTest : public ObstacleBallFixture {
protected:
    static plat::SkeletonAnimation* SkeletonOf(BaseBall* b) {
        plat::Transform* model = b->GetTransform() ? b->GetTransform()->Find("model") : nullptr;
        return model ? model->gameObject()->GetComponent<plat::SkeletonAnimation>() : nullptr;
    }
    // The picture drawn for the ball after `seconds` of display time.
    static std::string Shown(BaseBall* b, float seconds = 0) {
        plat::SkeletonAnimation* s = SkeletonOf(b);
        if (!s) return "(no skeleton)";
        if (seconds > 0) s->Evaluate(seconds);
        const std::string* p = s->SkinSprite();
        return p ? fs::path(*p).stem().string() : "(box)";
    }
};
}  // namespace

TEST_F(KindSkeletonTest, TheSkeletonReplacesTheFlatPictureSitsAboveTheBallAndDimsWithIt) {
    Path* p = Row(5);
    BaseBall* man = Put(p, 2, S::GingerManBall);
    ASSERT_TRUE(man->IsLoaded());
    plat::SkeletonAnimation* s = SkeletonOf(man);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(man->spriteRenderer->enabled());
    man->SetLayer(20);
    EXPECT_EQ(s->sortingOrder, 21);
    man->SetGrey(true);
    EXPECT_FLOAT_EQ(s->GetColor().a, 0.5f);
    man->SetGrey(false);
    EXPECT_FLOAT_EQ(s->GetColor().a, 1.0f);
    // A coloured kind's white pictures take its clear colour.
    BaseBall* plant = Put(p, 0, S::ChomperBall, S::Blue);
    const plat::Color blue = NormalBall::StyleColor(S::Blue);
    EXPECT_FLOAT_EQ(SkeletonOf(plant)->GetColor().b, blue.b);
    EXPECT_FLOAT_EQ(SkeletonOf(plant)->GetColor().r, blue.r);
}

// Each kind through the states its player must tell apart, with the picture of each: a beat is
// what happens to the ball, then the picture it shows after `seconds` of display time.
namespace {
enum class Act { Look, Hit, Step, Touch, Grab };
struct Beat {
    Act act;
    const char* shown;
    float seconds = 0;
    int frames = 0;  // for Step
    bool (*holds)(BaseBall*) = nullptr;  // also true after the action
};
struct KindCase {
    const char* name;  // a test name
    const char* story;
    int row;
    size_t at;
    S style, clear;
    std::vector<Beat> beats;
};
const KindCase kKindCases[] = {
    {"GingerMan", "ginger man: one more crack per hit", 9, 4, S::GingerManBall, S::GingerManBall,
     {{Act::Look, "GingerMan_cracker_1"}, {Act::Hit, "GingerMan_cracker_2"}, {Act::Hit, "GingerMan_cracker_3"}}},
    {"Chomper", "chomper: closed, opened by a hit, closed again by itself", 5, 2, S::ChomperBall, S::Red,
     {{Act::Look, "Chomper_closed"},
      {Act::Hit, "Chomper_open"},
      {Act::Look, "Chomper_open", 2},
      {Act::Step, "Chomper_closed", 0, ChomperBall::kOpenFrames}}},
    {"Dragon", "dragon: asleep, woken by a hit of its colour, asleep again", 5, 2, S::DragonEyes, S::Red,
     {{Act::Look, "Dragon_asleep"},
      {Act::Hit, "Dragon_awake"},
      {Act::Look, "Dragon_awake", 1},  // through "awake" into its idle
      {Act::Step, "Dragon_asleep", 0, DragonEyesBall::kAwakeFrames}}},
    {"CatBox", "cat box: closed, the cat out, closed again", 5, 0, S::Peekaboo, S::Peekaboo,
     {{Act::Look, "Peekaboo_closed"},
      {Act::Hit, "Peekaboo_cat"},
      {Act::Look, "Peekaboo_cat", 1},
      {Act::Hit, "Peekaboo_closed"}}},
    {"MagicHat", "magic hat: empty, rabbit out, caught, closed", 5, 2, S::MagicHatBall, S::MagicHatBall,
     {{Act::Look, "MagicHat_empty"},
      {Act::Hit, "MagicHat_rabbit"},
      {Act::Look, "MagicHat_rabbit", 1},
      {Act::Hit, "MagicHat_catch"},
      {Act::Step, "MagicHat_closed", 1, MagicHatBall::kSecondBeat,
       [](BaseBall* b) { return static_cast<MagicHatBall*>(b)->m_Type == MagicHatBall::HatType::Invert; }}}},
    {"Octopus", "octopus: idle, squirting when a shot touches it", 5, 2, S::OctopusBall, S::OctopusBall,
     {{Act::Look, "Octopus_idle"}, {Act::Touch, "Octopus_squirt"}, {Act::Grab, "Octopus_angry", 1}}},
};

class KindStateTest : public KindSkeletonTest, public ::testing::WithParamInterface<KindCase> {};
}  // namespace

TEST_P(KindStateTest, EachStateOfAKindShowsItsOwnPicture) {
    const KindCase& c = GetParam();
    SCOPED_TRACE(c.story);
    BaseBall* ball = Put(Row(c.row), c.at, c.style, c.clear);
    for (size_t i = 0; i < c.beats.size(); ++i) {
        const Beat& beat = c.beats[i];
        SCOPED_TRACE("beat " + std::to_string(i));
        switch (beat.act) {
            case Act::Look: break;
            case Act::Hit: Hit(ball); break;
            case Act::Step: Step(beat.frames); break;
            case Act::Touch: ball->OnCollision(S::Red); break;
            case Act::Grab: static_cast<OctopusBall*>(ball)->SetGrabAnimation(); break;
        }
        if (beat.holds) EXPECT_TRUE(beat.holds(ball));
        EXPECT_EQ(Shown(ball, beat.seconds), beat.shown);
    }
}
INSTANTIATE_TEST_SUITE_P(Kinds, KindStateTest, ::testing::ValuesIn(kKindCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// A hit during the ginger man's cast shows its new cracks when the cast ends, not before.
TEST_F(KindSkeletonTest, AGingerManHitDuringACastChangesSkinWhenTheCastEnds) {
    Path* p = Row(9);
    auto* man = static_cast<GingerManBall*>(Put(p, 4, S::GingerManBall, S::GingerManBall, {0, 1, 0}));
    EXPECT_EQ(Shown(man), "GingerMan_cracker_1");
    Step(2);  // past its next-cast frame: it casts at a colour ball
    ASSERT_TRUE(man->isDelay);
    EXPECT_EQ(Shown(man), "GingerMan_cracker_1_cast");
    Hit(man);
    EXPECT_EQ(man->ClearCount, 1);
    EXPECT_EQ(Shown(man), "GingerMan_cracker_1_cast");
    EXPECT_EQ(Shown(man, 1), "GingerMan_cracker_2");
}

// Kinds drawn from ball-skin sheets show the sheet their state names, in its own colours.
TEST_F(KindSkeletonTest, SheetKindsShowTheSheetTheirStateNames) {
    auto flat = [](BaseBall* b) {
        const plat::SpriteRenderer* r = b->spriteRenderer.Get();
        return r ? fs::path(r->sprite).stem().string() : std::string("(none)");
    };
    Path* p = Row(9);
    {
        SCOPED_TRACE("gun ball: the key ends in its bullets");
        BaseBall* gun = Put(p, 4, S::GunBall, S::Blue);
        EXPECT_EQ(flat(gun), "133_2_0");
        EXPECT_FLOAT_EQ(gun->spriteRenderer->color.b, 1.0f);  // own colours, not tinted
        EXPECT_FLOAT_EQ(gun->spriteRenderer->color.r, 1.0f);
        RunAt(p, 5, S::Blue);
        EXPECT_EQ(flat(gun), "133_2_1");
    }
    struct Case {
        S style, clear;
        const char* sheet;
    };
    const Case cases[] = {
        {S::BottleBall, S::Green, "157_4"},
        {S::EggBox, S::Yellow, "151_1"},
        {S::FlashBall, S::Purple, "124_5"},
        {S::GainBomb, S::GainBomb, "118"},
        {S::Red, S::Red, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        Path* q = Row(5);
        BaseBall* b = Put(q, 2, c.style, c.clear);
        b->DrawBall();
        EXPECT_EQ(flat(b), c.sheet);
    }
    // An ordinary ball whose skin has no sheet is the white ball in its colour again.
    BaseBall* ball = Put(Row(5), 1, S::Red);
    ball->DrawBall();
    ASSERT_EQ(flat(ball), "3");
    ball->SetStyle(S::Green, S::Blue);
    ball->DrawBall();
    EXPECT_EQ(flat(ball), "white_ball");
    EXPECT_EQ(ball->spriteRenderer->frameCount, 1);
    EXPECT_FLOAT_EQ(ball->spriteRenderer->color.r, NormalBall::StyleColor(S::Blue).r);
}

// Poses of the kinds added to their skeletons: an opened shell, a joined Oreo, a hatching egg
// whose shadow goes out with the pose's event and comes back for the egg's next life.
TEST_F(KindSkeletonTest, PosesOfShellsOreosAndEggs) {
    Path* p = Row(7);
    BaseBall* shell = Put(p, 3, S::Shell);
    EXPECT_EQ(Shown(shell), "Shell_closed");
    Hit(shell);
    EXPECT_EQ(Shown(shell), "Shell_open");
    EXPECT_EQ(Shown(shell, 1), "Shell_open");
    Step(ShellBall::kOpenFrames);
    EXPECT_EQ(Shown(shell), "Shell_closed");

    Path* q = Row(5);
    BaseBall* a = Put(q, 1, S::OreoOneBall);
    Put(q, 2, S::OreoOneBall);
    EXPECT_EQ(Shown(a), "Oreo_half");
    Step(1);
    BaseBall* whole = At(q, 1)->Style() == S::OreoBall ? At(q, 1) : At(q, 2);
    ASSERT_EQ(whole->Style(), S::OreoBall);
    EXPECT_EQ(Shown(whole), "Oreo_join");
    EXPECT_EQ(Shown(whole, 1), "Oreo_whole");

    Path* r = Row(9);
    BaseBall* egg = Put(r, 4, S::DinosaurEgg, S::Red);
    EXPECT_EQ(Shown(egg), "DinoEgg_whole");
    RunAt(r, 5, S::Red);
    EXPECT_EQ(Shown(egg), "DinoEgg_cracked");
    RunAt(r, 1, S::Red);
    EXPECT_EQ(Shown(egg), "DinoEgg_hatch");
    ASSERT_TRUE(egg->shadowRenderer.Get());
    EXPECT_EQ(Shown(egg, 0.1f), "DinoEgg_hatch");
    EXPECT_FALSE(egg->shadowRenderer->enabled());
    Step(DinosaurEggBall::kHatchFrames);
    BaseBall* next = Put(Row(5), 2, S::DinosaurEgg, S::Blue);
    EXPECT_TRUE(next->shadowRenderer->enabled());
}

// Looks that come and go with a state: a claw target's sweeping light while it glints, a lit
// bulb's glow, a guard's helmet until its first hit, an ore gem's old colour fading out, a
// machine part's steam.
TEST_F(KindSkeletonTest, PartsOfAKindComeAndGoWithItsState) {
    auto shown = [](BaseBall* b, const char* part) {
        plat::Transform* t = b->GetTransform() ? b->GetTransform()->Find(part) : nullptr;
        return t && t->gameObject()->activeSelf();
    };
    {
        SCOPED_TRACE("gold ball");
        Path* p = Row(5);
        BaseBall* gold = Put(p, 2, S::GoldBall);
        EXPECT_FALSE(shown(gold, "light"));
        TypeEventSystem::Send(EventType::MinerGoldLight{true});
        EXPECT_TRUE(shown(gold, "light"));
        auto* a = gold->GetComponent<plat::Animator>();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->currentStateName(), "GoldBall_Idle");
        Step(GlintBall::kGlintFrames);
        EXPECT_FALSE(shown(gold, "light"));
    }
    {
        SCOPED_TRACE("bulb");
        Path* p = Row(5);
        BaseBall* bulb = Put(p, 0, S::BuldBall);
        EXPECT_FALSE(shown(bulb, "model/light"));
        Hit(bulb);
        EXPECT_TRUE(shown(bulb, "model/light"));
    }
    {
        SCOPED_TRACE("guard");
        Path* p = Row(7);
        BaseBall* guard = Put(p, 3, S::GuardBall);
        Put(p, 4, S::GuardBall);
        EXPECT_TRUE(shown(guard, "model/model_1"));
        Hit(guard);
        EXPECT_FALSE(shown(guard, "model/model_1"));
    }
    {
        SCOPED_TRACE("ore gem");
        Path* p = Row(5);
        auto* gem = static_cast<GemDiscolour*>(Put(p, 2, S::GemDiscolour, S::Red));
        plat::Transform* fade = gem->GetTransform()->Find("fade");
        ASSERT_NE(fade, nullptr);
        auto* r = fade->gameObject()->GetComponent<plat::SpriteRenderer>();
        EXPECT_FLOAT_EQ(r->color.a, 0.0f);
        gem->Discolour(S::Blue);
        EXPECT_FLOAT_EQ(r->color.a, 1.0f);
        EXPECT_FLOAT_EQ(r->color.r, NormalBall::StyleColor(S::Red).r);  // the old colour goes out
        gem->GetComponent<plat::Animator>()->Evaluate(1.0f);
        EXPECT_FLOAT_EQ(r->color.a, 0.0f);
        EXPECT_FLOAT_EQ(gem->spriteRenderer->color.a, 1.0f);
    }
    {
        SCOPED_TRACE("machine part");
        Path* p = Row(5);
        BaseBall* part = Put(p, 2, S::Machine);
        EXPECT_FALSE(shown(part, "effect_machine_yanwu"));
        Hit(part);
        EXPECT_TRUE(shown(part, "effect_machine_yanwu"));
        Step(UtilsTime::MilliSecond2Frame(MachineBall::kSteamMs) + 1);
        EXPECT_FALSE(shown(part, "effect_machine_yanwu"));
    }
}

// Food: each style its own sheet and shadow; rotten jelly has no shadow. A mole wears its helmet
// until its first hit, and its dying blink stops when its "stop" pose ends.
TEST_F(KindSkeletonTest, FoodSheetsAndShadowsAndTheMolesHelmetAndBlink) {
    auto stem = [](const plat::SpriteRenderer* r) {
        return r ? fs::path(r->sprite).stem().string() : std::string("(none)");
    };
    struct Case {
        S style;
        const char* sheet;
        const char* shadow;  // nullptr: the shadow is off
    };
    const Case cases[] = {{S::DonutBall, "134", "shadow_134"}, {S::CakeBall, "136", "shadow_136"},
                          {S::BadBreadBall, "144", "shadow_135"}, {S::BadJellyBall, "146", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        BaseBall* food = Put(Row(5), 2, c.style);
        EXPECT_EQ(stem(food->spriteRenderer.Get()), c.sheet);
        ASSERT_NE(food->shadowRenderer.Get(), nullptr);
        EXPECT_EQ(food->shadowRenderer->enabled(), c.shadow != nullptr);
        if (c.shadow) EXPECT_EQ(stem(food->shadowRenderer.Get()), c.shadow);
    }

    Path* p = Row(5);
    BaseBall* mole = Put(p, 4, S::Mole, S::Mole, {1, 0});
    EXPECT_EQ(Shown(mole), "Mole_helmet");
    mole->OnCollision(S::Red);  // the helmet breaks
    EXPECT_EQ(Shown(mole), "111");
    mole->OnCollision(S::Red);  // the mole dies and blinks
    plat::SkeletonAnimation* s = SkeletonOf(mole);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->state().GetCurrent(0)->animationName(), "stop");
    bool blinked = false;
    for (int i = 0; i < 40; ++i) {
        ++GameController::g_CurLogicFrame;
        mole->UpdateRenderPosition(0);
        blinked |= s->GetColor().a < 0.5f;
    }
    EXPECT_TRUE(blinked);
    s->Evaluate(1.0f);  // "stop" ends
    for (int i = 0; i < 40; ++i) {
        ++GameController::g_CurLogicFrame;
        mole->UpdateRenderPosition(0);
        EXPECT_FLOAT_EQ(s->GetColor().a, 1.0f);
    }
}
