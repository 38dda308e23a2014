/*
 * Runs the live race strip in the game window. OnGameWindowOpen finds or makes the strip for the
 * level's race under the top bar, hides the others and calls OnOpen, which resets the strip and
 * reads the standings from that race's data manager. A collect strip turns each scoring target
 * into a flight; its landing raises goldCount and starts a slide that Update plays, carrying
 * rivals towards the player's place. The circus strip follows the level's playing time instead,
 * laying out its marks and rivals again whenever that time changes. Rows and figures are reused
 * between rivals rather than destroyed.
 */
#include "rankings/races/GameRaceStrips.h"

#include <algorithm>
#include <cmath>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetLoader.h"
#include "app/TreasureDataMgr.h"
#include "core/BallVo.h"
#include "core/TimerManager.h"
#include "core/Tool.h"
#include "core/Utils.h"
#include "core/UtilsString.h"
#include "fx/BaseEffect.h"
#include "fx/EffectManager.h"
#include "fx/SoundManager.h"
#include "hud/FlyTargetAnimation.h"
#include "level/GameController.h"
#include "level/GameData.h"
#include "level/LevelInfo.h"
#include "level/balls/UtilsCore.h"
#include "level/elements/ResultElement.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rankings/ChristmasRankingDataMgr.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/Item_Leaderboard.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/MoleRankingDataMgr.h"
#include "rankings/RankingDataInfoMgr.h"
#include "rankings/RoomRace.h"
#include "ui/QVAdaptation.h"
#include "ui/Tool_Animation.h"
#include "ui/UIRoot.h"

