#include "taskgen/logic/key_filters.h"

namespace taskgen {

bool PassesDigitsFilter(char key) { return key == '\b' || (key >= '0' && key <= '9'); }

bool PassesDigitsAndMinusFilter(char key) { return key == '-' || PassesDigitsFilter(key); }

}  // namespace taskgen
