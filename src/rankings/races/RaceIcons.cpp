/*
 * Keeps the home-screen race icons in step with their races. AttachTo puts one column on the
 * explore page and Bind hangs an icon component on each named node, after which InitializeAll can
 * set them all up. Each icon asks the RaceBinding of its kind for place, time and state and writes
 * the answers into child nodes found by path. While enabled it also listens for the second tick
 * and its race's data event, so the labels change without another Initialize.
 */
#include "rankings/races/RaceIcons.h"

#include "app/AssetLoader.h"
#include "app/QVOPSItem.h"
#include "core/Tool.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "home/MainExplorePanel.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/routines/Routines.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rankings/ClownRankingDataMgr.h"
#include "rankings/MinerRankingDataMgr.h"
#include "rankings/races/RaceBinding.h"
#include "rankings/star/StarRankingIcon.h"

namespace {
// Gives null for a path the template lacks. The helpers below build on that: writes are skipped,
// TextOf returns an empty string and Shown returns false.
plat::GameObject* Child(const plat::Component* c, const char* path) {
    plat::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
void Show(const plat::Component* c, const char* path, bool on) {
    if (plat::GameObject* g = Child(c, path)) g->SetActive(on);
}
void Text(const plat::Component* c, const char* path, const std::string& s) {
    if (plat::GameObject* g = Child(c, path))
        if (auto* t = g->GetComponent<plat::Text>()) t->SetText(s);
}
std::string TextOf(const plat::Component* c, const char* path) {
    plat::GameObject* g = Child(c, path);
    auto* t = g ? g->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : std::string();
}
// Reads the node's own active flag, so it can be true while a parent is inactive.
bool Shown(const plat::Component* c, const char* path) {
    plat::GameObject* g = Child(c, path);
    return g && g->activeSelf();
}
}  // namespace

const RaceBinding& RaceIcon::race() const {
    return RaceBinding::Of(m_Kind);
}

void RaceIcon::Awake() {
    // OnEnable calls Awake on every enable. Without this guard each pass would add another click
    // listener, and one tap would open the panel several times.
    if (m_Bound) return;
    m_Bound = true;
    if (auto* b = gameObject()->GetComponent<plat::Button>()) b->onClick().AddListener([this] { OnClick(); });
}

void RaceIcon::OnEnable() {
    Awake();
    m_OnSecond = TypeEventSystem::Register<EventType::RefreshPerSecond>(this, &RaceIcon::RefreshPerSecond);
    Listen();
}

void RaceIcon::OnDisable() {
    // Pairs with OnEnable: the registrations taken there are dropped here, and the next enable
    // takes new ones.
    m_OnSecond = {};
    Unlisten();
}

void RaceIcon::Initialize() {
    const RaceBinding& rb = race();
    // The item is refreshed before IconShown is asked, so the answer rests on current data. The
    // Miner race skips this and refreshes its service further down.
    if (m_Kind != RankingItemType::Miner) rb.RefreshItem();
    const bool shown = rb.IconShown();
    gameObject()->SetActive(shown);
    // A hidden icon keeps its old labels. The tick never shows it again; that takes Initialize or
    // PlayAnimationIn.
    if (!shown) return;
    if (m_Kind == RankingItemType::Miner) {
        MinerRankingDataMgr* m = MinerRankingDataMgr::Instance();
        // The service is only asked while the player has a group and the manager's state is 0.
        if (!m->minerGroupId.empty() && m->isExpire() == 0) m->ReflushMinerService(false);
    }
    // The dot is set only here, so it stays as it is until the next Initialize. State 3 lights it
    // for every race but Miner, even without a free game.
    Show(this, "redPoint", rb.FreePlay() || (m_Kind != RankingItemType::Miner && rb.State() == 3));
    DataChange();
    // Runs last because it may hide the icon that was just activated.
    RefreshPerSecond();
}

void RaceIcon::PlayAnimationIn() {
    // Initialize may switch the icon straight off again if the race is not to be shown.
    gameObject()->SetActive(true);
    Initialize();
}

void RaceIcon::OnClick() {
    race().OpenRankingPanel();
}

void RaceIcon::DataChange() {
    const int p = race().Place();
    // Place 0 gives "?", place 7 gives "7".
    Text(this, "rankBg/index", p < 1 ? std::string("?") : std::to_string(p));
}

void RaceIcon::RefreshPerSecond(const EventType::RefreshPerSecond&) {
    const RaceBinding& rb = race();
    const bool ended =
        rb.State() == 1 || (m_Kind == RankingItemType::Miner && MinerRankingDataMgr::IsFinished());
    if (ended) {
        // With a prize the marker is shown and the time label is left untouched; without one the
        // label gets the end text. Clown is left out because its icon is hidden in state 1 below.
        const bool prize = m_Kind != RankingItemType::Clown && rb.HasPrize();
        Show(this, "open", prize);
        if (!prize) Text(this, "timeBg/time", UtilsString::LanguageText("Goldmap_Timefinish"));
    } else {
        Show(this, "open", false);
        Text(this, "timeBg/time", rb.TimeText());
    }
    // The circus round waits for its claim on the ranking panel the explore page opens; a gold
    // race that is over without a group has nothing left to show.
    if (m_Kind == RankingItemType::Clown && rb.State() == 1) gameObject()->SetActive(false);
    if (m_Kind == RankingItemType::Miner && MinerRankingDataMgr::IsFinished() &&
        MinerRankingDataMgr::Instance()->minerGroupId.empty())
        gameObject()->SetActive(false);
}

void RaceIcon::ShowShakeEffect() {
    if (auto* a = gameObject()->GetComponent<plat::Animator>(); a && a->HasState("full")) {
        // AnimatirPlayed switches the animator off, so it has to be enabled again before Play. The
        // sound plays even when there is no "full" state.
        a->SetEnabled(true);
        a->Play("full", 0, 0);
    }
    SoundManager::PlayAudioEffect("TreasureFull");
}

void RaceIcon::AnimatirPlayed() {
    // The icon may be destroyed during the one-frame wait, so the routine holds a handle and
    // checks it afterwards. It is passed as a parameter because a coroutine keeps its parameters,
    // while captures would die with the temporary lambda.
    plat::Handle<plat::GameObject> self = gameObject()->handle();
    plat::Routines::Start(this, [](plat::Handle<plat::GameObject> go) -> plat::Routine {
        co_await plat::WaitFrames(1);
        if (plat::GameObject* g = go.Get())
            if (auto* a = g->GetComponent<plat::Animator>()) a->SetEnabled(false);
    }(self));
}

// These getters read back what the nodes show, not the race's data, so an unknown place comes out
// as "?".
std::string RaceIcon::PlaceText() const {
    return TextOf(this, "rankBg/index");
}
std::string RaceIcon::TimeText() const {
    return TextOf(this, "timeBg/time");
}
bool RaceIcon::RedPointShown() const {
    return Shown(this, "redPoint");
}
bool RaceIcon::OpenShown() const {
    return Shown(this, "open");
}

RaceEventIcons* RaceEventIcons::AttachTo(plat::GameObject* explorePage) {
    if (!explorePage) return nullptr;
    plat::Transform* parent = explorePage->transform()->Find("Conetent");
    if (!parent) parent = explorePage->transform();
    // A column that is already there is returned as it is, which makes repeated calls harmless.
    for (plat::Transform* child : parent->children())
        if (auto* existing = child->gameObject()->GetComponent<RaceEventIcons>()) return existing;
    plat::GameObject* column = AssetLoader::InstantiateSync(kTemplate, parent);
    if (!column) return nullptr;
    // Find looks the column up by this name, so the two must match.
    column->SetName("RaceEventIcons");
    auto* c = column->AddComponent<RaceEventIcons>();
    c->Bind();
    return c;
}

RaceEventIcons* RaceEventIcons::Find() {
    MainExplorePanel* page = MainExplorePanel::Instance();
    if (!page) return nullptr;
    plat::Transform* t = page->transform()->Find("Conetent/RaceEventIcons");
    return t ? t->gameObject()->GetComponent<RaceEventIcons>() : nullptr;
}

namespace {
// Reuses a component already on the node and adds one otherwise. A missing node gives null, and
// InitializeAll passes over that icon.
template <class T>
T* At(plat::Transform* root, const char* path) {
    plat::Transform* t = root->Find(path);
    if (!t) return nullptr;
    auto* c = t->gameObject()->GetComponent<T>();
    return c ? c : t->gameObject()->AddComponent<T>();
}
}  // namespace

void RaceEventIcons::Bind() {
    plat::Transform* root = transform();
    // Slots are indexed by the enum's value: Clown 0, Mole 1, Miner 2, Christmas 3. A further kind
    // needs a longer m_Icons array.
    m_Icons[static_cast<int>(RankingItemType::Christmas)] =
        plat::MakeHandle<RaceIcon>(At<ChristmasIcon>(root, "ChristmasIcon"));
    m_Icons[static_cast<int>(RankingItemType::Clown)] =
        plat::MakeHandle<RaceIcon>(At<ClownIcon>(root, "ClownIcon"));
    m_Icons[static_cast<int>(RankingItemType::Miner)] =
        plat::MakeHandle<RaceIcon>(At<MinerFloatingIcon>(root, "MinerFloatingIcon"));
    m_Icons[static_cast<int>(RankingItemType::Mole)] =
        plat::MakeHandle<RaceIcon>(At<MoleIcon>(root, "MoleIcon"));
    m_Star = plat::MakeHandle(At<StarRankingIcon>(root, "StarRankingIcon"));
}

void RaceEventIcons::InitializeAll() {
    for (const auto& h : m_Icons)
        if (RaceIcon* i = h.Get()) i->Initialize();
    if (StarRankingIcon* s = m_Star.Get()) s->Initialize();
}

RaceIcon* RaceEventIcons::Icon(RankingItemType kind) const {
    return m_Icons[static_cast<int>(kind)].Get();
}