namespace {
// Child and the helpers built on it accept a missing node or component: the lookup gives null, or
// an empty string for TextOf, and the write is skipped. A strip prefab may therefore lack a label
// or picture without breaking the rest.
plat::GameObject* Child(const plat::Component* c, const char* path) {
    plat::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
template <class T>
T* Part(const plat::Component* c, const char* path) {
    plat::GameObject* g = Child(c, path);
    return g ? g->GetComponent<T>() : nullptr;
}
void SetText(const plat::Component* c, const char* path, const std::string& s) {
    if (auto* t = Part<plat::Text>(c, path)) t->SetText(s);
}
std::string TextOf(const plat::Component* c, const char* path) {
    auto* t = Part<plat::Text>(c, path);
    return t ? t->text() : std::string();
}
// Restarts the state from its first frame even if it is already playing. An object without an
// animator, or whose animator lacks the state, is left as it is.
void Play(plat::GameObject* go, const char* state) {
    auto* a = go ? go->GetComponent<plat::Animator>() : nullptr;
    if (!a || !a->HasState(state)) return;
    a->SetEnabled(true);
    a->Play(state, 0, 0);
}
// A name longer than 9 characters shows its first 7 and "..".
std::string ShortName(const std::string& name) {
    return name.size() > 9 ? name.substr(0, 7) + ".." : name;
}
// The best-score label's font: 40, smaller for labels of 9 characters or more, never below 30.
int FitFont(const std::string& label) {
    // The result is cut to a whole number: 9 characters give 37.5 and so 37, 10 give 35, and from
    // 12 on the lower bound of 30 holds.
    const int len = static_cast<int>(label.size());
    if (len < 9) return 40;
    return static_cast<int>(std::clamp(40.0f - 2.5f * static_cast<float>(len - 8), 30.0f, 40.0f));
}
float OutSine(float t) {
    return plat::Easing::Evaluate(plat::Ease::OutSine, std::clamp(t, 0.0f, 1.0f));
}
// Interface units per game unit: a picture taken from the level keeps its size on screen.
float UiPerGameUnit() {
    UIRoot* ui = UIRoot::Ensure();
    plat::Camera* cam = plat::Camera::main();
    plat::RectTransform* r = ui ? ui->ViewRootRect() : nullptr;
    // A scale of 1 is the fallback when the interface or the camera is not there. The size test
    // also keeps the division below from dividing by zero.
    if (!r || !cam || cam->orthographicSize <= 0) return 1;
    // orthographicSize is half the height the camera sees, so half the root's height is set
    // against it. A root 1920 high with a size of 9.6 gives 100 interface units per game unit.
    return r->rect().height * 0.5f / cam->orthographicSize;
}
constexpr int kFlightEffect = 10048, kMoleFlightEffect = 10574, kLandEffect = 10053;
constexpr int kOvertakeEffect = 10504, kClownOvertakeEffect = 10506;
}  // namespace

// ---------------------------------------------------------------- rows

void Item_GameChristmasRanking::Initialize(int count, int head, int nameIndex, int frame) {
    // The raw count is stored and only the text is multiplied. In a row with timesTen a count of 7
    // reads "70", while GetItemX and the spacing test still work with 7.
    goldCount = count;
    headId = head;
    headFrameId = frame;
    if (auto* img = Part<plat::Image>(this, "head"))
        img->SetSprite(Tool::GetHeadIconPath(std::to_string(head)));
    SetText(this, "count", std::to_string(timesTen ? count * 10 : count));
    if (auto* t = Part<plat::Text>(this, "name")) t->SetColor(Item_Leaderboard::NameColor(nameIndex));
    Play(gameObject(), "Item_GameMinerRanking_Normal");
}

// Rivals come through this overload. The player's own row uses the shorter one, so its name text
// is left as the prefab has it and only the colour is set.
void Item_GameChristmasRanking::Initialize(int count, int head, const std::string& name, int nameIndex,
                                           int frame) {
    Initialize(count, head, nameIndex, frame);
    SetText(this, "name", ShortName(name));
}

void Item_GameChristmasRanking::Show() {
    gameObject()->SetActive(true);
    Play(gameObject(), "Item_GameMinerRanking_In");
}

void Item_GameChristmasRanking::Hide() {
    // The effect is played at the head's world position rather than inside the row, which is about
    // to fade and be switched off.
    if (plat::GameObject* head = Child(this, "head"))
        EffectManager::Instance().PlayByWorldPos(kOvertakeEffect, head->transform()->position(), {0, 0});
    Play(gameObject(), "Item_GameMinerRanking_Out");
    auto* a = gameObject()->GetComponent<plat::Animator>();
    const float length = a ? a->GetClipLength("Item_GameMinerRanking_Out") : 0;
    // Without an animator or a clip of some length there is nothing to wait for, so the row goes
    // off at once. It has to become inactive in either case, because InstantiateOtherItem takes
    // only inactive rows from the pool.
    if (length <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    // The row stays active until the clip has run, although Update has already put it in the pool.
    // The activity test in InstantiateOtherItem keeps it from being given to another rival in the
    // meantime.
    m_Hide = TimerManager::Instance().Delay(static_cast<int>(length * 1000),
                                            [this] { gameObject()->SetActive(false); });
}

float Item_GameChristmasRanking::X() const {
    auto* r = gameObject()->GetComponent<plat::RectTransform>();
    return r ? r->anchoredPosition().x : 0;
}

void Item_GameChristmasRanking::SetX(float x) {
    if (auto* r = gameObject()->GetComponent<plat::RectTransform>())
        r->SetAnchoredPosition({x, r->anchoredPosition().y});
}

// Returns the text as drawn, so TipCheck can copy a rival's score into the tip without applying
// timesTen again.
std::string Item_GameChristmasRanking::ScoreText() const {
    return TextOf(this, "count");
}

// ---------------------------------------------------------------- collect strips

int GameCollectRanking::Spacing() const {
    // The smallest score gap between two neighbouring rows. Together with Pixel it comes to the
    // same distance for all kinds: 4 * 50 for the gold race and 40 * 5 for the others, 200 units
    // each.
    return m_Kind == RankingItemType::Miner ? 4 : 40;
}

float GameCollectRanking::Pixel() const {
    return m_Kind == RankingItemType::Miner ? 50 : 5;
}

float GameCollectRanking::GetItemX(int count) const {
    // Places a score relative to the player's landed total: an equal score lies exactly on
    // ME_POSITION_X, a higher one to its right. In the gold race, a rival with 12 against the
    // player's 9 stands 150 units to the right. The result changes with goldCount, so that must be
    // up to date before the call.
    return ME_POSITION_X + Pixel() * static_cast<float>(count - goldCount);
}

float GameCollectRanking::RightEdge() const {
    // The strip spans the interface root's width.
    auto* r = gameObject()->GetComponent<plat::RectTransform>();
    // Until the layout has given the strip a width, 1080 stands in for it, which puts the edge at
    // 470.
    const float width = r && r->rect().width > 0 ? r->rect().width : 1080;
    return width * 0.5f - 70;
}

void GameCollectRanking::Awake() {
    // OnEnable and OnOpen both call Awake, so whichever comes first does the binding. A second
    // pass would add another click listener to the button.
    if (m_Bound) return;
    m_Bound = true;
    auto rect = [&](const char* p) { return plat::MakeHandle(Part<plat::RectTransform>(this, p)); };
    progressContentRTrans = rect("Progress/Track");
    progressRTransA = rect("Progress/Track/A");
    progressRTransB = rect("Progress/Track/B");
    if (plat::GameObject* row = Child(this, "Progress/Rivals/Item")) {
        itemPrefab = plat::MakeHandle(row);
        // The row found in the prefab is the template for clones and never stands for a rival
        // itself, so it is kept hidden.
        row->SetActive(false);
    }
    if (plat::GameObject* own = Child(this, "Progress/me")) {
        auto* r = own->GetComponent<Item_GameChristmasRanking>();
        // The row script is added when the prefab does not carry it; the rest of the code can then
        // rely on the component wherever the node exists.
        me = plat::MakeHandle(r ? r : own->AddComponent<Item_GameChristmasRanking>());
    }
    iconGObj = plat::MakeHandle(Child(this, "icon"));
    minerBtn = plat::MakeHandle(Child(this, "minerBtn"));
    tips = plat::MakeHandle(Child(this, "tips"));
    if (plat::GameObject* b = minerBtn.Get())
        if (auto* btn = b->GetComponent<plat::Button>())
            btn->onClick().AddListener([this] { OnClickMiner(); });
    WantUpdate(true);
}

void GameCollectRanking::OnEnable() {
    Awake();
    m_OnTarget = TypeEventSystem::Register<EventType::TargetValueChange>(this, &GameCollectRanking::OnTarget);
    // The mole strip offers no claw button, so it follows neither the claw stock nor the event
    // that reveals the icon.
    if (m_Kind != RankingItemType::Mole) {
        m_OnAsset = TypeEventSystem::Register<EventType::AssetChange>(this, &GameCollectRanking::OnAsset);
        m_OnIcon = TypeEventSystem::Register<EventType::GameWindowShowMinerIcon>(
            this, &GameCollectRanking::OnShowIcon);
    }
}

void GameCollectRanking::OnDisable() {
    m_OnTarget = {};
    m_OnAsset = {};
    m_OnIcon = {};
    // A negative m_T means that no slide is running. The slide is dropped halfway, but goldCount
    // keeps its total, so the next landing computes its targets from the right score. Flights
    // already under way remain valid, as only OnOpen changes m_Generation.
    m_T = -1;
    m_Slides.clear();
}

void GameCollectRanking::OnOpen() {
    Awake();
    // Label and number share one size, worked out from the label's length alone, so that the two
    // look like one line.
    const int font = FitFont(TextOf(this, "best/label"));
    if (auto* t = Part<plat::Text>(this, "best/label")) t->fontSize = static_cast<float>(font);
    if (auto* t = Part<plat::Text>(this, "best/count")) t->fontSize = static_cast<float>(font);
    int best = 0;
    switch (m_Kind) {
        case RankingItemType::Christmas:
            moleRankingInfos = ChristmasRankingDataMgr::Instance()->allInfo();
            best = ChristmasRankingDataMgr::Instance()->moleCount();
            break;
        case RankingItemType::Mole:
            moleRankingInfos = MoleRankingDataMgr::Instance()->allInfo();
            best = MoleRankingDataMgr::Instance()->moleCount();
            break;
        default:
            moleRankingInfos = MinerRankingDataMgr::Instance()->SeverMinerRankingInfos();
            // The gold race counts single pieces but shows tens, hence the factor. The other two
            // managers' values are shown as they come.
            best = MinerRankingDataMgr::Instance()->goldCount() * 10;
            break;
    }
    goldCount = 0;
    // Flights begun before this point carry the old number and are ignored when they arrive. That
    // is why m_Flights can be set to zero here without later being counted down by them.
    ++m_Generation;
    m_Flights = 0;
    m_T = -1;
    m_Slides.clear();
    SetText(this, "score/count", "0");
    SetText(this, "best/count", std::to_string(best));
    SetTipState(0);
    if (Item_GameChristmasRanking* own = me.Get()) {
        own->timesTen = m_Kind == RankingItemType::Miner;
        RankingDataInfoMgr* profile = RankingDataInfoMgr::Instance();
        own->Initialize(0, profile ? profile->headIconId : 0,
                        TreasureDataMgr::Instance()->GetNameColorIndex(), profile ? profile->headFrameId : 0);
    }
    // Rows of the previous level are switched off before they enter the pool; an active row there
    // would be passed over by InstantiateOtherItem.
    for (const auto& h : items)
        if (Item_GameChristmasRanking* r = h.Get()) {
            r->gameObject()->SetActive(false);
            itemPools.push_back(h);
        }
    items.clear();
    // goldCount must already be zero here, because GetItemX places the new rows relative to it.
    InstantiateOtherItems(0);
    ScrollTo(0);
    // The tiles are laid side by side after ScrollTo, since that call may itself have moved one of
    // them from where the last level left it.
    if (plat::RectTransform* a = progressRTransA.Get()) a->SetAnchoredPosition({0, 0});
    if (plat::RectTransform* b = progressRTransB.Get()) b->SetAnchoredPosition({TILE, 0});
    if (plat::GameObject* b = minerBtn.Get()) {
        const int claws = AssetDataMgr::GetAssetData(AssetType::TowerMiner).count();
        b->SetActive(m_Kind != RankingItemType::Mole && claws >= 1);
        SetText(this, "minerBtn/count", std::to_string(claws));
    }
    // Outside the Christmas race the icon starts hidden, and OnShowIcon reveals it. Flights need
    // the icon object to exist, not to be active.
    if (m_Kind != RankingItemType::Christmas)
        if (plat::GameObject* i = iconGObj.Get()) i->SetActive(false);
}

// Chooses the rivals worth a row, beginning above nextGoldCount. It walks from the end of the
// standings, which suits a list sorted best first, as the scores then rise. With a spacing of 40
// and a start of 0, scores of 20, 50, 70 and 95 give rows for 50 and 95: 20 is below 40, and 70 is
// below 90.
void GameCollectRanking::InstantiateOtherItems(int nextGoldCount) {
    const std::string& own = RoomRace::OwnId();
    for (int i = static_cast<int>(moleRankingInfos.size()) - 1; i >= 0; --i) {
        const MinerRankingInfoAndId& e = moleRankingInfos[static_cast<size_t>(i)];
        // The player is left out because the row in me already stands for them.
        if (e.playerId == own || e.info.goldCount < nextGoldCount + Spacing()) continue;
        Item_GameChristmasRanking* row = InstantiateOtherItem(e);
        if (!row) return;
        nextGoldCount = e.info.goldCount;
        const float x = GetItemX(e.info.goldCount);
        if (auto* r = row->gameObject()->GetComponent<plat::RectTransform>())
            r->SetAnchoredPosition({x, ROW_Y});
        // The first row beyond the right edge is made but kept hidden, and the walk ends there. It
        // is the rival waiting to enter; when Update shows it, the walk is resumed from its score
        // to prepare the next one.
        if (x > RightEdge()) {
            row->gameObject()->SetActive(false);
            return;
        }
    }
}

Item_GameChristmasRanking* GameCollectRanking::InstantiateOtherItem(const MinerRankingInfoAndId& entry) {
    Item_GameChristmasRanking* row = nullptr;
    // A pooled row may still be playing its exit, so the first inactive one is taken instead of
    // simply the last. When none is free, the template is cloned under the template's own parent.
    for (auto it = itemPools.begin(); it != itemPools.end(); ++it)
        if (Item_GameChristmasRanking* r = it->Get(); r && !r->gameObject()->activeInHierarchy()) {
            row = r;
            itemPools.erase(it);
            break;
        }
    if (!row) {
        plat::GameObject* tpl = itemPrefab.Get();
        if (!tpl || !tpl->transform()->parent()) return nullptr;
        plat::GameObject* go = plat::GameObject::Instantiate(*tpl, tpl->transform()->parent());
        row = go->GetComponent<Item_GameChristmasRanking>();
        if (!row) row = go->AddComponent<Item_GameChristmasRanking>();
    }
    row->gameObject()->SetActive(true);
    // timesTen has to be set before Initialize, which uses it to write the score text.
    row->timesTen = m_Kind == RankingItemType::Miner;
    row->Initialize(entry.info.goldCount, entry.info.headPortraitId, entry.info.name, entry.info.nameIndex,
                    entry.info.headFrameId);
    items.push_back(plat::MakeHandle(row));
    return row;
}

// Turns a hit target into points in the race's own unit. The mole race gives 10 for a DiglettBall
// and 30 for the two others; the gold race counts 1 per flying target and the Christmas race 10.
// With Pixel, the smallest step moves the track 50 units in all of them.
void GameCollectRanking::OnTarget(const EventType::TargetValueChange& e) {
    if (GameController::g_GameState == GameState::Over) return;
    const BallStyle kind = static_cast<BallStyle>(e.subType);
    int add = 0;
    if (m_Kind == RankingItemType::Mole) {
        if (kind == BallStyle::DiglettBall)
            add = 10;
        else if (kind == BallStyle::Mole || kind == BallStyle::DiglettEliteBall)
            add = 30;
    } else if (UtilsCore::IsFlyTarget(kind)) {
        add = m_Kind == RankingItemType::Miner ? 1 : 10;
    }
    if (add == 0) return;
    // If no flight can be made, the points land at once, so the score does not depend on the icon
    // or the effect being available.
    if (!StartFlight(e, add)) Land(add);
}

FlyTargetAnimation* GameCollectRanking::Flyer() {
    // The game window's flights carry the strip's pictures too; a strip on its own flies them itself.
    auto* fly = gameObject()->GetComponentInParent<FlyTargetAnimation>();
    return fly ? fly : gameObject()->AddComponent<FlyTargetAnimation>();
}

bool GameCollectRanking::StartFlight(const EventType::TargetValueChange& e, int add) {
    plat::GameObject* icon = iconGObj.Get();
    FlyTargetAnimation* fly = icon ? Flyer() : nullptr;
    if (!fly) return false;
    const bool mole = m_Kind == RankingItemType::Mole;
    EffectManager::EffectHandle fx =
        EffectManager::Instance().Load(mole ? kMoleFlightEffect : kFlightEffect, {}, false);
    BaseEffect* effect = fx.Get();
    plat::GameObject* go = effect ? effect->GameObject() : nullptr;
    if (!go) return false;
    // Switched off and on: its animations start again.
    go->SetActive(false);
    go->SetActive(true);
    UIRoot* ui = UIRoot::Ensure();
    plat::Vector2 start = ui ? ui->GameRootToUIRoot({e.position.x, e.position.y, 0}) : e.position;
    // The banner shifts the interface but not the level, so the start point is moved by the same
    // offset after conversion.
    start.y += QV_Adaptation::GetOffsetYByBanner();
    const float u = UiPerGameUnit();
    go->transform()->SetLocalScale({u, u, 1});
    go->transform()->SetLocalPosition({start.x, start.y, 0});
    // The Christmas pictures are told apart by subType and extraType. The other races' keys start
    // with a fixed "3" followed by the subType.
    const std::string key =
        m_Kind == RankingItemType::Christmas
            ? UtilsString::ConcatKey({std::to_string(e.subType), std::to_string(e.extraType)})
            : UtilsString::ConcatKey({"3", std::to_string(e.subType)});
    m_FlightImages.clear();
    go->GetComponentsInChildren<plat::Image>(m_FlightImages, true);
    // An effect can come back from an earlier flight, so each image gets its rotation and picture
    // set again, inactive ones included.
    for (plat::Image* img : m_FlightImages) {
        img->transform()->SetLocalEulerAngles({0, 0, 0});
        img->SetSprite("Assets/Arts/Textures/Single/TargetIcon/" + key + ".png");
    }
    if (mole) {
        const BallStyle kind = static_cast<BallStyle>(e.subType);
        // Text and Text1 belong to one kind each, so a target of kind Mole flies with both
        // switched off.
        if (plat::Transform* t = go->transform()->Find("Text"))
            t->gameObject()->SetActive(kind == BallStyle::DiglettBall);
        if (plat::Transform* t = go->transform()->Find("Text1"))
            t->gameObject()->SetActive(kind == BallStyle::DiglettEliteBall);
        Play(go, "Mouse_num");
    }
    ++m_Flights;
    // The flight can outlast the strip, so the callback holds a handle beside the bare this and
    // tests it first. Reading m_Generation before that test would touch a destroyed object. The
    // effect is released before either test, so it is given back even when the points are dropped.
    plat::Handle<plat::Object> alive = plat::MakeHandle(static_cast<plat::Object*>(this));
    const int generation = m_Generation;
    fly->MergeMove(go->transform(), icon->transform(), [this, alive, fx, add, generation] {
        if (BaseEffect* f = fx.Get()) f->Release();
        if (!alive || generation != m_Generation) return;
        --m_Flights;
        Land(add);
    });
    return true;
}

void GameCollectRanking::Land(int add) {
    if (plat::GameObject* icon = iconGObj.Get()) {
        Utils::Vibrate(1);
        EffectManager::Instance().PlayByWorldPos(kLandEffect, icon->transform()->position(), {0, 0});
        Tool_Animation::DaJi(icon->transform(), 0.85f, 1);
    }
    SoundManager::PlayAudioEffect(m_Kind == RankingItemType::Miner ? "CollectGold" : "TargetCollect");
    // The total must rise before CollectGold, which derives the slide targets from it.
    goldCount += add;
    CollectGold();
}

void GameCollectRanking::OnAsset(const EventType::AssetChange& e) {
    if (e.type != AssetType::TowerMiner) return;
    const int claws = AssetDataMgr::GetAssetData(AssetType::TowerMiner).count();
    SetText(this, "minerBtn/count", std::to_string(claws));
    // With the last claw gone the button plays its exit; the object itself is not switched off
    // here.
    if (claws < 1)
        if (plat::GameObject* b = minerBtn.Get()) Play(b, "Miner_Out");
}

void GameCollectRanking::OnShowIcon(const EventType::GameWindowShowMinerIcon&) {
    if (plat::GameObject* i = iconGObj.Get()) i->SetActive(true);
}

void GameCollectRanking::OnClickMiner() {
    // Only announces the click. The number on the button changes when the stock does, through
    // OnAsset.
    TypeEventSystem::Send(EventType::MinerClaw{});
}

void GameCollectRanking::CollectGold() {
    // The counter and the track start from what is shown now.
    const std::string shown = TextOf(this, "score/count");
    // The score label doubles as the record of how far the counter has come. An empty or
    // unreadable text counts as 0.
    int start = 0;
    try {
        start = shown.empty() ? 0 : std::stoi(shown);
    } catch (...) {
        start = 0;
    }
    m_CountFrom = static_cast<float>(start);
    // The label shows tens in the gold race while the track runs in single pieces, so the start is
    // divided back. If "30" is shown and goldCount has become 4, the counter runs from 30 to 40
    // and the track from 3 to 4.
    m_ScrollFrom =
        m_Kind == RankingItemType::Miner ? static_cast<float>(start / 10) : static_cast<float>(start);
    // A landing during a running slide restarts the clock. Each row sets off from its present x
    // and not from its old target, so nothing jumps; the new slide simply covers the remaining way
    // as well.
    m_T = 0;
    m_Slides.clear();
    for (const auto& h : items)
        if (Item_GameChristmasRanking* r = h.Get()) {
            const float target = GetItemX(r->goldCount);
            // A hidden row that will reach the view during this slide makes the tip about a
            // distant rival pointless, so the tip goes off before the row appears.
            if (m_TipState != 1 && !r->gameObject()->activeSelf() && target + 1 <= RightEdge())
                SetTipState(1);
            m_Slides.push_back({h, r->X(), target});
        }
}

// Moves the track left by Pixel for each point, so a value of 3 in the gold race puts it 150 units
// left of TRACK_X. TRACK_X cancels out of the tile tests: a tile moves once its right end is less
// than the distance scrolled. One call moves at most one tile.
void GameCollectRanking::ScrollTo(float value) {
    plat::RectTransform* track = progressContentRTrans.Get();
    if (!track) return;
    const float x = TRACK_X - Pixel() * value;
    track->SetAnchoredPosition({x, -80});
    // An endless track: a tile whose right end has passed the start moves behind the other.
    plat::RectTransform* a = progressRTransA.Get();
    plat::RectTransform* b = progressRTransB.Get();
    if (!a || !b) return;
    if (a->anchoredPosition().x + x + TILE < TRACK_X)
        a->SetAnchoredPosition({b->anchoredPosition().x + TILE, 0});
    else if (b->anchoredPosition().x + x + TILE < TRACK_X)
        b->SetAnchoredPosition({a->anchoredPosition().x + TILE, 0});
}

void GameCollectRanking::Update(float dt) {
    // The check waits for the frame after the slide's end, when overtaken rows have left items and
    // entering ones have been shown.
    if (m_TipPending) {
        m_TipPending = false;
        TipCheck();
    }
    if (m_T < 0) return;
    m_T += dt;
    const float shownTarget =
        static_cast<float>(m_Kind == RankingItemType::Miner ? goldCount * 10 : goldCount);
    // The counter runs evenly for 0.7 seconds, while track and rows ease out over 0.5, so both
    // have arrived when the slide is closed at 0.7. Rounding up makes the number move early: from
    // 0 to 10, it already reads 2 after 0.1 seconds.
    const float c = std::min(1.0f, m_T / 0.7f);
    SetText(this, "score/count",
            std::to_string(static_cast<int>(std::ceil(m_CountFrom + (shownTarget - m_CountFrom) * c))));
    const float s = OutSine(m_T / 0.5f);
    ScrollTo(m_ScrollFrom + (static_cast<float>(goldCount) - m_ScrollFrom) * s);
    for (auto it = m_Slides.begin(); it != m_Slides.end();) {
        Item_GameChristmasRanking* r = it->row.Get();
        if (!r) {
            it = m_Slides.erase(it);
            continue;
        }
        const float x = it->from + (it->to - it->from) * s;
        // A rival is overtaken on reaching the player's place, so a tie is enough: an equal score
        // has ME_POSITION_X as its target. The row is held there while it fades instead of sliding
        // on.
        if (x <= ME_POSITION_X) {
            r->SetX(ME_POSITION_X);
            r->Hide();
            items.erase(
                std::remove_if(items.begin(), items.end(), [&](const auto& h) { return h.Get() == r; }),
                items.end());
            // The handle is read from the slide before the slide is erased. The row moves from
            // items to the pool in one step and is never in both.
            itemPools.push_back(it->row);
            SoundManager::PlayAudioEffect("OverTake");
            it = m_Slides.erase(it);
            continue;
        }
        r->SetX(x);
        if (!r->gameObject()->activeSelf() && x + 1 <= RightEdge()) {
            r->Show();
            // Prepares the next rival behind the one that has just entered. New rows go into items
            // and not into m_Slides, so the iterator stays valid. They are placed for the final
            // goldCount and join the movement with the next landing.
            InstantiateOtherItems(r->goldCount);
        }
        ++it;
    }
    if (m_T >= 0.7f) {
        m_T = -1;
        m_Slides.clear();
        m_TipPending = true;
    }
}

// Shows who comes next when no rival is in view. Rows that are fading out do not count, as they
// are no longer in items. What remains then is the hidden waiting row, and its head and score fill
// the tip.
void GameCollectRanking::TipCheck() {
    if (m_TipState == 2 || items.empty()) return;
    for (const auto& h : items)
        if (Item_GameChristmasRanking* r = h.Get())
            if (r->gameObject()->activeSelf() || GetItemX(r->goldCount) + 1 <= RightEdge()) return;
    SetTipState(2);
    if (Item_GameChristmasRanking* next = items.front().Get()) {
        if (auto* img = Part<plat::Image>(this, "tips/head"))
            img->SetSprite(Tool::GetHeadIconPath(std::to_string(next->headId)));
        SetText(this, "tips/count", next->ScoreText());
    }
}

// State 2 is the only one with the tip visible. States 0 and 1 both hide it; 0 also puts its
// animation back to the resting state, as OnOpen needs.
void GameCollectRanking::SetTipState(int s) {
    m_TipState = s;
    if (plat::GameObject* t = tips.Get()) {
        t->SetActive(s == 2);
        if (s == 0) Play(t, "PubRewardsTipsNormal_1");
    }
}

std::string GameCollectRanking::ScoreText() const {
    return TextOf(this, "score/count");
}
std::string GameCollectRanking::BestText() const {
    return TextOf(this, "best/count");
}
int GameCollectRanking::BestFontSize() const {
    auto* t = Part<plat::Text>(this, "best/label");
    return t ? static_cast<int>(t->fontSize) : 0;
}
float GameCollectRanking::TrackX() const {
    plat::RectTransform* r = progressContentRTrans.Get();
    return r ? r->anchoredPosition().x : 0;
}

// ---------------------------------------------------------------- circus

void ClownItem::Initialize(const MinerRankingInfoAndId& infoAndId, bool isme, float posX) {
    // Undoes ShowFail, since a figure that failed for one rival may be given to the next.
    if (plat::GameObject* g = Child(this, "figure")) g->SetActive(true);
    if (plat::GameObject* g = Child(this, "nameBg")) g->SetActive(true);
    if (plat::GameObject* g = Child(this, "fail")) g->SetActive(false);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // The circus strip calls this at every change of time, so name and pictures are written only
    // when the figure changes hands. For the same rival just the position is updated.
    if (infoAndId.playerId != beforSetPlayer || isme) {
        SetText(this, "nameBg/name", isme ? std::string("You") : ShortName(infoAndId.info.name));
        if (auto* fig = Part<plat::Image>(this, "figure"))
            fig->SetSprite(std::string("Assets/Arts/Textures/ClownRanking/") +
                           (isme ? "Joker_1" : "Joker_2") + ".png");
        // A rival's index comes with the standings and is clamped to the range 0 to 2 before it
        // picks a colour.
        const int colour = isme ? TreasureDataMgr::Instance()->GetNameColorIndex()
                                : std::clamp(infoAndId.info.nameIndex, 0, 2);
        if (auto* t = Part<plat::Text>(this, "nameBg/name")) t->SetColor(Item_Leaderboard::NameColor(colour));
        if (auto* bg = Part<plat::Image>(this, "nameBg"))
            bg->SetSprite(std::string("Assets/Arts/Textures/ClownRanking/") +
                          (isme ? "name_you" : "name_other") + ".png");
        beforSetPlayer = infoAndId.playerId;
        // The player's figure keeps its place from the prefab; posX is not applied to it.
        if (isme) return;
    }
    SetClownTransform(posX);
}

void ClownItem::SetClownTransform(float posX) {
    if (auto* r = gameObject()->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({posX, 4});
}

void ClownItem::ShowFail() {
    if (plat::GameObject* g = Child(this, "figure")) g->SetActive(false);
    if (plat::GameObject* g = Child(this, "nameBg")) g->SetActive(false);
    if (plat::GameObject* g = Child(this, "fail")) g->SetActive(true);
}

plat::Transform* ClownItem::conter() const {
    plat::GameObject* g = Child(this, "conter");
    // Without a marked centre point the figure's own transform serves, so the overtaking effect
    // has a position either way.
    return g ? g->transform() : transform();
}
std::string ClownItem::NameText() const {
    return TextOf(this, "nameBg/name");
}
std::string ClownItem::Skin() const {
    auto* fig = Part<plat::Image>(this, "figure");
    return fig ? fig->sprite() : std::string();
}
float ClownItem::X() const {
    auto* r = gameObject()->GetComponent<plat::RectTransform>();
    return r ? r->anchoredPosition().x : 0;
}
bool ClownItem::FailShown() const {
    plat::GameObject* g = Child(this, "fail");
    return g && g->activeSelf();
}

void GameClownTimesPoivt::SetTimeText(int t) {
    // The number is kept beside its text because InstantiateOtherItem places rivals by the times
    // of the marks.
    time = t;
    SetText(this, "timeText", std::to_string(t));
}
void GameClownTimesPoivt::SetAnchoredPosition(float x, float y, float) {
    if (auto* r = gameObject()->GetComponent<plat::RectTransform>()) r->SetAnchoredPosition({x, y});
}
float GameClownTimesPoivt::GetX() const {
    auto* r = gameObject()->GetComponent<plat::RectTransform>();
    return r ? r->anchoredPosition().x : 0;
}

void GameClownRanking::Awake() {
    if (m_Bound) return;
    m_Bound = true;
    otherClownParent = plat::MakeHandle(Child(this, "Timeline/others"));
    if (plat::GameObject* tpl = Child(this, "Timeline/others/Item")) {
        itemPrefab = plat::MakeHandle(tpl);
        tpl->SetActive(false);
    }
    if (plat::GameObject* own = Child(this, "Timeline/me")) {
        auto* c = own->GetComponent<ClownItem>();
        me = plat::MakeHandle(c ? c : own->AddComponent<ClownItem>());
    }
    tips = plat::MakeHandle(Child(this, "tips"));
    // Marks are taken in number order up to the first gap. The code relies on this order: mark i
    // is given the i-th time and the i-th place.
    for (int i = 0;; ++i) {
        plat::GameObject* m = Child(this, ("Timeline/marks/mark_" + std::to_string(i)).c_str());
        if (!m) break;
        auto* p = m->GetComponent<GameClownTimesPoivt>();
        poivts.push_back(plat::MakeHandle(p ? p : m->AddComponent<GameClownTimesPoivt>()));
    }
    WantUpdate(true);
}

void GameClownRanking::OnOpen() {
    Awake();
    const int font = FitFont(TextOf(this, "best/label"));
    if (auto* t = Part<plat::Text>(this, "best/label")) t->fontSize = static_cast<float>(font);
    if (auto* t = Part<plat::Text>(this, "best/count")) t->fontSize = static_cast<float>(font);
    effDic.clear();
    for (const auto& h : items)
        if (ClownItem* c = h.Get()) c->gameObject()->SetActive(false);
    ClownRankingDataMgr* m = ClownRankingDataMgr::Instance();
    clownRankingInfos = m->SeverClownRankingInfos();
    SetText(this, "time", "0 s");
    SetText(this, "best/count", std::to_string(m->goldCount()) + " s");
    SetTipState(0);
    if (ClownItem* own = me.Get()) own->Initialize(m->GetMySeverClowninInfo(), true, 0);
    showList.clear();
    const std::string& ownId = RoomRace::OwnId();
    // Thins the rivals to at least 5 seconds apart so that figures do not crowd. From the end of
    // the list, times of 12, 15, 17 and 30 leave 12, 17 and 30. Rivals without a time and the
    // player are skipped.
    for (int i = static_cast<int>(clownRankingInfos.size()) - 1; i >= 0; --i) {
        const MinerRankingInfoAndId& e = clownRankingInfos[static_cast<size_t>(i)];
        if (e.info.goldCount <= 0 || e.playerId == ownId) continue;
        if (showList.empty() || e.info.goldCount >= showList.back().info.goldCount + 5) showList.push_back(e);
    }
    // UpDateTime does nothing when the time is unchanged. A value that no playing time takes makes
    // the first layout at 0 go through.
    befortime = -1;
    UpDateTime(0);
}

void GameClownRanking::Update(float) {
    // Every second frame is enough, because the time is read from the level and not added up here;
    // skipped frames cause no drift.
    if (++m_Frame % 2 != 0 || !GameData::HasMyGameData()) return;
    GameData* data = GameData::MyGameData();
    if (data && data->m_ResultElement) UpDateTime(data->m_ResultElement->playingTime);
}

// Keeps the current time at startP and lets the marks slide left past it. Were size 10, a time of
// 23 would give marks of 20, 30, 40 and so on, each moved left by three tenths of interval. At 30
// the shift returns to zero as every label rises by one step, so the marks appear to run on
// without end.
void GameClownRanking::UpDateTime(float t) {
    if (t == befortime) return;
    const float rem = std::fmod(t, static_cast<float>(size));
    newFirestPovit = t - rem + size;
    intervalUpTen = size - rem;
    for (size_t i = 0; i < poivts.size(); ++i)
        if (GameClownTimesPoivt* p = poivts[i].Get()) {
            p->SetTimeText(
                static_cast<int>(std::nearbyint(newFirestPovit + size * (static_cast<float>(i) - 1))));
            p->SetAnchoredPosition(interval * static_cast<float>(i) + startP - rem * (interval / size), 0, 0);
        }
    SetText(this, "time", std::to_string(static_cast<int>(t)) + " s");
    befortime = t;
    // Comes last because the rivals are placed by the times and positions just given to the marks.
    InstantiateOtherItem(t);
}

// Gives the visible rivals figures 0 to n - 1 in the order of showList, again at each change of
// time. A figure is therefore not tied to one rival; effDic remembers by player id who has been
// overtaken.
void GameClownRanking::InstantiateOtherItem(float t) {
    setNum.clear();
    size_t n = 0;
    const int secondLast =
        poivts.size() >= 2 && poivts[poivts.size() - 2].Get() ? poivts[poivts.size() - 2]->time : 0;
    for (const MinerRankingInfoAndId& rival : showList) {
        const int time = rival.info.goldCount;
        if (std::find(setNum.begin(), setNum.end(), time) != setNum.end()) continue;
        // The window reaches from one step behind the player to just short of the last mark. With
        // a size of 10, a time of 23 and marks from 20 to 60, times from 14 to 58 are drawn.
        if (!(static_cast<float>(time) > t - size && time < secondLast + size - 1)) continue;
        setNum.push_back(time);
        auto it = std::find_if(effDic.begin(), effDic.end(),
                               [&](const auto& p) { return p.first == rival.playerId; });
        if (it == effDic.end()) {
            effDic.emplace_back(rival.playerId, false);
            // The iterator is fetched anew, as emplace_back may have moved the storage.
            it = effDic.end() - 1;
        }
        if (it->second) continue;
        float x = 0;
        GameClownTimesPoivt* last = nullptr;
        // Finds the last mark at or before the rival's time and adds the rest as a share of
        // interval. With steps of 10, a time of 26 stands six tenths past the mark for 20. A time
        // before the first mark is measured backwards from it, so 14 stands six tenths to its
        // left.
        for (const auto& h : poivts)
            if (GameClownTimesPoivt* p = h.Get(); p && p->time <= time) last = p;
        if (last)
            x = last->GetX() + interval * static_cast<float>((time - last->time) % size) / size;
        else if (!poivts.empty() && poivts[0].Get())
            x = poivts[0]->GetX() - interval * static_cast<float>(poivts[0]->time - time) / size;
        if (n >= items.size()) {
            plat::GameObject* tpl = itemPrefab.Get();
            plat::GameObject* parent = otherClownParent.Get();
            if (!tpl || !parent) break;
            plat::GameObject* go = plat::GameObject::Instantiate(*tpl, parent->transform());
            auto* c = go->GetComponent<ClownItem>();
            items.push_back(plat::MakeHandle(c ? c : go->AddComponent<ClownItem>()));
        }
        ClownItem* fig = items[n].Get();
        if (!fig) break;
        fig->Initialize(rival, false, x);
        ++n;
        // Here a tie does not count: the rival fails once the playing time is greater than theirs,
        // unlike in the collect strips.
        if (t > static_cast<float>(time)) {
            // Overtaken: the figure fails and is not drawn again in this level.
            fig->ShowFail();
            it->second = true;
            if (ClownItem* own = me.Get())
                EffectManager::Instance().PlayByWorldPos(kClownOvertakeEffect, own->conter()->position(),
                                                         {0, 0});
            SoundManager::PlayAudioEffect("OverTake2");
        }
    }
    // Figures left over in this pass are switched off. One showing its fail picture stays until it
    // is given to another rival or the strip is opened again.
    for (size_t i = n; i < items.size(); ++i)
        if (ClownItem* c = items[i].Get(); c && !c->FailShown()) c->gameObject()->SetActive(false);
    if (n > 0 && m_TipState != 0) {
        // A rival in view makes the tip needless. Hiding it also lets the branch below choose a
        // fresh name the next time the view is empty.
        SetTipState(0);
    } else if (n == 0 && m_TipState != 2 && showList.size() >= 2) {
        // Names the first rival whose time is still ahead: with 60 and 90 in the list and 5
        // seconds played, the tip reads "60 s". The loop stops one short, so the last entry is not
        // named, and a list of one shows no tip.
        for (size_t i = 0; i + 1 < showList.size(); ++i)
            if (static_cast<float>(showList[i].info.goldCount) > t) {
                SetTipState(2);
                if (auto* img = Part<plat::Image>(this, "tips/head"))
                    img->SetSprite(Tool::GetHeadIconPath(std::to_string(showList[i].info.headPortraitId)));
                SetText(this, "tips/count", std::to_string(showList[i].info.goldCount) + " s");
                break;
            }
    }
}

void GameClownRanking::SetTipState(int s) {
    m_TipState = s;
    if (plat::GameObject* t = tips.Get()) {
        t->SetActive(s == 2);
        if (s == 0) Play(t, "PubRewardsTipsNormal_1");
    }
}

std::vector<ClownItem*> GameClownRanking::ShownFigures() const {
    std::vector<ClownItem*> out;
    for (const auto& h : items)
        if (ClownItem* c = h.Get(); c && c->gameObject()->activeSelf() && !c->FailShown()) out.push_back(c);
    return out;
}

std::string GameClownRanking::TimeText() const {
    return TextOf(this, "time");
}

// ---------------------------------------------------------------- the game window's strips

namespace {
// The name is both what a new strip is called and what later lookups search for, so the two stay
// in step through this table.
struct StripKind {
    LevelType type;
    const char* name;
    const char* address;
};
const StripKind kStrips[] = {
    {LevelType::MinerChallenge, "GameMinerRanking",
     "Assets/Arts/Textures/MinerRanking/GameMinerRanking.prefab"},
    {LevelType::Clown, "GameClownRanking", "Assets/Arts/Textures/ClownRanking/GameClownRanking.prefab"},
    {LevelType::Mole, "GameMoleRanking", "Assets/Arts/Textures/Mole/GameMoleRanking.prefab"},
    {LevelType::Christmas, "GameChristmasRanking",
     "Assets/Arts/Textures/ChristmasRanking/GameChristmasRanking.prefab"},
};

plat::Component* Make(plat::GameObject* go, LevelType type) {
    switch (type) {
        case LevelType::MinerChallenge:
            return go->AddComponent<GameMinerRanking>();
        case LevelType::Clown:
            return go->AddComponent<GameClownRanking>();
        case LevelType::Mole:
            return go->AddComponent<GameMoleRanking>();
        // Christmas is the default branch; the caller passes only types taken from kStrips.
        default:
            return go->AddComponent<GameChristmasRanking>();
    }
}
// A strip made earlier under the top bar (looked up among its children: a strip not made yet is
// no missing part of the window).
plat::Transform* Made(plat::Transform* top, const char* name) {
    for (plat::Transform* c : top->children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}
// Tries the concrete classes one by one and returns null if the object carries none of them.
plat::Component* StripOf(plat::GameObject* go) {
    if (auto* c = go->GetComponent<GameMinerRanking>()) return c;
    if (auto* c = go->GetComponent<GameMoleRanking>()) return c;
    if (auto* c = go->GetComponent<GameChristmasRanking>()) return c;
    return go->GetComponent<GameClownRanking>();
}
}  // namespace

// Strips are made on first need and then kept under the top bar, so a later level of the same race
// reuses the object. A level type outside the table hides all strips that exist.
void GameRaceStrips::OnGameWindowOpen(plat::Transform* top, LevelType type) {
    if (!top) return;
    for (const StripKind& k : kStrips) {
        plat::Transform* t = Made(top, k.name);
        if (!t && k.type == type) {
            plat::GameObject* go = AssetLoader::InstantiateSync(k.address, top);
            // If the prefab cannot be made, the window simply opens without a strip.
            if (!go) continue;
            go->SetName(k.name);
            Make(go, k.type);
            t = go->transform();
        }
        if (!t) continue;
        t->gameObject()->SetActive(k.type == type);
        if (k.type != type) continue;
        plat::Component* strip = StripOf(t->gameObject());
        // At most one of the two casts succeeds, and both accept null. OnOpen binds the strip
        // through its own Awake, so a strip made a moment ago is ready for it.
        if (auto* c = dynamic_cast<GameCollectRanking*>(strip)) c->OnOpen();
        if (auto* c = dynamic_cast<GameClownRanking*>(strip)) c->OnOpen();
    }
}

plat::Component* GameRaceStrips::Shown(plat::Transform* top) {
    if (!top) return nullptr;
    for (const StripKind& k : kStrips)
        if (plat::Transform* t = top->Find(k.name); t && t->gameObject()->activeSelf())
            return StripOf(t->gameObject());
    return nullptr;
}
