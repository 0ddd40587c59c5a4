#include "tunepack/gauge/cm_KroGauges.h"

namespace kro {

TKroGauge::TKroGauge() {
  SetBounds(0, 0, 150, 20);
  SetFramed(Frame3D());
}

}  // namespace kro
