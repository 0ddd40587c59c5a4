#pragma once
// File and folder names with letters of their own, for the tests that
// check that a path is shown with them wherever it appears, on both faces
// and under both of Windows' code pages for non-Unicode programs: Russian,
// which 1251 holds; Latin with an accent, which only 1252 holds; Japanese,
// which neither holds. UTF-8.
namespace platform::testing {

inline constexpr const char* kNamesWithOwnLetters[] = {
    "Музыка Ёлки",
    "Café del Mar",
    "久石譲 - Summer",
};

}  // namespace platform::testing
