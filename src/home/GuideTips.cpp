/*
 * Runs a tutorial as a chain of steps, where NextStep undoes the current step, looks up the next
 * row and starts ShowStep as a routine that finds the targets, raises them and places the pointer
 * and the description. Taps on the background or on a raised button lead back to NextStep until
 * the list is used up. What a step changes in foreign objects (canvases, layers, listeners) is
 * recorded in member lists, and ResetStep puts it back from them, so it has to run before the next
 * step fills those lists. The isShowed flag keeps background taps out while a step is still being
 * prepared.
 */
#include "home/GuideTips.h"

#include <algorithm>
#include <cmath>

#include "app/PlayerDataMgr.h"
#include "app/configs/ConfigKeys.h"
#include "app/configs/GuideConfig.h"
#include "app/configs/GuideItemConfig.h"
#include "core/EventType.h"
#include "core/Log.h"
#include "core/TypeEventSystem.h"
#include "core/Utils.h"
#include "core/UtilsString.h"
#include "home/GuideHand.h"
#include "home/GuideManager.h"
#include "level/GameController.h"
#include "level/GameRoot.h"
#include "level/PlayerRoot.h"
#include "level/input/TouchView.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/TowerSkinDataMgr.h"
#include "ui/QVAdaptation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {
// Lifted interface objects draw above the overlay (which opens at the tips order, 80).
constexpr int kLiftedOrder = 90;
constexpr float kRetrySeconds = 0.2f;
constexpr int kUiRetries = 20;
constexpr int kSceneRetries = 50;

// Walks the subtree depth first and includes t itself, so a button on the root comes first in out.
// Results are appended, so the caller has to pass a list that is already empty.
void CollectButtons(plat::Transform* t, std::vector<plat::Handle<plat::Button>>& out) {
    if (!t) return;
    if (auto* b = t->gameObject()->GetComponent<plat::Button>()) out.push_back(plat::MakeHandle(b));
    for (plat::Transform* c : t->children()) CollectButtons(c, out);
}

// Does nothing for a null object or one without an Animator, so callers can pass the result of a
// handle lookup directly.
void PlayHeld(plat::GameObject* go, const char* state) {
    if (!go) return;
    if (auto* a = go->GetComponent<plat::Animator>()) a->Play(state, -1, 0);
}

// The UI hand: "ClickIn" once, then "ClickIdle" for as long as it shows.
void PlayClick(plat::GameObject* hand) {
    auto* sk = hand ? hand->GetComponent<plat::SkeletonAnimation>() : nullptr;
    if (!sk) return;
    // Drops whatever an earlier call left playing or queued, so a repeated call starts again from
    // ClickIn rather than adding to the old queue.
    sk->state().ClearTracks();
    sk->state().SetAnimation(0, "ClickIn", false);
    sk->state().AddAnimation(0, "ClickIdle", true, 0);
}
}  // namespace

GuideTips::GuideTips() = default;
GuideTips::~GuideTips() = default;

void GuideTips::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/GuideTips.prefab";
    m_IsCache = false;
    m_IsBackGroundClose = false;
}

void GuideTips::OnAwake() {
    m_Background = plat::MakeHandle(GetGameObject("background"));
    m_Main = plat::MakeHandle(GetGameObject("main"));
    m_LeftBtn = plat::MakeHandle(GetGameObject("main/leftBtn"));
    m_RightBtn = plat::MakeHandle(GetGameObject("main/rightBtn"));
    m_ArrowRoot = plat::MakeHandle(GetComponent<plat::RectTransform>("arrow"));
    m_Camera = plat::MakeHandle(GetGameObject("camera"));
    // The order matters: SetArrow compares these indexes with the row's arrowType, so 0 is the
    // arrow and 1 is the hand.
    arrows = {plat::MakeHandle(GetGameObject("arrow/Arrow")), plat::MakeHandle(GetGameObject("arrow/Hand"))};
    if (auto* b = GetComponent<plat::Button>("background"))
        b->onClick().AddListener([this] { OnClickBackGround(); });
    if (auto* b = GetComponent<plat::Button>("main/leftBtn"))
        b->onClick().AddListener([this] { OnClickLeftBtn(); });
    if (auto* b = GetComponent<plat::Button>("main/rightBtn"))
        b->onClick().AddListener([this] { OnClickRightBtn(); });
    // The overlay's camera sees what the game camera sees, only on the guide layer.
    if (auto* cam = GetComponent<plat::Camera>("camera"))
        if (plat::Camera* main = plat::Camera::main()) cam->orthographicSize = main->orthographicSize;
}

