/*
 * Turns save text into Base64 cipher text and back. Encrypt runs the cipher and then encodes;
 * Decipher decodes, checks the block length and runs the cipher in reverse, with failures thrown
 * as CipherError. The public overloads share one static key, which is filled on first use.
 */
#include "data/rsa_encryption.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/log/debug.h"

namespace {

// Assigned without a check, so it must itself satisfy IsValidKey.
constexpr const char* kShippedKey = "q7m2x9k4v8c1z6b3n5w0r8t2y4u6p1s9";

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

std::string Base64Encode(const std::vector<unsigned char>& bytes) {
    // Four characters for each started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes. 16 bytes need 4 * 6 + 1 = 25, and the returned count of 24 then
    // trims the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

std::vector<unsigned char> Base64Decode(std::string_view text) {
    // Standard Base64 with "=" padding only: whole quads, padding at the very end.
    if (text.size() % 4 != 0) throw RSAEncryption::CipherError("not Base64 text");
    size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    // EVP_DecodeBlock tolerates surrounding white space, which would upset the size and padding
    // worked out here, so every character before the padding is checked first.
    for (size_t i = 0; i + pad < text.size(); ++i)
        if (!IsBase64Char(text[i])) throw RSAEncryption::CipherError("not Base64 text");
    std::vector<unsigned char> out(3 * (text.size() / 4) + 1);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) throw RSAEncryption::CipherError("not Base64 text");
    // The decoder counts padding as zero bytes: 24 characters ending in "==" decode to 18, and
    // taking off 2 leaves the real 16.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::vector<unsigned char> Run(bool encrypt, const unsigned char* in, size_t length,
                               std::string_view k) {
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw RSAEncryption::CipherError("cipher unavailable");
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(k.data());
    // The call gets no key length and reads 32 bytes from the pointer, so k must have that size.
    // ECB takes no IV, hence the last null.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr,
                          encrypt ? 1 : 0) != 1)
        throw RSAEncryption::CipherError("cipher unavailable");
    // Padding adds 1 to 16 bytes when enciphering, so 16 bytes of input grow to 32 and an empty
    // input to 16.
    std::vector<unsigned char> out(length + 16);
    int n1 = 0, n2 = 0;
    // Final writes after the n1 bytes of Update. When deciphering it also checks the padding,
    // which is where a wrong key normally shows.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in, static_cast<int>(length)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1)
        throw RSAEncryption::CipherError(encrypt ? "cannot encipher"
                                                 : "does not decipher under the save key");
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

}  // namespace

std::string RSAEncryption::key;

bool RSAEncryption::IsValidKey(std::string_view k) {
    if (k.size() != 32) return false;
    for (char c : k)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

void RSAEncryption::ReadKeySetting() {
    // Set first, so an unset, empty or refused setting still leaves a usable key.
    key = kShippedKey;
    if (const char* setting = std::getenv(kKeySetting); setting && *setting) {
        if (IsValidKey(setting))
            key = setting;
        else
            engine::Debug::LogError(std::string(kKeySetting) +
                                    " is not 32 lower-case letters or digits; the shipped save "
                                    "key is used");
    }
}

const std::string& RSAEncryption::Key() {
    // Empty means not chosen yet. A SetKey or UseShippedKey call before the first use fills the
    // key, and the environment is then not read here.
    if (key.empty()) ReadKeySetting();
    return key;
}

bool RSAEncryption::SetKey(std::string_view k) {
    if (!IsValidKey(k)) return false;
    key = std::string(k);
    return true;
}

void RSAEncryption::UseShippedKey() {
    key = kShippedKey;
}

std::string RSAEncryption::Encrypt(std::string_view content) {
    return Encrypt(content, Key());
}
std::string RSAEncryption::Decipher(std::string_view content) {
    return Decipher(content, Key());
}

std::string RSAEncryption::Encrypt(std::string_view content, std::string_view k) {
    auto bytes =
        Run(true, reinterpret_cast<const unsigned char*>(content.data()), content.size(), k);
    return Base64Encode(bytes);
}

bool RSAEncryption::IsCipherText(std::string_view content) {
    try {
        auto cipher = Base64Decode(content);
        return !cipher.empty() && cipher.size() % 16 == 0;
    } catch (const CipherError&) {
        return false;
    }
}

std::string RSAEncryption::Decipher(std::string_view content, std::string_view k) {
    auto cipher = Base64Decode(content);
    // An empty text decodes to zero bytes without an error, so it is refused here; Encrypt always
    // yields at least one block.
    if (cipher.empty() || cipher.size() % 16 != 0)
        throw CipherError("not a whole number of cipher blocks");
    auto plain = Run(false, cipher.data(), cipher.size(), k);
    return std::string(plain.begin(), plain.end());
}
