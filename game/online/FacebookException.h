#pragma once

#include <stdexcept>
#include <string>

// A failed social-login event, carrying the service's error text.
class FacebookException : public std::runtime_error {
  public:
    explicit FacebookException(const std::string& message) : std::runtime_error(message) {}
};
