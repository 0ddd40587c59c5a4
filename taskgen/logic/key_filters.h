#pragma once
// The key filters of the number fields: which typed characters pass.

namespace taskgen {

// Backspace (code 8) and the digits "0" to "9".
bool PassesDigitsFilter(char key);

// The same, and "-" at any place and any number of times.
bool PassesDigitsAndMinusFilter(char key);

}  // namespace taskgen
