#pragma once

#include <string>

namespace kickstand {

/// Who is playing on this install. It lives in a file of its own, so that it outlasts a career reset and can
/// be copied to another install.
struct Identity {
    std::string userName;
    std::string userId;
    std::string secret; ///< Proves to the server that an account is this install's. Never shown or logged.

    /// Reads the file "identity" in `folder`, or makes one that only its owner can read. Without a folder,
    /// the identity is a new one that is not kept. Throws if the file cannot be read or made.
    static Identity loadOrCreate(const std::string& folder);
};

} // namespace kickstand
