// The account's password in the desktop's secret service. Without one it lives in memory only, never in a file.
#pragma once

#include <optional>

#include "net/Services.h"

namespace vesk {

class Keyring final : public Credentials {
public:
    // Each home folder has a password of its own, as it has its own user name.
    explicit Keyring(std::string home) : home_(std::move(home)) {}

    std::string loadPassword() override;
    void storePassword(const std::string& password) override;

private:
    std::string home_;
    std::optional<std::string> password_;  // once loaded or stored
};

}  // namespace vesk
