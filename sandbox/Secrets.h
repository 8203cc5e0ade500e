// Tokens and passwords. Only their salted hashes are ever stored.
#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

namespace vesk::sandbox {

std::string newSecret();
std::string hashOf(const std::string& secret, const std::string& salt, int rounds);
// Compares with the member `hashName` of a record that has a "salt", in constant time.
bool matches(const Json& record, std::string_view hashName, const std::string& secret, int rounds);

// A record of "salt" and "passwordHash", and the test of a password against it.
Json lockWith(const std::string& password);
bool opens(const Json& lock, const std::string& password);

}  // namespace vesk::sandbox
