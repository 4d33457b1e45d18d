// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels.h"

#include "loudness.h"

#include <algorithm>
#include <cmath>

namespace brontolex::sound {

namespace {

double below_front(Layer layer)
{
    return layer == Layer::background ? background_below : 0.0;
}

double db_to_gain(double db)
{
    return std::pow(10.0, db / 20);
}

} // namespace

// Lowers the shared front level until every take, at its target, still peaks under peak_ceiling;
// fails at the first unmeasurable take via error.
std::optional<Levels> choose_levels(const std::vector<Take> &takes, QString *error)
{
    std::vector<double> loudness;
    loudness.reserve(takes.size());
    Levels levels{front_loudness, {}};
    for (const Take &take : takes) {
        const auto measured = integrated_loudness(take.sound, sample_rate);
        if (!measured) {
            *error = QStringLiteral("%1 is too short or too quiet to measure its loudness").arg(take.name);
            return std::nullopt;
        }
        loudness.push_back(*measured);
        // The loudest front level at which this take still peaks under the ceiling.
        const double headroom = 20 * std::log10(peak_ceiling / peak_of(take.sound));
        // E.g. a take measured at -20 with 3 dB of headroom caps a foreground front at -17.
        levels.front = std::min(levels.front, *measured + headroom + below_front(take.layer));
    }
    for (std::size_t k = 0; k < takes.size(); ++k)
        levels.gains.push_back(db_to_gain(levels.front - below_front(takes[k].layer) - loudness[k]));
    return levels;
}

} // namespace brontolex::sound