void GuideTips::OnOpen() {
    auto data = std::dynamic_pointer_cast<GuideTipsData>(m_OpenArgs);
    id = data ? data->id : 0;
    finishCallback = data ? data->finishCallback : nullptr;
    const GuideConfigData* row = GuideConfig::GetData(id);
    // An id without a row gives an empty list, and NextStep then goes straight to its finishing
    // branch.
    steps = row ? row->steps : std::vector<std::string>{};
    playingIndex = 0;
    playingStepData = nullptr;
    m_Closing = false;
    if (plat::GameObject* cam = m_Camera.Get()) {
        const float offsetY = QV_Adaptation::GetOffsetY();
        cam->transform()->SetLocalPosition({0, offsetY * 0.5f, -500});
    }
    NextStep();
}

void GuideTips::OnClose() {
    // However the overlay closes, the tutorial is over and the game goes on.
    if (showCoroutine) plat::Routines::Stop(showCoroutine);
    // After a normal finish or an error the step has already been reset. This second call then
    // finds the lists empty and changes no foreign object twice.
    ResetStep();
    ClearArrowClones();
    if (GuideManager* m = GuideManager::Instance()) m->isGuiding = false;
    GameController::GameContinue();
}

// Serves both as the start of a tutorial and as the end of each step. The old step is undone
// first, because the same object may be a target again and its original order and layer must be
// read from the restored state.
void GuideTips::NextStep() {
    ResetStep();
    if (playingIndex >= static_cast<int>(steps.size())) {
        m_Closing = true;
        // The callback and the id are copied before CloseUI, so what follows reads no instance
        // member of a view that has just been closed. The static onCompleted can be called
        // directly.
        std::function<void()> done = finishCallback;
        const int finished = id;
        UIManager::Instance().CloseUI(this);
        if (onCompleted) onCompleted(finished);
        if (done) done();
        return;
    }
    const std::string& key = steps[static_cast<size_t>(playingIndex)];
    std::optional<GuideItem_Key> parsed = ParseGuideItem_Key(key, true);
    if (!parsed) {
        Error("字符串转指引key出错 key = " + key);
        return;
    }
    playingStepData = GuideItemConfig::GetData(static_cast<int>(*parsed));
    if (!playingStepData) {
        Error("字符串转指引key出错 key = " + key);
        return;
    }
    // Stops a ShowStep that may still be waiting for its delay or its target; otherwise two
    // routines would fill the same lists.
    if (showCoroutine) plat::Routines::Stop(showCoroutine);
    showCoroutine = plat::Routines::Start(gameObject.Get(), ShowStep());
    // From here on the index names the step after the one being shown: during the first step it is
    // 1, and after the last it equals steps.size(), which ends the tutorial on the next call.
    ++playingIndex;
}

// Ends the whole tutorial, not just the step. Neither onCompleted nor finishCallback is called on
// this path, so a tutorial that broke off does not count as completed.
void GuideTips::Error(const std::string& message) {
    Log::E(message);
    if (showCoroutine) plat::Routines::Stop(showCoroutine);
    ResetStep();
    m_Closing = true;
    UIManager::Instance().CloseUI(this);
}

