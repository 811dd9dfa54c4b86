/*
 * Forms the suffix of a connection message at the moment of the call, so codes 22 and 2 on an
 * offline device give " 22&2&0".
 */
#include "game/online/GrivelErrorCodes.h"

#include "engine/platform/DeviceInfo.h"

std::string GrivelErrorCodes::GetErrorCode(int functionCode, int cantConnectCode) {
    bool reachable = engine::DeviceInfo::Reachability() != engine::NetworkReachability::NotReachable;
    return " " + std::to_string(functionCode) + "&" + std::to_string(cantConnectCode) + "&" +
           (reachable ? "1" : "0");
}
