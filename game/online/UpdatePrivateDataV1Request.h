/*
 * Sends its map as one JSON object under the key "Data".
 */
#pragma once

#include <map>
#include <string>

#include "game/data/DataField.h"
#include "game/online/MessageRequest.h"

// The change-queue upload: change number (text) -> change.
class UpdatePrivateDataV1Request : public MessageRequest {
  public:
    // Keys sort as text, so "10" comes before "2".
    std::map<std::string, DataField> Data;

    std::string_view Name() const override { return "UPDATE_PRIVATE_DATA_V1"; }

  protected:
    nlohmann::json Fields() const override { return {{"Data", Data}}; }
};