// Restores everything ShowStep changed and leaves the lists empty, so it can be called at any
// time, also twice in a row or before the first step. It leaves playingStepData alone; isShowed is
// what tells that no step is visible.
void GuideTips::ResetStep() {
    for (size_t i = 0; i < addCanvasList.size(); ++i) {
        plat::Canvas* c = addCanvasList[i].Get();
        if (!c) continue;
        // The four canvas lists are parallel: entry i of each belongs to the same object. A canvas
        // that was there before gets its old values back, and one that ShowStep added is removed.
        if (i < isHasCanvas.size() && isHasCanvas[i]) {
            c->SetSortingOrder(oldCanvasOrderList[i]);
            c->SetOverrideSorting(oldOverrideList[i]);
        } else {
            c->gameObject()->RemoveComponent(c);
        }
    }
    for (auto& h : playingGoList)
        if (plat::GameObject* go = h.Get(); go && go->activeSelf()) {
            // Re-enable so the restored drawing order takes effect at once.
            go->SetActive(false);
            go->SetActive(true);
        }
    addCanvasList.clear();
    isHasCanvas.clear();
    oldCanvasOrderList.clear();
    oldOverrideList.clear();
    // Only the listeners added for this step are removed, by their stored ids, so the button keeps
    // the handlers it had of its own. An id of 0 stands for no listener.
    if (plat::Button* b = lightButton.Get(); b && m_LightButtonListener)
        b->onClick().RemoveListener(m_LightButtonListener);
    for (size_t i = 0; i < lightChildsButtons.size() && i < m_LightListenerIds.size(); ++i)
        if (plat::Button* b = lightChildsButtons[i].Get()) b->onClick().RemoveListener(m_LightListenerIds[i]);
    lightButton = {};
    m_LightButtonListener = 0;
    lightChildsButtons.clear();
    m_LightListenerIds.clear();
    playingGoList.clear();
    if (plat::RectTransform* a = m_ArrowRoot.Get()) a->gameObject()->SetActive(false);
    if (plat::GameObject* cam = m_Camera.Get()) cam->SetActive(false);
    // sceneOriginLayers[i] holds the layer that sceneGos[i] had before it was moved; an object
    // destroyed in the meantime is skipped.
    for (size_t i = 0; i < sceneGos.size(); ++i)
        if (plat::GameObject* go = sceneGos[i].Get()) Utils::SetLayer(go, sceneOriginLayers[i]);
    sceneGos.clear();
    sceneOriginLayers.clear();
    if (sceneHand) {
        sceneHand->Destroy();
        sceneHand.reset();
    }
    ClearArrowClones();
    isShowed = false;
    m_ArrowPosition.reset();
    // A pause requested by a step therefore ends with that step. The next one pauses again only if
    // its own row asks for it.
    GameController::GameContinue();
}

void GuideTips::ClearArrowClones() {
    for (auto& h : m_ArrowClones)
        if (plat::GameObject* go = h.Get()) plat::GameObject::Destroy(go);
    m_ArrowClones.clear();
}

// Replaces the first "Tower(Clone)" and returns any other path unchanged. For example
// "A/Tower(Clone)/B" with subState 0 and useSkin 3 becomes "A/Tower_3(Clone)/B"; with subState 1
// the skin is ignored and the part becomes "Tower_0_golden(Clone)".
std::string GuideTips::ShooterPath(const std::string& path, int subState, int useSkin) {
    static const std::string kTower = "Tower(Clone)";
    const size_t at = path.find(kTower);
    if (at == std::string::npos) return path;
    const std::string name =
        subState >= 1 ? "Tower_0_golden(Clone)" : "Tower_" + std::to_string(useSkin) + "(Clone)";
    std::string out = path;
    out.replace(at, kTower.size(), name);
    return out;
}

plat::GameObject* GuideTips::FindActive(const std::string& path) {
    if (path.empty()) return nullptr;
    std::vector<std::string> parts;
    // Cuts the path at the slashes, so "A/B/C" gives three parts. The last part has no slash after
    // it and ends the loop.
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // A name may repeat among siblings (two roots called UIRoot, many balls): the first active
    // one along which the whole path resolves wins.
    std::function<plat::GameObject*(plat::Transform*, size_t)> walk = [&](plat::Transform* t,
                                                                          size_t i) -> plat::GameObject* {
        // i counts the parts matched so far. Once all are used up, t is the object the path names.
        if (i == parts.size()) return t->gameObject();
        for (plat::Transform* c : t->children()) {
            if (c->gameObject()->name() != parts[i] || !c->gameObject()->activeInHierarchy()) continue;
            // A dead end does not stop the search: the loop goes on to the next sibling of the
            // same name. With two children called B where only the second holds C, "A/B/C" is
            // still found.
            if (plat::GameObject* f = walk(c, i + 1)) return f;
        }
        return nullptr;
    };
    for (plat::Transform* root : plat::SceneManager::ActiveScene().roots()) {
        if (root->gameObject()->name() != parts[0] || !root->gameObject()->activeInHierarchy()) continue;
        if (plat::GameObject* f = walk(root, 1)) return f;
    }
    return nullptr;
}

