// Turning a request down. Whatever the request had changed so far is undone, so a handler may spend first and check
// later.
#pragma once

#include <utility>

#include "base/Json.h"

namespace vesk::sandbox {

struct Refusal {
    Json data;  // absent: the directive "#error#"
};

// Answered with the directive "#login#".
struct NotLoggedIn {};

[[noreturn]] inline void refuse() {
    throw Refusal{};
}

// For an operation with a refusal form of its own: `refuse(Json::object({{"mag", 2}}))`.
[[noreturn]] inline void refuse(Json data) {
    throw Refusal{std::move(data)};
}

inline void require(bool condition) {
    if (!condition) refuse();
}

}  // namespace vesk::sandbox
