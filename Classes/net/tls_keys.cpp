/*
 * Reads a network game's PEM texts by fixed file names and keeps no copy.
 */
#include "net/tls_keys.h"

#include "base/files.h"

namespace net {

TlsKeys TlsKeys::from_package() {
    return {base::readFile("server.crt"), base::readFile("server.key"), base::readFile("dh.pem")};
}

std::string trusted_authorities() {
    return base::readFile("ca.crt");
}

}  // namespace net
