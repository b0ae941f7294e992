#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kzlib/core/kzFileFormat.h"
#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"

// The framework's toolbox: the platform clock, sleep and local date (implemented by
// kzGenericsImpl), text helpers, and the reading and writing of packed data files.
// Texts are byte strings: a character is a byte.
class kzGenerics : public kzManager, public kzSingleton<kzGenerics> {
public:
    kzGenerics();
    ~kzGenerics() override;

    // Whole seconds since 1970-01-01 UTC.
    virtual int64_t GetUTCTime() = 0;
    virtual void Sleep(float seconds) = 0;
    // Splits *time (the current time when null) into local calendar fields; month is 0 to 11,
    // dayOfYear 0 to 365. Null outputs are skipped.
    virtual void GetLocalDateTime(int* year, int* month, int* day, int* hour, int* minute, int* second,
                                  int* dayOfYear, long* time) = 0;

    // Space, line feed, carriage return, tab, form feed, vertical tab.
    static const char* const WHITESPACE;

    static std::string FacebookURL;
    static std::string TwitterURL;
    static std::string InstagramURL;
    static std::string DiscordURL;
    static std::string WebURL;
    static std::string PrivacyPolicyURL;
    static std::string TermsOfUseURL;
    // The store's details page; RateGame appends the package id.
    static std::string StoreDetailsURL;
    // The maker's mail domain and the base address of its share pages (no trailing slash).
    static std::string MailDomain;
    static std::string ShareBaseURL;

    template <typename T>
    static std::string to_string(T value);

    static char HexCharToChar(char c);
    static char Hex2CharsToChar(const char* p);
    static char Hex2CharsToChar(const char16_t* p);

    // Replaces every occurrence, searching again from the start after each replacement (so a
    // replacement can create a new occurrence). Refuses when what is empty or occurs in with.
    static std::string Replace(std::string text, const std::string& what, const std::string& with);
    static std::string LTrim(const std::string& text);
    static std::string RTrim(const std::string& text);
    static std::string Trim(const std::string& text);
    // The last n characters; the whole text when n is not smaller than its length.
    static std::string LastNCharacters(const std::string& text, int n);

    // Appends to out (not cleared) the parts between delimiters: an empty text gives one empty
    // part, a trailing delimiter a last empty part. Once out holds max - 1 elements after an
    // append, the rest of the text becomes the last part. max <= 1 means no limit.
    static void SplitWithDelim(const std::string& text, char delim, std::vector<std::string>& out, int max = 0);
    // Appends the lines (line feeds dropped, carriage returns kept); no empty line after a
    // final line feed.
    static void SplitEachLine(const std::string& text, std::vector<std::string>& out);
    static std::string Join(const std::vector<std::string>& parts, const char* separator);
    static std::map<std::string, std::string> StringToMap(const std::string& text, char pairSep, char kvSep);
    static std::string MapToString(const std::map<std::string, std::string>& map, char pairSep, char kvSep);
    static std::string Rot13(const std::string& text);
    // Drops "<tag>" and "</tag>" (keepContent) or the stretches from "<tag>" to "</tag>".
    static std::string RemoveTags(std::string text, const std::string& tag, bool keepContent);
    static void ConvertToHMS(int seconds, int& h, int& m, int& s);
    // Opens the application's store page.
    static void RateGame();
    // The support mail link and a game's share page (the running game's for an empty id), from
    // the game's and the platform's short names, MailDomain and ShareBaseURL.
    static std::string MailURL();
    static std::string ShareURL(const std::string& id);
    static void OpenURL(const std::string& url);

    // Packed data files. Decoding a KZZ stream stops with false past maxInflated bytes, so
    // outside data cannot exhaust memory.
    static constexpr size_t MAX_INFLATED_SIZE = 64u << 20;
    static constexpr size_t MAX_FILE_SIZE = 64u << 20;

    static bool DecodeKZ(std::vector<uint8_t>& data, kzFileFormat format, size_t maxInflated = MAX_INFLATED_SIZE);
    // The scramble of formats 1 and 2; its own inverse.
    static void ScrambleKZ(uint8_t* data, size_t size);
    // A file of more than maxFileSize bytes (before decoding) is not read.
    static bool LoadFile(const std::string& path, std::string& out, kzFileFormat format,
                         size_t maxFileSize = MAX_FILE_SIZE);
    static bool LoadFile(const std::string& path, std::vector<uint8_t>& out, kzFileFormat format,
                         size_t maxFileSize = MAX_FILE_SIZE);
    static bool SaveFile(const std::string& path, const std::vector<uint8_t>& bytes, kzFileFormat format);
    static bool SaveFile(const std::string& path, const std::string& text, kzFileFormat format);

private:
    static bool _ReadDecoded(const std::string& path, kzFileFormat format, size_t maxFileSize, std::vector<uint8_t>& out);
};
