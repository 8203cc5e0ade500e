/*
 * Looks up, stores or clears one password in the desktop's keyring, found by its home folder. The
 * first load or store fills a copy in memory that answers later loads, and a keyring failure is
 * logged rather than passed on.
 */
#include "platform/Keyring.h"

#include <libsecret/secret.h>

#include "base/Log.h"

namespace vesk {
namespace {

constexpr const char* kHome = "home";
const SecretSchema kSchema{"vesk.AccountPassword", SECRET_SCHEMA_NONE, {{kHome, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void report(GError* failure) {
    if (!failure) return;
    log::warning("without a keyring the password is remembered for this run only: {}", failure->message);
    g_error_free(failure);
}

}  // namespace

std::string Keyring::loadPassword() {
    if (!password_) {
        GError* failure = nullptr;
        gchar* stored = secret_password_lookup_sync(&kSchema, nullptr, &failure, kHome, home_.c_str(), nullptr);
        // A failed or empty lookup is remembered as an empty password, so the keyring is not asked
        // again.
        password_ = stored ? stored : "";
        secret_password_free(stored);
        report(failure);
    }
    return *password_;
}

void Keyring::storePassword(const std::string& password) {
    // Set before the keyring is tried, so the new password holds for this run even when storing
    // fails.
    password_ = password;
    GError* failure = nullptr;
    if (password.empty()) {
        secret_password_clear_sync(&kSchema, nullptr, &failure, kHome, home_.c_str(), nullptr);
    } else {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "vesk account", password.c_str(), nullptr,
                                   &failure, kHome, home_.c_str(), nullptr);
    }
    report(failure);
}

}  // namespace vesk