// Prepares one step and can suspend at the delay and at each failed search. In between the view
// may move on, which is why NextStep, Error, OnClose and the left button stop this routine. The
// step counts as shown only when the last lines are reached.
plat::Routine GuideTips::ShowStep() {
    const GuideItemConfigData* step = playingStepData;
    isShowed = false;
    SetCanvasAlpha(false);
    auto* bgImage = m_Background.Get() ? m_Background.Get()->GetComponent<plat::Image>() : nullptr;
    if (step->delay > 0) {
        // While the delay runs, the background lets taps through to what lies beneath, unless the
        // row sets disableClickOnWait. Afterwards it catches them again.
        if (!step->disableClickOnWait && bgImage) bgImage->raycastTarget = false;
        co_await plat::WaitSeconds(step->delay);
        if (bgImage) bgImage->raycastTarget = true;
    }
    if (step->isPause) GameController::GamePause();
    // A copy, because the scene branch below rewrites its entries with the shooter's real name and
    // the configuration row must stay as it was.
    std::vector<std::string> paths = step->path;
    m_ArrowPosition.reset();
    if (step->type == 0) {
        playingGoList.clear();
        isHasCanvas.clear();
        addCanvasList.clear();
        // Declared outside the loop, so all paths of the step share one limit: if the first target
        // used up 15 misses, the fifth miss on the second one ends the tutorial.
        int retries = 0;
        for (const std::string& path : paths) {
            plat::GameObject* go = FindActive(path);
            while (!go) {
                if (++retries >= kUiRetries) {
                    Error("指引物体路径未找到 path = " + (paths.empty() ? std::string() : paths.front()));
                    co_return;
                }
                co_await plat::WaitSeconds(kRetrySeconds);
                go = FindActive(path);
            }
            playingGoList.push_back(plat::MakeHandle(go));
            go->SetActive(true);
            // Overriding the sorting of the object's own canvas lifts it over the dark layer
            // without moving it in the hierarchy. What was there before is noted first, since
            // ResetStep needs it to restore or remove the canvas.
            plat::Canvas* canvas = go->GetComponent<plat::Canvas>();
            if (!canvas) {
                canvas = go->AddComponent<plat::Canvas>();
                isHasCanvas.push_back(false);
                oldCanvasOrderList.push_back(0);
                oldOverrideList.push_back(false);
            } else {
                isHasCanvas.push_back(true);
                oldCanvasOrderList.push_back(canvas->sortingOrder());
                oldOverrideList.push_back(canvas->overrideSorting());
            }
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(kLiftedOrder);
            addCanvasList.push_back(plat::MakeHandle(canvas));
            go->SetActive(false);
            go->SetActive(true);
        }
        SetCanvasAlpha(true);
        plat::GameObject* first = playingGoList.empty() ? nullptr : playingGoList.front().Get();
        // Intensity 2 lets any button in the first object's subtree end the step. Intensity 1
        // accepts only a button on the object itself and treats its absence as an error. For other
        // values no listener is added and the background tap ends the step.
        if (first && step->intensity == 2) {
            CollectButtons(first->transform(), lightChildsButtons);
            for (auto& h : lightChildsButtons)
                m_LightListenerIds.push_back(h.Get()->onClick().AddListener([this] { OnClickLightArea(); }));
        } else if (first && step->intensity == 1) {
            plat::Button* b = first->GetComponent<plat::Button>();
            if (!b) {
                Error("指引物体未添加按钮组件");
                co_return;
            }
            lightButton = plat::MakeHandle(b);
            m_LightButtonListener = b->onClick().AddListener([this] { OnClickLightArea(); });
            if (auto* right = m_RightBtn.Get() ? m_RightBtn.Get()->GetComponent<plat::Button>() : nullptr) {
                // Makes the right button of the description box a second way to press the raised
                // button. The binding outlives the step, but the handler looks up lightButton at
                // click time, and ResetStep clears that, so it then does nothing.
                right->onClick().RemoveAllListeners();
                right->onClick().AddListener([this] {
                    if (plat::Button* lb = lightButton.Get()) lb->onClick().Invoke();
                });
            }
        }
        if (first)
            if (UIRoot* root = UIRoot::Instance()) {
                const plat::Vector2 p = root->WorldToUIPoint(first->transform()->position());
                m_ArrowPosition = plat::Vector3{p.x, p.y, 0};
            }
    } else if (step->type == 1) {
        if (plat::GameObject* cam = m_Camera.Get()) cam->SetActive(true);
        const PlayerDataMgr* player = PlayerDataMgr::Instance();
        const TowerSkinDataMgr* skins = TowerSkinDataMgr::Instance();
        int retries = 0;
        for (std::string& path : paths) {
            // The path is resolved when the step starts, because the shooter's object name depends
            // on the subscription state and the skin at that moment. Without the two managers, 0
            // is used for both.
            path = ShooterPath(path, player ? player->SDK_sub_state : 0, skins ? skins->useSkin : 0);
            plat::GameObject* go = FindActive(path);
            while (!go) {
                if (++retries >= kSceneRetries) {
                    Error("指引物体路径未找到 path = " + (paths.empty() ? std::string() : paths.front()));
                    co_return;
                }
                co_await plat::WaitSeconds(kRetrySeconds);
                go = FindActive(path);
            }
            sceneGos.push_back(plat::MakeHandle(go));
            // The old layer must be read before SetLayer overwrites it.
            sceneOriginLayers.push_back(go->layer());
            Utils::SetLayer(go, GameLayer::Guide);
        }
        SetCanvasAlpha(true);
        // Local position of the parent of the first player root, or zero if there is none. The
        // hand subtracts it from a world position, while the arrow adds it to a local one.
        plat::Vector3 levelOffset{};
        if (GameRoot* gr = GameRoot::Instance(); gr && !gr->PlayerRoots.empty())
            if (PlayerRoot* pr = gr->PlayerRoots.front().Get())
                if (plat::Transform* parent = pr->transform()->parent())
                    levelOffset = parent->localPosition();
        plat::GameObject* first = sceneGos.empty() ? nullptr : sceneGos.front().Get();
        // The hand is an object in the scene, so m_ArrowPosition stays empty and SetArrow is not
        // called. With a target at x 300, a level offset of 100 and an arrowOffset of 20, the hand
        // goes to x 220.
        if (first && step->arrowType == 1) {
            sceneHand = VornObject::Create<GuideHand>();
            const plat::Vector3 w = first->transform()->position();
            sceneHand->SetLocalPosition(plat::Vector3{w.x - levelOffset.x + step->arrowOffset.x,
                                                      w.y - levelOffset.y + step->arrowOffset.y,
                                                      w.z - levelOffset.z + step->arrowOffset.z});
            sceneHand->In();
        } else if (first && step->arrowType == 0) {
            if (UIRoot* root = UIRoot::Instance()) {
                const plat::Vector3 lp = first->transform()->localPosition();
                const plat::Vector2 p = root->GameRootToUIRoot(
                    plat::Vector3{levelOffset.x + lp.x, levelOffset.y + lp.y, levelOffset.z + lp.z});
                m_ArrowPosition = plat::Vector3{p.x, p.y, 0};
            }
        }
    }
    if (auto* img = bgImage)
        img->SetColor(step->isShowHide ? plat::Color{0, 0, 0, kDarkAlpha} : plat::Color{0, 0, 0, 0});
    ShowDesc();
    if (plat::GameObject* main = m_Main.Get()) {
        auto* r = main->GetComponent<plat::RectTransform>();
        // The box follows the pointer if there is one. Its height is read after SetArrow, so
        // arrowOffset is already included: with the pointer at y 120 and descOffset -300 the box
        // sits at -180. Without a pointer descOffset is the position itself.
        if (r && m_ArrowPosition) {
            SetArrow(*m_ArrowPosition);
            const float y =
                m_ArrowRoot.Get() ? m_ArrowRoot.Get()->gameObject()->transform()->localPosition().y : 0;
            r->SetAnchoredPosition({0, step->descOffset + y});
        } else if (r) {
            r->SetAnchoredPosition({0, step->descOffset});
        }
    }
    touchRange = step->touchRange;
    stepShowTime = plat::Time::time();
    // Set last, after touchRange and stepShowTime, because OnClickBackGround relies on both as
    // soon as this is true.
    isShowed = true;
    co_return;
}

