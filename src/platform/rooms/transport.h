#pragma once

#include <functional>
#include <string>

struct _ENetHost;

namespace kickstand {

/// A slot of a Transport. It is used again once its peer has gone.
using PeerId = int;

enum class Delivery {
    Reliable, ///< Once, and in order.
    Latest,   ///< Perhaps not at all, but never after a newer one.
};

/// An IPv4 address in the network's byte order. Finding one may take seconds; throws if there is none.
std::uint32_t resolveHost(const std::string& name);

struct TransportSettings {
    std::string listen; ///< The address to be reached at; empty for one that only calls out.
    int port = 0;
    int mostPeers = 1;
    std::size_t largestPacket = 1 << 18; ///< Bytes. A longer one never arrives.
    float timeout = 8;                   ///< Seconds of silence after which a peer counts as gone.
};

/// Packets to and from peers over UDP, for one thread.
class Transport {
public:
    struct Handlers {
        std::function<void(PeerId)> connected;
        std::function<void(PeerId, std::string_view)> received;
        std::function<void(PeerId)> gone; ///< Also a peer that never answered.
    };

    /// Throws if the port cannot be had.
    explicit Transport(const TransportSettings& settings = {});
    Transport(const Transport&) = delete;

    /// Tells the peers that it is going.
    ~Transport();

    PeerId connect(std::uint32_t host, int port);

    /// Goes out with the next `flush` or `poll`.
    void send(PeerId peer, std::string_view packet, Delivery delivery = Delivery::Reliable);
    void flush();

    /// Hangs up at once; `gone` is not called.
    void drop(PeerId peer);

    /// Handles what has arrived, waiting at most `milliseconds` for something to.
    void poll(const Handlers& handlers, int milliseconds = 0);

    /// With the UDP and IP headers.
    std::uint64_t bytesReceived() const;

private:
    _ENetHost* host_ = nullptr;
    float timeout_;
};

} // namespace kickstand
