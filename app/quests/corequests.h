#pragma once

// The core's quests header for Qt code: QuestData has a member named `slots`,
// which Qt's keyword macro would rewrite, so the macro is set aside around it.

#pragma push_macro("slots")
#undef slots
#include "savegame/quests.h"
#pragma pop_macro("slots")
