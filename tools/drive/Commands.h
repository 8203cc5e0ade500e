// vesk-drive's line protocol: one command in, one JSON answer out.
#pragma once

#include <string_view>

#include "base/Json.h"

namespace vesk {

class Driver;

// {"ok": true, ...}, or {"ok": false, "error": "..."}; it never throws.
Json runCommand(Driver& driver, std::string_view line);

}  // namespace vesk
