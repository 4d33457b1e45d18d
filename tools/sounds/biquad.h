// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace brontolex::sound {

// A two-pole, two-zero filter. The coefficients can be set again between
// samples without losing the state, so a formant or a wind band can glide.
class Biquad
{
public:
    static Biquad lowpass(double frequency, double q = 0.7071);
    static Biquad highpass(double frequency, double q = 0.7071);
    static Biquad bandpass(double frequency, double q);
    static Biquad resonator(double frequency, double bandwidth);

    void set_lowpass(double frequency, double q = 0.7071);
    void set_highpass(double frequency, double q = 0.7071);
    // Peak gain 1 at the centre.
    void set_bandpass(double frequency, double q);
    // A formant: a pole pair only, gain 1 at 0 Hz so cascades keep their level,
    // as in a cascade formant synthesiser.
    void set_resonator(double frequency, double bandwidth);

    float process(float x);

private:
    void set_normalised(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

} // namespace brontolex::sound
