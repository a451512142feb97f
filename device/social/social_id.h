/*
 * Keys that match a configured link to a request to open it, numbered explicitly so that a new
 * entry shifts no other.
 */
#pragma once

#include "engine/core/enum.h"

namespace Kivo::Services::Social {

ENGINE_ENUM(SocialId, int, GooglePlay = 1, AppStore = 2, YouTube = 10, Telegram = 11, TikTok = 12, Vk = 13,
            Instagram = 14, Discord = 15)

}  // namespace Kivo::Services::Social
