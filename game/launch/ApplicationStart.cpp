/*
 * Brings up KorvaIO first, then UserDataServices, each through its own Init.
 */
#include "game/launch/ApplicationStart.h"

#include "game/data/UserDataServices.h"
#include "game/online/KorvaIO.h"

void ApplicationStart::RegisterServices() {
    RegisterService<KorvaIO>();
    RegisterService<UserDataServices>();
}
