#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/DataField.h"
#include "game/data/ServerData.h"
#include "game/data/ServerDataResult.h"

class KorvaSession;

// What the backend client asks of the saved-data layer; the data layer
// registers its implementation (KorvaIO::UseDataSide), so the client never
// includes it and each can be tested alone.
class KorvaDataSide {
  public:
    virtual ~KorvaDataSide() = default;
    // The last change number handed out ("DATA_CHANGE_COUNT").
    virtual int DataChangeCount() = 0;
    // Opens or closes the change-queue uploads.
    virtual void AllowUpload(bool allow, const std::string& location) = 0;
    // Empties the change queues.
    virtual void ClearPrivateQueue(const std::string& location) = 0;
    // Clears the change queues (clearLocation) and overwrites the store with
    // the server's data (a login or link download, or the data-changed push
    // when `pushed`); when that fails the queues are put back as they were.
    virtual ServerDataResult ReplaceWithServerData(const KorvaSession& session,
                                                   const std::string& clearLocation, const ServerData& data,
                                                   const std::string& location, bool pushed) = 0;
    // The device's stored keys for the full upload, numbered from "1".
    virtual std::map<std::string, DataField> AllDeviceData(const std::vector<std::string>& allKey,
                                                           const std::vector<std::string>& protectedKey) = 0;
    // Queues a player event for upload ("EVENT_STREAM_REQUEST").
    virtual void EventStream(const std::string& eventName, const nlohmann::json& data) = 0;
    // Why the next download happens (its log line).
    virtual void SetReasonUpdateData(const std::string& reason) = 0;
};
