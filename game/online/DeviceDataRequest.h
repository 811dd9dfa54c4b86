#pragma once

#include <map>
#include <string>

#include "game/data/DataField.h"
#include "game/online/MessageRequest.h"

// The full upload of the device's stored keys: running number (text) -> value.
class DeviceDataRequest : public MessageRequest {
  public:
    int DataVersion = 0;
    std::map<std::string, DataField> Data;

    std::string_view Name() const override { return "DEVICE_UPLOAD_REQUEST"; }

  protected:
    nlohmann::json Fields() const override { return {{"DataVersion", DataVersion}, {"Data", Data}}; }
};
