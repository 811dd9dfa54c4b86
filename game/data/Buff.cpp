/*
 * Declares a buff's three saved fields; a missing expiry defaults to five minutes ago, already
 * past.
 */
#include "game/data/Buff.h"

#include "engine/platform/Clock.h"
#include "game/data/SavedFields.h"

void Buff::Fields(SavedFields& f) {
    f.Field("IsPermanent", IsPermanent, false);
    f.Field("IsNew", IsNew, false);
    f.Field("ExpiredDate", ExpiredDate, [] { return engine::Clock::Current()->Now().AddMinutes(-5); });
}
