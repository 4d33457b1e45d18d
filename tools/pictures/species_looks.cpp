// SPDX-License-Identifier: GPL-3.0-or-later
#include "species_looks.h"

#include <algorithm>

namespace brontolex::pictures {

// Finds by linear search the first species_looks row whose picture equals the name, else nullptr.
const SpeciesLook *find_look(std::string_view picture)
{
    const auto found = std::ranges::find(species_looks, picture, &SpeciesLook::picture);
    return found == species_looks.end() ? nullptr : &*found;
}

} // namespace brontolex::pictures
