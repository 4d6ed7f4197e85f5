/*
 * Hashes secrets with PBKDF2 and checks them against a stored reference, which is either such a
 * hash or the secret in the clear. IsHash() tells the two apart. For a hash, the salt is cut out
 * of the reference and the given secret is hashed with it, so that equal secrets give equal texts.
 */
#include "simulator/services/Secrets.h"

#include <QByteArray>
#include <QRandomGenerator>

#include "simulator/services/Crypto.h"

#include <array>

namespace {

// A hash is the scheme, the salt and the digest, the last two in hexadecimal. Other parameters need another scheme
// name.
constexpr std::string_view SCHEME = "pbkdf2-sha256$";
constexpr int ITERATIONS = 100'000;
constexpr size_t SALT_BYTES = 16;
constexpr size_t DIGEST_BYTES = 32;
// 14 for the scheme, 32 for the salt, 1 for the '$' after it and 64 for the digest make 111
// characters.
constexpr size_t HASH_LENGTH = SCHEME.size() + 2 * SALT_BYTES + 1 + 2 * DIGEST_BYTES;

std::string Hex(const void* bytes, int size)
{
    return QByteArray(static_cast<const char*>(bytes), size).toHex().toStdString();
}

bool IsHash(const std::string& text)
{
    return text.size() == HASH_LENGTH && sim::StartsWith(text, SCHEME);
}

std::string SaltOf(const std::string& hash)
{
    return hash.substr(SCHEME.size(), 2 * SALT_BYTES);
}

// The salt goes in as its 32 hexadecimal characters, not as the 16 bytes they spell. Decoding it
// first would make every stored hash mismatch.
std::string Hash(const std::string& secret, const std::string& salt)
{
    std::array<unsigned char, DIGEST_BYTES> digest = {};
    if (!sim::Crypto().pbkdf2Sha256(secret.data(), static_cast<int>(secret.size()),
                                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                                    ITERATIONS, digest.data(), static_cast<int>(digest.size())))
        qFatal("The crypto module cannot compute PBKDF2");
    return std::string(SCHEME) + salt + '$' + Hex(digest.data(), digest.size());
}

// Takes as long whatever the texts hold, so that the time of a check tells nothing about the secret.
bool SameText(const std::string& one, const std::string& other)
{
    // Lengths differ only for a reference in the clear; a recomputed hash is as long as the one it
    // is compared with.
    if (one.size() != other.size())
        return false;
    unsigned char difference = 0;
    for (size_t index = 0; index < one.size(); ++index)
        difference |= static_cast<unsigned char>(one[index] ^ other[index]);
    return difference == 0;
}

} // namespace

std::string sim::HashSecret(const std::string& secret)
{
    // The generator fills 32-bit words, so four of them make the 16 bytes.
    std::array<quint32, SALT_BYTES / sizeof(quint32)> salt = {};
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return Hash(secret, Hex(salt.data(), SALT_BYTES));
}

bool sim::MatchesSecret(const std::string& secret, const std::string& reference)
{
    const std::string given = IsHash(reference) ? Hash(secret, SaltOf(reference)) : secret;
    return SameText(given, reference);
}

std::string sim::EncodeSecret(const std::string& secret, const std::string& reference)
{
    // The old salt gives an unchanged secret exactly the text it already has.
    if (IsHash(reference))
        return Hash(secret, SaltOf(reference));
    return MatchesSecret(secret, reference) ? reference : HashSecret(secret);
}

void sim::HashClearSecrets(Settings& settings)
{
    for (auto& [key, value] : settings) {
        // Hashes are passed over, so repeated calls neither hash a hash nor spend the iterations
        // again.
        if ((key == UNLOCK_PIN_KEY || StartsWith(key, PASSWORD_KEY_PREFIX)) && !value.empty() && !IsHash(value))
            value = HashSecret(value);
    }
}
