#pragma once

#include <cstdint>
#include <string>

#include "game/data/ActionResult.h"

class UserProfile;

// A new nickname, paid in gems when cost > 0 (tag Other): the gems and the
// name are stored together. Refused when the gems are short.
class NameChangeAction {
  public:
    NameChangeAction() = delete;

    static ActionResult Apply(UserProfile& profile, const std::string& name, std::int64_t cost);
};
