/*
 * Filters addresses by scheme and characters, records the accepted ones and passes them to an
 * opener if one is set. The opener and the list are plain globals without a lock.
 */
#include "engine/platform/Browser.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Log.h"

namespace engine {

namespace {
std::function<bool(const std::string&)> gOpener;
std::vector<std::string> gOpened;

bool IsWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool scheme = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
    // No spaces or control characters: the address goes to another program.
    return scheme &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}
}  // namespace

bool Browser::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogWarning("not opening '" + url + "': only http and https addresses are opened");
        return false;
    }
    // Recorded before the opener runs, so Opened() also lists addresses for which the opener
    // returned false.
    gOpened.push_back(url);
    if (!gOpener) {
        Log("open in the browser: " + url);
        return true;
    }
    return gOpener(url);
}

void Browser::SetOpener(std::function<bool(const std::string&)> opener) {
    gOpener = std::move(opener);
}

const std::vector<std::string>& Browser::Opened() {
    return gOpened;
}

void Browser::ClearOpened() {
    gOpened.clear();
}

}  // namespace engine
