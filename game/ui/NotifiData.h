#pragma once

#include <functional>
#include <string>

// One message of a notification bar and what a tap on it does (may be none).
struct NotifiData {
    std::string content;
    std::function<void()> action;
};
