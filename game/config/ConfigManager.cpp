#include "game/config/ConfigManager.h"

#include "game/core/Context.h"

void ConfigManager::OnCreated() {
    if (Context::isInit) {
        // A splash reload: the first copy keeps the tables it loaded.
        engine::Object::Destroy(gameObject());
        return;
    }
    Singleton<ConfigManager>::OnCreated();
}
