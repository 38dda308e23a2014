/*
 * Pauses the level and grants the new prop as soon as the panel opens; closing it only plays the
 * flight to the button. The type and the completion come in with the open arguments and are kept
 * in members until OnClose, which passes the completion on to the flight.
 */
#include "hud/NewboosterPannel.h"

#include <optional>
#include <string>

#include "app/AssetData.h"
#include "app/AssetDataMgr.h"
#include "app/AssetType.h"
#include "app/QVCResGetFrom.h"
#include "app/configs/ConfigKeys.h"
#include "core/UtilsString.h"
#include "fx/SoundManager.h"
#include "hud/GameWindow.h"
#include "hud/ViewParts.h"
#include "level/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/CanvasMask.h"
#include "ui/Tool_Animation.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

void NewboosterPannel::OnInit() {
    m_AssetAddress = "Assets/Arts/Prefabs/UI/NewboosterPannel.prefab";
    m_IsBackGroundClose = true;
    m_HasOpenAnim = true;
    m_IsCache = true;
}

void NewboosterPannel::OnAwake() {
    viewparts::OnClick(*this, "background", [this] { OnClickClose(); });
}

const char* NewboosterPannel::ButtonPath(AssetType t) {
    switch (t) {
        case AssetType::ColorBomb:
            return "bottom/prop_2";
        case AssetType::Hammer:
            return "bottom/prop_3";
        case AssetType::Drill:
            return "bottom/prop_4";
        // PaintBucket lands here together with any type that has no button of its own.
        default:
            return "bottom/prop_1";
    }
}

void NewboosterPannel::OnOpen() {
    GameController::GamePause();
    auto* data = dynamic_cast<NewboosterPannelData*>(m_OpenArgs.get());
    // Opening without the expected data falls back to PaintBucket and no completion.
    m_Type = data ? data->assetType : AssetType::PaintBucket;
    m_Complete = data ? data->completeFunc : nullptr;
    SoundManager::PlayAudioEffect("DigTreasure");
    // The 3 shown here must agree with the amount added below and with the three triples that fly
    // off in OnClose.
    viewparts::SetText(*this, "Content/Prop/props_1/num_text", viewparts::CountX(3));
    if (auto* img = GetComponent<plat::Image>("Content/Prop/props_1"))
        img->SetSprite("Assets/Arts/ResIcon/0/" + std::to_string(static_cast<int>(m_Type)) + ".png");
    if (AssetDataMgr* mgr = AssetDataMgr::Instance()) mgr->isGetfreeProp.push_back(static_cast<int>(m_Type));
    AssetDataMgr::GetAssetData(m_Type).Add(3, QVCResGetFrom::init);
    // The text keys do not follow the type names: PaintBucket uses BoosterUnlock_Freeze and
    // ColorBomb uses BoosterUnlock_Rocket. A type without a key leaves the text as it was.
    std::optional<Language_Key> key;
    switch (m_Type) {
        case AssetType::PaintBucket:
            key = Language_Key::BoosterUnlock_Freeze;
            break;
        case AssetType::ColorBomb:
            key = Language_Key::BoosterUnlock_Rocket;
            break;
        case AssetType::Hammer:
            key = Language_Key::BoosterUnlock_Hammer;
            break;
        case AssetType::Drill:
            key = Language_Key::BoosterUnlock_Drill;
            break;
        default:
            break;
    }
    if (key) viewparts::SetText(*this, "Content/text", UtilsString::LanguageText(*key));
}

void NewboosterPannel::OnClickClose() {
    UIManager::Instance().CloseUI<NewboosterPannel>();
}

void NewboosterPannel::OnClose() {
    const int t = static_cast<int>(m_Type);
    GameWindow* window = UIManager::Instance().GetCacheView<GameWindow>().Get();
    // Without a cached game window the flight gets a null target.
    plat::GameObject* button = window ? window->GetGameObject(ButtonPath(m_Type)) : nullptr;
    // Each triple is type, 0 and an amount of 1, so the three granted props fly as three single
    // ones. Nothing is added to the stock here, as OnOpen has already done that.
    Tool_Animation::PlayGetPropAnimation({t, 0, 1, t, 0, 1, t, 0, 1}, button ? button->transform() : nullptr,
                                         std::move(m_Complete));
    // A moved-from function has an unspecified state, so it is cleared explicitly and cannot run
    // again on a later close.
    m_Complete = nullptr;
}
