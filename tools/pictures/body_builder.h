#pragma once

#include "drawing_kit.h"
#include "species_looks.h"

#include <random>

namespace brontolex::pictures {

// The whole animal in model units, feet on y = 0, facing +x, in painting order.
Figure build_figure(const SpeciesLook& look, std::mt19937& random);

} // namespace brontolex::pictures
