// What the guild asks of the chat, which lies beside it: a system line, and a whisper to a member. The chat fills the
// hooks at start-up.
#pragma once

#include "foundation/GameTypes.h"
#include "foundation/Hook.h"

#include <string>

/// The hooks have the names and arguments of the calls that fill them.
struct GuildHooks {
    Hook<void(const std::string& text)> showSystemLine;
    /// The chat window, opened on a whisper.
    Hook<void(RoleId roleId, const std::string& name)> sendMessageTo;
};

GuildHooks& guildHooks();
