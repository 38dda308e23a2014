#pragma once
// The team's chat room, shown by the team page to members: the history once the chat socket
// is connected, live lines, notices, life requests and join applications as rows of a list
// that keeps one light placeholder per message and real rows only for those in view; the
// input line, the life request button and the two badges of the home window's team tab.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameObjectPool.h"
#include "core/Disposable.h"
#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "guild/NVGuildTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/routines/Routine.h"
#include "teams/TeamLoopItem.h"
#include "teams/TeamTool.h"

namespace plat {
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace plat

class Teams final : public plat::Component {
public:
    static constexpr float kFirstTop = 60, kGap = 30, kBottom = 480, kPlaceholderWidth = 100;
    static constexpr const char* kRowFolder = "Assets/Arts/Prefabs/UI/Teams/";

    std::unique_ptr<plat::Component> Clone() const override { return nullptr; }
    void Build();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnOpen();
    void OnClick_Help();
    void OnClick_TeamInfo();
    void MsgSubmit(const std::string& text);
    void MsgEditing();
    void MsgEndEdit();
    void MsgChangeEdit();
    // Whether a typed line may go out: not empty, no bad word, within the chat line limit.
    enum class LineCheck { Empty, BadWord, TooLong, Ok };
    static LineCheck CheckLine(const std::string& text);
    void RemoveMsg(const NVMessagePtr& message);

    static int GetPriority(const NVMessage& message);
    float GetItemHeight(const NVMessage& message);
    void UpdateUI(const std::vector<NVMessagePtr>& list);
    void PushTalk(const NVMessagePtr& message);
    std::pair<int, int> GetScreenIndex() const;
    void OnScrollMove();
    void ContentToButton();
    void UpdateNeedHelpCount();
    void UpdateRequestLifeBtnUI();

    const std::vector<NVMessagePtr>& messages() const { return NVMessages; }
    const std::vector<float>& tops() const { return talkPointYs; }
    float contentHeight() const;
    // The row shown for message i, or none.
    TeamLoopItem* RowAt(size_t i) const;
    plat::InputField* input() const { return messageIF.Get(); }
    bool contentShown() const;
    int reconnectCount = 0;
    int needHelpCount = 0;
    int64_t lastRequstLifeTime = 0;
    bool isReSelectMsg = false;

    static const TeamTool::ChatMsg& GetChatMsg(const NVMessage& message);
    static const TeamTool::Chat_ExtentMsg* GetExtentMsg(const NVMessage& message, const std::string& content);
    static void ClearCaches();

private:
    void Connected();
    void ConnectFailed();
    void Disconnected();
    void NewMsg(const std::any& payload);
    void SendSuccess(const std::any& payload);
    void SendFail(const std::any& payload);
    void Help(const std::any& payload);
    void ProcessMessages(const std::any& payload);
    void OnBuyPassport();
    void OnGetCoin() { UpdateNeedHelpCount(); }
    void OnRefreshPerSecond(const EventType::RefreshPerSecond&) { UpdateRequestLifeBtnUI(); }
    void OnUpdateLanguage(const EventType::UpdateLangUage&);
    void ShowHistory(std::vector<NVMessagePtr> list);
    void SendMassage();
    void SetLoading(bool on);

    void Clear();
    void Clear(TeamLoopItem* row);
    void ClearPlaceholder(plat::GameObject* placeholder);
    void AddLoopEmptyItem(float y, float h);
    TeamLoopItem* GetTalk(const NVMessagePtr& message, int start, int end, int rank);
    TeamLoopItem* GetIdleItem(TeamLoopItem::Kind kind, int start, int end);
    TeamLoopItem* NewRow(TeamLoopItem::Kind kind, plat::Transform* parent);
    static std::optional<TeamLoopItem::Kind> KindOf(const NVMessage& message);
    plat::Routine IE_RemoveTalk(NVMessagePtr message);
    plat::Routine IE_DelayConnect();
    float ViewHeight() const;
    float ContentY() const;

    bool m_Built = false;
    bool m_BusAttached = false;
    std::vector<NVMessagePtr> NVMessages;
    std::vector<plat::Handle<plat::GameObject>> indexTags;
    std::vector<float> talkPointYs;
    GameObjectPool loopEmptyPool;
    std::map<TeamLoopItem::Kind, GameObjectPool> pools;
    std::map<TeamLoopItem::Kind, plat::Handle<plat::GameObject>> m_Templates;
    plat::Handle<plat::GameObject> contentGObj, canRequestLifeTrans, cdRequestLifeTrans;
    plat::Handle<plat::Text> requestLifeTimeTMP, nameTMP;
    plat::Handle<plat::InputField> messageIF;
    plat::Handle<plat::ScrollRect> scrollRect;
    plat::Handle<plat::RectTransform> m_Content, m_Viewport;
    std::unique_ptr<DisposableList> m_Shown;
};
