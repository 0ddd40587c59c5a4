#include "taskgen/logic/key_filters.h"

namespace taskgen {
namespace {

constexpr char kCtrlA = '\x01';

}  // namespace

bool PassesDigitsFilter(char key) { return key == '\b' || key == kCtrlA || (key >= '0' && key <= '9'); }

bool PassesDigitsAndMinusFilter(char key) { return key == '-' || PassesDigitsFilter(key); }

}  // namespace taskgen
