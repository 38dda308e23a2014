/*
 * Wraps one shared SDK item state and offers reads, saved texts, reports and timing changes on it.
 * Handles built from the same state see each other's timing changes, because these are written to
 * the shared state and not to the handle. Remaining times are worked out from the SDK's UTC clock
 * on each call.
 */
#include "app/QVOPSItem.h"

#include "platform/sdk/PublisherSdk.h"

using plat::PublisherSdk;

// The state must not be null, as it is read at once. These five fields are copies, so a later
// change in the state does not reach them.
QVOPSItem::QVOPSItem(std::shared_ptr<plat::OpsItemState> state) : m_State(std::move(state)) {
    ID = m_State->ID;
    GROUP = m_State->GROUP;
    ACTION = m_State->ACTION;
    PRICE = m_State->PRICE;
    m_Node = m_State->node;
}

const QVOPSItem::TextMap& QVOPSItem::GetInfos() const {
    return m_State->infos;
}
const QVOPSItem::TextMap& QVOPSItem::GetItems() const {
    return m_State->items;
}

// Scans in list order, so the first of two equal keys wins.
std::string QVOPSItem::GetInfo(const std::string& key, const std::string& def) const {
    for (const auto& [k, v] : m_State->infos)
        if (k == key) return v;
    return def;
}

std::vector<QVOPSItem> QVOPSItem::GetQVOPSItemList() const {
    std::vector<QVOPSItem> list;
    for (const auto& sub : m_State->subItems) list.emplace_back(sub);
    return list;
}

int64_t QVOPSItem::GetStartTime() const {
    return m_State->startTime;
}
int64_t QVOPSItem::GetOutsideEndTime() const {
    return m_State->outsideEndTime;
}

int64_t QVOPSItem::GetEndTime() const {
    if (m_State->endTime == 0) return 0;  // a staged item before its count-down starts
    int64_t now = PublisherSdk::UtcTime();
    // With an end of 1000, a clock at 940 gives 60 and one at 1010 gives -10; the result is not
    // clamped.
    return m_State->endTime - now;
}

int64_t QVOPSItem::GetInternalCountdown() const {
    return m_State->internalCdEnd - PublisherSdk::UtcTime();
}
void QVOPSItem::SetInternalCDTime(int64_t seconds) {
    m_State->internalCdEnd = PublisherSdk::UtcTime() + seconds;
}
void QVOPSItem::SetNextDayEffectiveTime(int64_t utcSeconds) {
    m_State->nextDayEffective = utcSeconds;
}

std::string QVOPSItem::GetExtraParams(const std::string& defaultValue) const {
    // Node and ID together form the key, so the same ID on two nodes keeps separate texts.
    return PublisherSdk::GetExtraParams(m_Node + "|" + ID, defaultValue);
}
void QVOPSItem::SaveExtraParams(const std::string& value) {
    PublisherSdk::SaveExtraParams(m_Node + "|" + ID, value);
}
std::string QVOPSItem::GetExtraParamsByID(const std::string& id, const std::string& defaultValue) const {
    return PublisherSdk::GetExtraParams(m_Node + "|" + ID + "|" + id, defaultValue);
}
void QVOPSItem::SaveExtraParamsByID(const std::string& id, const std::string& value) {
    PublisherSdk::SaveExtraParams(m_Node + "|" + ID + "|" + id, value);
}

bool QVOPSItem::IsFirstShow() const {
    return PublisherSdk::IsFirstShow(*m_State);
}
void QVOPSItem::ActionShow(const std::string& /*opsExtraParams*/) {
    PublisherSdk::ReportShow(*m_State);
}
void QVOPSItem::ActionClick() {
    PublisherSdk::ReportClick(*m_State);
}
void QVOPSItem::ActionClick(std::function<void(bool)> callback) {
    PublisherSdk::ClickItem(m_State, std::move(callback));
}

void QVOPSItem::Staged_StartCountdown() {
    // A running or expired count-down is not restarted; Staged_Close has to put the end back to 0
    // first.
    if (!m_State->staged || m_State->endTime != 0) return;
    m_State->endTime = PublisherSdk::UtcTime() + m_State->stagedSeconds;
}
void QVOPSItem::Staged_Close() {
    if (m_State->staged) m_State->endTime = 0;
}
void QVOPSItem::StartActivation() {
    m_State->endTime = m_State->outsideEndTime;
}
void QVOPSItem::CloseActivation() {
    // The outside end stays as it was, so StartActivation can restore it.
    m_State->endTime = PublisherSdk::UtcTime();
}
void QVOPSItem::ForcedEnd() {
    m_State->endTime = PublisherSdk::UtcTime();
    // Moving the outside end too keeps a later StartActivation from bringing the item back.
    m_State->outsideEndTime = m_State->endTime;
}
bool QVOPSItem::IsLegal() const {
    return m_State->legal;
}
