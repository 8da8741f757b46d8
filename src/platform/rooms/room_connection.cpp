/*
 * Finds the server, dials it once the address is there, then passes requests out and queues
 * notices. Whatever is sent before the line is up, beginning with the constructor's `Hello`, waits
 * in `held_`. `poll` drives the rest: it dials, runs the transport's handlers and fills
 * `notices_`, which `take` empties. A failure is final for this object, so connecting again takes
 * a new one.
 */
#include "platform/rooms/room_connection.h"

#include <thread>
#include <utility>

namespace kickstand {

using namespace protocol;

RoomConnection::RoomConnection(ServerLink link, Hello hello) : link_(std::move(link)) {
    // The task copies `locate` and not `this`, because its detached thread may outlive the
    // connection. What it throws is kept in the future and becomes `failure_` in `dial`.
    std::packaged_task<Endpoint()> find([locate = link_.locate] {
        if (!locate)
            throw std::runtime_error("there is no server");
        const ServerAddress address = locate();
        return Endpoint{resolveHost(address.host), address.port};
    });
    endpoint_ = find.get_future();
    if (link_.waitsForAnswers)
        find();
    else
        std::thread(std::move(find)).detach(); // a name server that hangs must not hold up leaving
    send(hello);
}

void RoomConnection::send(const Request& request) {
    unanswered_ = true;
    if (up_)
        transport_->send(server_, encodeRequest(request),
                         std::holds_alternative<Update>(request) ? Delivery::Latest : Delivery::Reliable);
    else
        held_.push_back(request);
}

void RoomConnection::flush() {
    if (transport_)
        transport_->flush();
}

void RoomConnection::dial() {
    try {
        const Endpoint endpoint = endpoint_.get();
        server_ = transport_.emplace(TransportSettings{.timeout = link_.timeout})
                      .connect(endpoint.host, endpoint.port);
    } catch (const std::exception& error) {
        failure_ = error.what();
    }
}

void RoomConnection::poll() {
    // `get` leaves the future invalid, so `dial` runs once.
    if (endpoint_.valid() && endpoint_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        dial();
    if (!transport_ || !failure_.empty())
        return;

    const Transport::Handlers handlers{
        .connected =
            [this](PeerId) {
                // Must be set first, or `send` would put the requests back into `held_`.
                up_ = true;
                for (const Request& request : std::exchange(held_, {}))
                    send(request);
            },
        .received = [this](PeerId, std::string_view packet) { receive(packet); },
        .gone = [this](PeerId) { failure_ = up_ ? "the connection was lost" : "the server does not answer"; },
    };
    transport_->poll(handlers);
    // The echo comes back behind the answers to all earlier requests, so this blocks until they
    // are in or the line fails.
    if (link_.waitsForAnswers && unanswered_)
        for (send(Echo{}); unanswered_ && failure_.empty();)
            transport_->poll(handlers, 10);
}

void RoomConnection::receive(std::string_view packet) {
    std::optional<Notice> notice = decodeNotice(packet);
    if (!notice)
        failure_ = "the server speaks another protocol";
    else if (std::holds_alternative<Echo>(*notice))
        unanswered_ = false;
    else if (failure_.empty())
        notices_.push_back(std::move(*notice));
}

std::optional<Notice> RoomConnection::take() {
    if (notices_.empty())
        return std::nullopt;
    Notice notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

} // namespace kickstand
