#pragma once

#include <string>

// The suffix that connection messages carry, so support can tell where a
// failure came from.
class GrivelErrorCodes {
  public:
    GrivelErrorCodes() = delete;

    // FunctionCode members.
    static constexpr int KorvaIO_OnLoginError = 22;
    static constexpr int ButtonTeamFunctionInMainHome = 61;
    // CantConnectCode members.
    static constexpr int KorvaIO_NoInternet = 2;

    // " <function>&<code>&<1 when the device reports any network, else 0>".
    static std::string GetErrorCode(int functionCode, int cantConnectCode);
};
