/*
 * Forwards window, sound, screenshot and display requests to a table of function pointers that a
 * shared library hands over. Load opens the library on first need and keeps the outcome; the other
 * methods go through it and turn a null table into false or nullptr.
 */
#include "app/SdlModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderBackend.h"

namespace {

// Only the file beside the executable itself: never one a search path or
// the working folder would find.
constexpr const char* kFileName = "libmergesquad_sdl.so";

}  // namespace

// The first call decides for the whole process: a failure is logged once and kept, and later calls
// copy the same text to *error without trying again. The library is not closed here, so the
// table's pointers stay callable.
const SdlModule::Api* SdlModule::Load(std::string* error) {
    static const Api* api = nullptr;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        const std::filesystem::path file = self.parent_path() / kFileName;
        // If the link cannot be read, the path shrinks to the bare file name, which dlopen would
        // look up on its search path; testing ec first prevents that. RTLD_NOW makes an unresolved
        // function fail here, not at its first call.
        void* module = ec ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = ec ? nullptr : dlerror();
            failure = "the drawing module " + file.string() + " cannot be opened (" +
                      (ec ? ec.message() : std::string(why ? why : "unknown error")) + ")";
        } else if (auto entry = reinterpret_cast<const Api* (*)()>(dlsym(module, kEntry)); !entry) {
            failure = "the drawing module " + file.string() + " has no entry point";
        } else {
            api = entry();
        }
        if (!api) engine::LogError(failure);
    }
    if (!api && error) *error = failure;
    return api;
}

bool SdlModule::HasDisplay(std::string* why) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset. This return leaves *why untouched, which tells "no
    // display named" from "named but unusable".
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    const Api* api = Load(why);
    return api && api->hasDisplay(why);
}

void SdlModule::InstallCaptureFactory() {
    engine::RenderBackend::SetCaptureFactory([]() -> std::unique_ptr<engine::RenderBackend> {
        // No error text is passed on, since Load has already logged the failure.
        const Api* api = Load(nullptr);
        return api ? api->makeOffscreen() : nullptr;
    });
}

bool SdlModule::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    const Api* api = Load(error);
    return api && api->saveScreenshot(path, error);
}

std::unique_ptr<engine::RenderBackend> SdlModule::OpenWindow(engine::Application& app,
                                                             const std::string& title, int width, int height,
                                                             std::string* error) {
    const Api* api = Load(error);
    return api ? api->openWindow(app, title, width, height, error) : nullptr;
}

std::unique_ptr<engine::AudioBackend> SdlModule::OpenMixer(std::string* error) {
    const Api* api = Load(error);
    return api ? api->openMixer(error) : nullptr;
}
