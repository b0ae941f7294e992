#pragma once

#include <string_view>

namespace engine {

// Language numbers as the game stores them; every value not listed is a language the game does
// not offer, and the device reports those as Other.
enum class Language : int {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Other = 10,
    Portuguese = 11,
    Norwegian = 13,
    Polish = 14,
    Turkish = 15,
    Danish = 20,
    Thai = 21,
};

// A POSIX locale name such as "fr_CA.UTF-8" or "nb_NO"; "C", "POSIX" and empty give English.
Language languageFromLocale(std::string_view locale);

// From the environment's locale (LC_ALL, then LC_MESSAGES, then LANG).
Language deviceLanguage();

}  // namespace engine
