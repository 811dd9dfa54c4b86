/*
 * Lets the backend client reach the saved data through the KorvaDataSide interface, so that the
 * client can work without knowing UserDataServices.
 */
#pragma once

#include "game/online/KorvaDataSide.h"

// A forward declaration is enough because only a reference is kept here; the full type is needed
// in the source file alone.
class UserDataServices;

// The saved-data layer as the backend client sees it: each call goes to
// UserDataServices.
class UserDataKorvaSide : public KorvaDataSide {
  public:
    explicit UserDataKorvaSide(UserDataServices& services) : services_(services) {}

    int DataChangeCount() override;
    void AllowUpload(bool allow, const std::string& location) override;
    void ClearPrivateQueue(const std::string& location) override;
    ServerDataResult ReplaceWithServerData(const KorvaSession& session, const std::string& clearLocation,
                                           const ServerData& data, const std::string& location,
                                           bool pushed) override;
    std::map<std::string, DataField> AllDeviceData(const std::vector<std::string>& allKey,
                                                   const std::vector<std::string>& protectedKey) override;
    void EventStream(const std::string& eventName, const nlohmann::json& data) override;
    void SetReasonUpdateData(const std::string& reason) override;

  private:
    // Not owned: the services object must outlive this adapter, as a reference can neither be
    // empty nor be pointed elsewhere later.
    UserDataServices& services_;
};
