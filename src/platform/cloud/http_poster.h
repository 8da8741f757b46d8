#pragma once

#include "platform/cloud/server_link.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace httplib {
class Client;
}

namespace kickstand {

struct HttpReply {
    int status = 0;
    std::string body;
};

/// Posts JSON to one server, and never takes longer than the link's time-out allows.
class HttpPoster {
public:
    using Clock = std::chrono::steady_clock;

    explicit HttpPoster(ServerLink link);
    ~HttpPoster();

    /// The moment by which the posts of one request must be answered: the link's time-out after `asked`.
    /// A request that waited behind another has that much less time.
    void answerBy(Clock::time_point asked);

    /// Throws if no whole answer comes in time.
    HttpReply post(const std::string& path, const std::string& token, const std::string& body);

    /// From another thread: ends the post that is under way, and refuses any more.
    void abort();

private:
    httplib::Client& client();

    ServerLink link_;
    std::mutex mutex_;
    std::unique_ptr<httplib::Client> client_;
    bool aborted_ = false;
    Clock::time_point deadline_ = Clock::time_point::max();
};

} // namespace kickstand
