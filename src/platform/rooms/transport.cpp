#include "platform/rooms/transport.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace kickstand {

namespace {

constexpr int kChannels = 2;
constexpr int kSocketBuffer = 4 << 20;
constexpr int kHeaderBytes = 28;

void setPatience(ENetPeer& peer, float timeout) {
    const auto milliseconds = enet_uint32(timeout * 1000);
    enet_peer_timeout(&peer, 0, milliseconds, milliseconds);
}

/// A host whose bandwidth is unlimited still tells every peer so again a second after anyone connects: on
/// a server with a thousand peers, a thousand reliable packets and their acknowledgements in one burst,
/// which holds up every update behind it for tens of milliseconds. The peers heard it when they connected.
void skipBandwidthNews(ENetHost& host) {
    host.recalculateBandwidthLimits = 0;
}

} // namespace

std::uint32_t resolveHost(const std::string& name) {
    ENetAddress address{};
    if (enet_address_set_host(&address, name.c_str()) != 0)
        throw std::runtime_error(fmt::format("there is no host \"{}\"", name));
    return address.host;
}

Transport::Transport(const TransportSettings& settings) : timeout_(settings.timeout) {
    const bool listens = !settings.listen.empty();
    const ENetAddress address{listens ? resolveHost(settings.listen) : 0, enet_uint16(settings.port)};
    enet_initialize();
    host_ = enet_host_create(listens ? &address : nullptr, settings.mostPeers, kChannels, 0, 0);
    if (!host_)
        throw std::runtime_error(fmt::format("cannot use UDP port {}: is it in use?", settings.port));
    host_->maximumPacketSize = settings.largestPacket;
    host_->maximumWaitingData = 4 * settings.largestPacket;
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBuffer);
}

Transport::~Transport() {
    flush();
    for (ENetPeer& peer : std::span(host_->peers, host_->peerCount))
        enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(host_);
    enet_deinitialize();
}

PeerId Transport::connect(std::uint32_t host, int port) {
    const ENetAddress address{host, enet_uint16(port)};
    ENetPeer* peer = enet_host_connect(host_, &address, kChannels, 0);
    if (!peer)
        throw std::runtime_error("there is no room for another connection");
    setPatience(*peer, timeout_);
    return peer->incomingPeerID;
}

void Transport::send(PeerId peer, std::string_view bytes, Delivery delivery) {
    const bool reliable = delivery == Delivery::Reliable;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (enet_peer_send(&host_->peers[peer], reliable ? 0 : 1, packet) != 0)
        enet_packet_destroy(packet);
}

void Transport::flush() {
    enet_host_flush(host_);
}

void Transport::drop(PeerId peer) {
    enet_peer_disconnect_now(&host_->peers[peer], 0);
}

void Transport::poll(const Handlers& handlers, int milliseconds) {
    // Servicing visits every peer, so it is done once and its events are then taken one by one.
    ENetEvent event;
    skipBandwidthNews(*host_);
    for (int found = enet_host_service(host_, &event, milliseconds); found > 0;
         found = enet_host_check_events(host_, &event)) {
        const PeerId peer = event.peer->incomingPeerID;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            setPatience(*event.peer, timeout_);
            event.peer->packetThrottleDeceleration = 0; // jitter is no reason to throw updates away
            skipBandwidthNews(*host_);
            handlers.connected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet,
                                                                            enet_packet_destroy);
            handlers.received(peer, {reinterpret_cast<const char*>(packet->data), packet->dataLength});
        } else {
            handlers.gone(peer);
        }
    }
}

std::uint64_t Transport::bytesReceived() const {
    return host_->totalReceivedData + std::uint64_t(host_->totalReceivedPackets) * kHeaderBytes;
}

} // namespace kickstand
