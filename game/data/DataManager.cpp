/*
 * Defines the three static identity strings, which start out empty.
 */
#include "game/data/DataManager.h"

std::string DataManager::FacebookID;
std::string DataManager::FbName;
std::string DataManager::AvatarLink;
