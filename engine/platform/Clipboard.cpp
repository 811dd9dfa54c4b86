/*
 * Keeps one text for the run; Text() returns a reference, so a later SetText or Reset shows
 * through it.
 */
#include "engine/platform/Clipboard.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {
std::string& Held() {
    static std::string text;
    return text;
}
}  // namespace

void Clipboard::SetText(const std::string& text) {
    Held() = text;
    Log("Clipboard: " + text);
}

const std::string& Clipboard::Text() {
    return Held();
}

void Clipboard::Reset() {
    Held().clear();
}

}  // namespace engine
