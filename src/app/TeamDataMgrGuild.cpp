// The team data's readers of guild messages.
#include "app/TeamDataMgr.h"
#include "guild/GiftsMsg.h"
#include "guild/NVMessage.h"

// The order, message id first and then team id, must stay: the keys are saved, and both message
// overloads below build them here, so saving and lookup agree.
std::string TeamDataMgr::HelpKey(const NVMessage& message) {
    return message.messageid + message.guildid;
}
bool TeamDataMgr::IsClickHelp(const NVMessage& message) const {
    return IsClickHelp(HelpKey(message));
}
void TeamDataMgr::SaveClickHelp(const NVMessage& message) {
    SaveClickHelp(HelpKey(message));
}
TeamDataMgr::HelpInfo TeamDataMgr::MakeHelpInfo(const GiftsMsg& gift) {
    return MakeHelpInfo(gift.Id, gift.ExtentInfo);
}
