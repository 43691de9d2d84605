// The PEM texts behind a network game. They are configuration, kept in the package's "keys" folder
// and made by tools/make_keys.
#pragma once

#include <string>

namespace net {

// What a host presents.
struct TlsKeys {
    std::string certificate_chain;
    std::string private_key;
    std::string dh_parameters;

    // Throws base::FileError.
    static TlsKeys from_package();
};

// The CA certificates of the hosts that this device will join. Throws base::FileError.
std::string trusted_authorities();

}  // namespace net
