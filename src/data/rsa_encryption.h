// The save files' cipher: AES-256 in ECB mode with PKCS#7 padding, written as Base64. The
// key is a setting (32 lower-case letters or digits); it is never logged.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class RSAEncryption {
  public:
    // A text that is not Base64 or does not decipher under the key.
    class CipherError : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    RSAEncryption() = delete;

    // The environment variable that holds the key setting.
    static constexpr const char* kKeySetting = "SQUAD_SAVE_KEY";

    static std::string Encrypt(std::string_view content);
    // Throws CipherError.
    static std::string Decipher(std::string_view content);

    // The key setting: the shipped key unless the environment variable SQUAD_SAVE_KEY or a
    // call to SetKey names another. Answers false, keeping the current key, for a text that is
    // not 32 lower-case letters or digits.
    static bool SetKey(std::string_view k);
    static void UseShippedKey();
    // Takes the key from SQUAD_SAVE_KEY when it holds a valid one, else the shipped key (and
    // logs that the setting was refused). Done on first use.
    static void ReadKeySetting();
    static bool IsValidKey(std::string_view k);
    // Whether the text has the form of a cipher text (Base64 of whole cipher blocks), whatever
    // key it was written with.
    static bool IsCipherText(std::string_view content);

  private:
    static std::string Encrypt(std::string_view content, std::string_view k);
    static std::string Decipher(std::string_view content, std::string_view k);
    static const std::string& Key();

    static std::string key;
};
