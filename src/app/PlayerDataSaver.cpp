#include "app/PlayerDataSaver.h"

#include "core/EventType.h"
#include "core/TypeEventSystem.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/store/KeyValueStore.h"

void PlayerDataSaver::SaveAll(bool uploadCloud) {
    // A manager's save may spend or grant something that asks for a save again.
    if (s_Saving) return;
    s_Saving = true;
    TypeEventSystem::Send(EventType::SaveDataMgr{});
    plat::PublisherSdk::SaveUser();
    if (!plat::KeyValueStore::Save())
        plat::Debug::LogError("saving the player's data failed; it stays pending for the next save");
    if (uploadCloud) plat::PublisherSdk::CloudUpload();
    ++s_Count;
    s_Saving = false;
}
