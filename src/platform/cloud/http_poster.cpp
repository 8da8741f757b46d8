/*
 * Posts JSON through one HTTP client that is built at the first post and kept for later ones. The
 * mutex guards the client's creation and the aborted flag, while the sending itself runs outside
 * it, so that abort can stop a post under way. The deadline has no lock, so answerBy and post
 * belong on the same thread, in that order.
 */
#include "platform/cloud/http_poster.h"

#include <fmt/core.h>
#include <httplib.h>

namespace kickstand {

namespace {

// In bytes: a body of exactly 1,048,576 still passes, and one byte more ends the transfer.
constexpr std::size_t kLargestAnswer = 1 << 20;

std::chrono::milliseconds lasting(float seconds) {
    return std::chrono::milliseconds(int(seconds * 1000));
}

// Rounds up, so that 0.3 ms left counts as 1 and not as 0, which post takes for time run out.
std::chrono::milliseconds until(HttpPoster::Clock::time_point deadline) {
    return std::chrono::ceil<std::chrono::milliseconds>(deadline - HttpPoster::Clock::now());
}

} // namespace

HttpPoster::HttpPoster(ServerLink link) : link_(std::move(link)) {
    std::signal(SIGPIPE, SIG_IGN); // a server that hangs up must not end the game
}

HttpPoster::~HttpPoster() = default;

httplib::Client& HttpPoster::client() {
    const std::lock_guard lock(mutex_);
    // Checked under the lock, so that no client is made once abort has run.
    if (aborted_ || !link_.locate)
        throw std::runtime_error("there is no server");
    if (!client_) {
        const ServerAddress address = link_.locate();
        client_ = std::make_unique<httplib::Client>(
            fmt::format("{}://{}:{}", address.secure ? "https" : "http", address.host, address.port));
        client_->enable_server_certificate_verification(true);
        client_->set_tcp_nodelay(true);
        client_->set_decompress(false);
    }
    return *client_;
}

void HttpPoster::answerBy(Clock::time_point asked) {
    deadline_ = asked + lasting(link_.timeout);
}

HttpReply HttpPoster::post(const std::string& path, const std::string& token, const std::string& body) {
    httplib::Request request;
    request.method = "POST";
    request.path = path;
    request.body = body;
    request.set_header("Content-Type", "application/json");
    if (!token.empty())
        request.set_header("Authorization", "Bearer " + token);

    // The library's time-outs are for each read, so an endless or dripping answer is cut off here.
    HttpReply reply;
    // Until answerBy is called deadline_ is the clock's maximum, and the time-out from now
    // decides. With a time-out of 6 s, a request asked 4 s ago has 2 s left.
    const Clock::time_point deadline = std::min(deadline_, Clock::now() + lasting(link_.timeout));
    // Returning false cancels the transfer, which then surfaces below as a failed result and
    // throws.
    request.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        reply.body.append(data, size);
        return reply.body.size() <= kLargestAnswer && Clock::now() < deadline;
    };

    const std::chrono::milliseconds left = until(deadline);
    if (left.count() <= 0)
        throw std::runtime_error("no answer from the server in time");
    // The reference stays good without the lock, because a client is never replaced once made.
    httplib::Client& server = client();
    server.set_connection_timeout(left);
    server.set_read_timeout(left);
    server.set_write_timeout(left);
    const httplib::Result result = server.send(request);
    if (!result)
        throw std::runtime_error("no answer from the server: " + httplib::to_string(result.error()));
    reply.status = result->status;
    return reply;
}

void HttpPoster::abort() {
    const std::lock_guard lock(mutex_);
    aborted_ = true;
    if (client_)
        client_->stop();
}

} // namespace kickstand
