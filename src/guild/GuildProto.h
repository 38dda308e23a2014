#pragma once
// The guild wire messages (generated from proto/guild*.proto).
#include "guild.pb.h"
#include "guild_kickout.pb.h"
#include "guild_offline_message.pb.h"
#include "guild_socket.pb.h"

namespace gp = com::corvane::guild::p;