void GuideTips::ShowDesc() {
    const GuideItemConfigData* step = playingStepData;
    plat::GameObject* main = m_Main.Get();
    if (!main) return;
    if (!step->isShowDesc) {
        main->SetActive(false);
        return;
    }
    main->SetActive(true);
    auto* text = GetComponent<plat::Text>("main/desc");
    if (text) text->SetText(UtilsString::LanguageText(std::string_view(step->desc)));
    // The box is 250 high and grows by what the text needs beyond 100, plus 100 for a row of
    // buttons. A text of height 180 with buttons gives 80 + 100 + 250 = 430; a text of height 60
    // without buttons leaves it at 250.
    float h = text ? std::max(text->preferredHeight() - 100.0f, 0.0f) : 0.0f;
    // Both labels are needed: a row with fewer than two entries shows no buttons.
    const bool buttons = step->btnShow.size() >= 2;
    if (plat::GameObject* l = m_LeftBtn.Get()) l->SetActive(buttons);
    if (plat::GameObject* r = m_RightBtn.Get()) r->SetActive(buttons);
    if (buttons) {
        if (auto* t = GetComponent<plat::Text>("main/leftBtn/desc"))
            t->SetText(UtilsString::LanguageText(std::string_view(step->btnShow[0])));
        if (auto* t = GetComponent<plat::Text>("main/rightBtn/desc"))
            t->SetText(UtilsString::LanguageText(std::string_view(step->btnShow[1])));
        h += 100;
    }
    if (auto* r = main->GetComponent<plat::RectTransform>()) r->SetSizeDelta({r->sizeDelta().x, h + 250});
    PlayHeld(main, "In");
}

