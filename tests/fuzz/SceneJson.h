#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/files/JsonFile.h"

namespace fuzz {

using app::Json;
using Place = Json::json_pointer;

Json ShippedScene(const std::string& name);

/// Of every value in it, lists and records included; the first is the whole.
std::vector<Place> Places(const Json& json);

/// Zero, negative, huge and empty, and one of every type.
const std::vector<Json>& HostileValues();

}  // namespace fuzz
