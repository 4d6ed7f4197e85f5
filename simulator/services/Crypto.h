// The simulator's crypto module, loaded at its first use.
#pragma once

#include "simulator/crypto/CryptoModule.h"

namespace sim {

struct CryptoModule
{
    decltype(&simPbkdf2Sha256) pbkdf2Sha256;
    decltype(&simReadCertificate) readCertificate;
    decltype(&simVerifyCertificate) verifyCertificate;
};

// The module beside the executable. A simulator without it cannot work, so it ends at once.
const CryptoModule& Crypto();

} // namespace sim
