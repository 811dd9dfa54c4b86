#pragma once

#include <memory>
#include <string>

#include "engine/platform/SocialNetwork.h"

// One announcement of the social-login stream: whether it succeeded and the
// service's result (a login's; none for the others). The kinds are
// LoginEvent, LoginFBEvent (the backend link succeeded) and LogoutEvent.
class IFacebookEvent {
  public:
    virtual ~IFacebookEvent() = default;
    bool IsSuccess = true;
    std::shared_ptr<const engine::SocialNetwork::LoginResult> Result;
    // The service's error text (empty without one).
    std::string ErrorText() const { return Result ? Result->Error : std::string(); }
};

class LoginEvent : public IFacebookEvent {};
class LoginFBEvent : public IFacebookEvent {};
class LogoutEvent : public IFacebookEvent {};