void GuideTips::SetArrow(plat::Vector3 position) {
    const GuideItemConfigData* step = playingStepData;
    plat::RectTransform* root = m_ArrowRoot.Get();
    if (!root) return;
    root->gameObject()->SetActive(true);
    for (size_t i = 0; i < arrows.size(); ++i)
        if (plat::GameObject* a = arrows[i].Get()) a->SetActive(static_cast<int>(i) == step->arrowType);
    static constexpr float kDir[] = {0, 180, 90, 270};
    // A direction outside 0 to 3 falls back to no rotation instead of reading past the table.
    const float angle = step->arrowDir >= 0 && step->arrowDir < 4 ? kDir[step->arrowDir] : 0;
    plat::Transform* rt = root->gameObject()->transform();
    rt->SetLocalEulerAngles({0, 0, angle});
    root->SetAnchoredPosition({position.x, position.y});
    // The offset is added to the local position that results from the anchored position, so the
    // anchored position has to be set first.
    const plat::Vector3 lp = rt->localPosition();
    rt->SetLocalPosition(
        {lp.x + step->arrowOffset.x, lp.y + step->arrowOffset.y, lp.z + step->arrowOffset.z});
    if (step->arrowType == 1) {
        PlayClick(arrows[1].Get());
        return;
    }
    plat::GameObject* arrow = arrows[0].Get();
    if (!arrow) return;
    for (int d : step->arrowInfos) {
        // Each entry adds another arrow, shifted by d along x in the parent's space. The parent is
        // the root rotated above, so at 90 degrees the row of arrows runs vertically.
        plat::GameObject* clone = plat::GameObject::Instantiate(*arrow, arrow->transform()->parent());
        const plat::Vector3 p = arrow->transform()->localPosition();
        clone->transform()->SetLocalPosition({p.x + static_cast<float>(d), p.y, p.z});
        PlayHeld(clone, "In");
        m_ArrowClones.push_back(plat::MakeHandle(clone));
    }
    PlayHeld(arrow, "In");
}

// Runs from the raised button's own click. Unlike a background tap, it needs no minimum display
// time.
void GuideTips::OnClickLightArea() {
    GameController::GameContinue();
    NextStep();
}

std::optional<plat::Vector2> GuideTips::HandScreenPoint() const {
    // Without a living hand there is no point, and OnClickBackGround then treats the tap as an
    // ordinary background tap.
    if (!sceneHand || !sceneHand->isLife()) return std::nullopt;
    GameRoot* gr = GameRoot::Instance();
    std::optional<plat::Vector3> p = sceneHand->Position();
    if (!gr || !p) return std::nullopt;
    const plat::Vector3 s = gr->WorldToScreenPoint(*p);
    return plat::Vector2{s.x, s.y};
}

