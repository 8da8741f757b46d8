/*
 * Parses a server's name from the outside in: the scheme is cut off first, then the port, and what
 * remains must be a plain host.
 */
#include "platform/cloud/server_link.h"

#include <charconv>
#include <stdexcept>

namespace kickstand {

ServerAddress ServerAddress::parse(std::string_view text) {
    const std::runtime_error malformed("a server is named as [https://]HOST[:PORT], not \"" +
                                       std::string(text) + '"');
    ServerAddress address{.secure = text.starts_with("https://")};
    if (address.secure || text.starts_with("http://"))
        text.remove_prefix(text.find("//") + 2);

    // The first colon ends the host, and all that follows must be a number: "host:8080" passes,
    // "host:" and "host:80x" do not. Without a colon the default port stands.
    if (const std::size_t colon = text.find(':'); colon != text.npos) {
        const auto [end, error] =
            std::from_chars(text.data() + colon + 1, text.data() + text.size(), address.port);
        if (error != std::errc() || end != text.data() + text.size() || address.port < 1 ||
            address.port > 65535)
            throw malformed;
        text = text.substr(0, colon);
    }
    if (text.empty() || text.find_first_of("/ ") != text.npos)
        throw malformed;
    address.host = text;
    return address;
}

} // namespace kickstand
