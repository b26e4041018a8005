/*
 * Holds a colour setting as a mode plus the values for every mode, where each constructor fills
 * only the fields its mode names and leaves the others at their defaults.
 */
#pragma once
#include <cstdint>

#include "platform/render/Color.h"
#include "platform/render/Gradient.h"

namespace Particles {

enum class ParticleSystemGradientMode : int32_t { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };

// A colour setting of a particle system: one colour, a gradient, or a random pick between two.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Render::Color color = Render::Color::White();
    Render::Color colorMin = Render::Color::White();
    Render::Color colorMax = Render::Color::White();
    Render::Gradient gradient;
    Render::Gradient gradientMin;
    Render::Gradient gradientMax;

    MinMaxGradient() = default;
    // Not explicit, so a plain colour can be assigned directly to a setting.
    MinMaxGradient(Render::Color c) : color(c) {}
    MinMaxGradient(Render::Color a, Render::Color b)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(a), colorMax(b) {}
    MinMaxGradient(Render::Gradient g) : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(g)) {}
    // Compares every field, including those the current mode does not name.
    bool operator==(const MinMaxGradient&) const = default;
};

}  // namespace Particles
