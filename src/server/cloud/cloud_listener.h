#pragma once

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace kickstand {

class CloudApi;
class Log;
struct ServerSettings;

/// Serves a CloudApi over HTTP or HTTPS, on threads of its own, for as long as it lives.
class CloudListener {
public:
    /// Throws if the certificate cannot be used or the port cannot be had.
    CloudListener(CloudApi& api, const ServerSettings& settings, Log& log);

    /// Lets the requests that are under way finish.
    ~CloudListener();

    int port() const { return port_; }

private:
    void route(CloudApi& api, Log& log);
    void bind(const ServerSettings& settings);

    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace kickstand
