/*
 * Joins the parts of a table fault into one message for std::runtime_error and keeps each part
 * readable on its own.
 */
#include "game/config/ConfigError.h"

#include <utility>

// The base class is initialized first, so Format reads the strings before the members move them
// away.
ConfigError::ConfigError(std::string file, std::string row, std::string field, std::string reason)
    : std::runtime_error(Format(file, row, field, reason)),
      file_(std::move(file)),
      row_(std::move(row)),
      field_(std::move(field)),
      reason_(std::move(reason)) {}

std::string ConfigError::Format(const std::string& file, const std::string& row, const std::string& field,
                                const std::string& reason) {
    std::string where = row;
    if (!field.empty()) {
        if (!where.empty()) where += '.';
        where += field;
    }
    std::string out = file.empty() ? std::string("(table)") : file;
    out += ": ";
    if (!where.empty()) out += where + ": ";
    out += reason;
    return out;
}
