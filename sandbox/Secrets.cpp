/*
 * Makes random tokens and stores passwords as salted PBKDF2 hashes with SHA-256. `lockWith` draws
 * a new salt for each password, so equal passwords give different records, and `opens` repeats the
 * hash with the stored salt.
 */
#include "sandbox/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <span>

#include "base/Error.h"

namespace vesk::sandbox {
namespace {

// The count is not part of the record. Changing it makes every password stored before fail in
// `opens`.
constexpr int kPasswordRounds = 100'000;

std::string hex(std::span<const unsigned char> bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace

// 16 random bytes become 32 hex digits.
std::string newSecret() {
    std::array<unsigned char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) throw Error("the system has no randomness to give");
    return hex(bytes);
}

// The salt goes in as its text, not as the bytes that its hex digits stand for; stored hashes
// depend on this.
std::string hashOf(const std::string& secret, const std::string& salt, int rounds) {
    std::array<unsigned char, 32> hash{};
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), hash.size(), hash.data()) != 1) {
        throw Error("hashing failed");
    }
    return hex(hash);
}

bool matches(const Json& record, std::string_view hashName, const std::string& secret, int rounds) {
    const std::string stored = record[hashName].text();
    const std::string given = hashOf(secret, record["salt"].text(), rounds);
    // `CRYPTO_memcmp` reads the same length from both, so the sizes are compared first.
    return stored.size() == given.size() && CRYPTO_memcmp(stored.data(), given.data(), given.size()) == 0;
}

Json lockWith(const std::string& password) {
    const std::string salt = newSecret();
    return Json::object({{"salt", salt}, {"passwordHash", hashOf(password, salt, kPasswordRounds)}});
}

bool opens(const Json& lock, const std::string& password) {
    return matches(lock, "passwordHash", password, kPasswordRounds);
}

}  // namespace vesk::sandbox
