#pragma once

#include <string>
#include <string_view>

#include "game/data/BaseUserData.h"

// A saved-data part whose keys carry one more level: the part's type name,
// "_", a group and "_" before the key name. No saved part uses it yet.
class CustomUserData : public BaseUserData {
  public:
    using BaseUserData::GetDataKey;
    // "<type name>_<a>_<key>".
    std::string GetDataKey(std::string_view a, std::string_view key) const;

  protected:
    using BaseUserData::BaseUserData;
};
