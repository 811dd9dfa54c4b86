/*
 * Joins type name, group and key with underscores into one key.
 */
#include "game/data/CustomUserData.h"

std::string CustomUserData::GetDataKey(std::string_view a, std::string_view key) const {
    std::string out(TypeName());
    out.append(1, '_').append(a).append(1, '_').append(key);
    return out;
}