float GuideTips::ShownSeconds() const {
    return isShowed ? plat::Time::time() - stepShowTime : 0.0f;
}

std::vector<plat::GameObject*> GuideTips::LiftedObjects() const {
    std::vector<plat::GameObject*> out;
    // Objects destroyed since the step began are left out, so an index here need not match one in
    // playingGoList.
    for (auto& h : playingGoList)
        if (plat::GameObject* go = h.Get()) out.push_back(go);
    return out;
}

std::vector<plat::GameObject*> GuideTips::LiftedSceneObjects() const {
    std::vector<plat::GameObject*> out;
    for (auto& h : sceneGos)
        if (plat::GameObject* go = h.Get()) out.push_back(go);
    return out;
}

void GuideTips::OnClickBackGround() {
    if (!isShowed || !playingStepData) return;
    const GuideItemConfigData* step = playingStepData;
    if (step->type == 1 && sceneHand) {
        const std::optional<plat::Vector2> hand = HandScreenPoint();
        const plat::Vector2 tap = plat::Input::mousePosition();
        if (hand) {
            plat::Camera* cam = plat::Camera::main();
            // Both points are converted the same way before they are compared, so the distance is
            // in world units and does not depend on the screen resolution. With touchRange 2 a tap
            // up to 164 units from the hand is a hit.
            const plat::Vector3 h =
                cam ? cam->ScreenToWorldPoint({hand->x, hand->y, 0}) : plat::Vector3{hand->x, hand->y, 0};
            const plat::Vector3 t =
                cam ? cam->ScreenToWorldPoint({tap.x, tap.y, 0}) : plat::Vector3{tap.x, tap.y, 0};
            const float dist = std::hypot(h.x - t.x, h.y - t.y);
            if (dist <= static_cast<float>(touchRange) * kBallDiameter) {
                // A hit is passed on at the hand's exact point, not where the finger landed. Any
                // simulateClickType other than 1 or 2 only ends the step.
                if (step->simulateClickType == 2)
                    TypeEventSystem::Send(EventType::TouchDown{*hand});
                else if (step->simulateClickType == 1)
                    if (TouchView* tv = TouchView::Instance()) tv->SimulateClick(*hand);
                NextStep();
                return;
            }
            // A miss in a running game goes to the level at the point tapped and also ends the
            // step. In a paused step it falls through to the timed check below.
            if (!step->isPause) {
                if (TouchView* tv = TouchView::Instance()) tv->SimulateClick(tap);
                NextStep();
                return;
            }
        }
    }
    // A plain tap must come more than one second after the step appeared, so a hasty second tap
    // does not skip it. With intensity 1 the background never ends the step this way; the raised
    // button has to be pressed.
    if ((step->intensity == 0 || step->intensity == 2) && plat::Time::time() - stepShowTime > 1.0f)
        NextStep();
}

// Skips the rest of the tutorial. As with an error, neither completion callback is called.
void GuideTips::OnClickLeftBtn() {
    if (showCoroutine) plat::Routines::Stop(showCoroutine);
    ResetStep();
    m_Closing = true;
    UIManager::Instance().CloseUI(this);
}

void GuideTips::OnClickRightBtn() {
    // Rebound by an intensity-1 step to press its lifted button; nothing otherwise.
}

// Replays the entry of both hands, the one in the scene and the one in the interface, whichever
// the step uses.
void GuideTips::HandIn() {
    if (sceneHand) sceneHand->In();
    if (arrows.size() > 1) PlayClick(arrows[1].Get());
}

void GuideTips::ArrowIn() {
    // Only the original arrow is replayed; the clones made from arrowInfos are left as they are.
    if (!arrows.empty()) PlayHeld(arrows[0].Get(), "In");
}

void GuideTips::SetBackActive(bool active) {
    auto* img = m_Background.Get() ? m_Background.Get()->GetComponent<plat::Image>() : nullptr;
    if (img) img->SetColor(active ? plat::Color{0, 0, 0, 0} : plat::Color{0, 0, 0, kDarkAlpha});
}
