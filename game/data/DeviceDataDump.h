#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/DataField.h"

// What the device holds of the keys the backend asks for, for a full upload:
// running number (text, from "1") -> {key, value}. Plain keys first; then
// each protected entry "INT|key", "STR|key" or "FLO|key" (an entry without
// exactly one "|" is skipped and takes no number). Missing keys, empty texts
// and numbers equal to -9999 take a number but add nothing.
class DeviceDataDump {
  public:
    DeviceDataDump() = delete;
    static std::map<std::string, DataField> Build(const std::vector<std::string>& allKey,
                                                  const std::vector<std::string>& protectedKey);
};
