#pragma once

#include "platform/cloud/server_link.h"

#include <thread>

namespace kickstand {

struct LossSettings {
    int delay = 150; ///< Milliseconds each way.
    int jitter = 30; ///< Milliseconds more or less.
    float loss = 0.05f;
};

/// A bad network on loopback, between one client and a server's UDP port.
class LossyRelay {
public:
    explicit LossyRelay(int serverPort, LossSettings settings = {});
    ~LossyRelay();

    /// For the client, in place of the server's.
    ServerLink link() const;

private:
    void forward(std::stop_token stop, int serverPort, LossSettings settings) const;

    int socket_ = -1;
    int port_ = 0;
    std::jthread thread_;
};

} // namespace kickstand
