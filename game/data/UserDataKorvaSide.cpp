/*
 * Forwards the backend client's calls to the saved-data layer with their arguments unchanged, and
 * holds no data of its own. Most calls go through the services object given at construction, while
 * the change count and the update reason are static members of UserDataServices.
 */
#include "game/data/UserDataKorvaSide.h"

#include "game/data/UserDataServices.h"

int UserDataKorvaSide::DataChangeCount() {
    return UserDataServices::DataChangeCount();
}

void UserDataKorvaSide::AllowUpload(bool allow, const std::string& location) {
    services_.AllowUpload(allow, location);
}

void UserDataKorvaSide::ClearPrivateQueue(const std::string& location) {
    services_.ClearPrivateQueue(location);
}

ServerDataResult UserDataKorvaSide::ReplaceWithServerData(const KorvaSession& session,
                                                          const std::string& clearLocation,
                                                          const ServerData& data, const std::string& location,
                                                          bool pushed) {
    // The result comes back as it is, so the caller must look at applied to learn whether the data
    // landed.
    return services_.ReplaceWithServerData(session, clearLocation, data, location, pushed);
}

std::map<std::string, DataField> UserDataKorvaSide::AllDeviceData(
    const std::vector<std::string>& allKey, const std::vector<std::string>& protectedKey) {
    return services_.AllDeviceData(allKey, protectedKey);
}

void UserDataKorvaSide::EventStream(const std::string& eventName, const nlohmann::json& data) {
    services_.EventStream(eventName, data);
}

void UserDataKorvaSide::SetReasonUpdateData(const std::string& reason) {
    // Static, so the reason holds for the whole process until it is set again; UserDataDownloader
    // passes it to the client log with each download.
    UserDataServices::ReasonUpdateData = reason;
}
