// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "species_looks.h"
#include "tools/drawing/drawing_kit.h"

// Legs and arms. A stride leans the leg forward (positive) or back while the
// foot stays on the ground line (y = 0); a kick then swings the shin back and
// up about the knee by that many degrees, the foot of a runner's trailing leg
// off the ground.

namespace brontolex::pictures {

// A lift (degrees) swings the leg forward off the ground in a running
// stride: the thigh turns forward and up at the hip, and the shin folds back
// under the raised knee, the foot held clear of the ground. A kick
// (degrees) swings a trailing shin back and up about the knee instead.
void add_walking_leg(Figure &figure, const SpeciesLook &look, QPointF hip, QColor skin, qreal stride, qreal lift = 0,
                     qreal kick = 0);
void add_pillar_leg(Figure &figure, const SpeciesLook &look, QPointF top, qreal length, QColor skin, qreal stride);
// Where an arm hung from the chest bends and where its hand begins: a wing
// held up over the back, an arm walked on, or one hanging, reaching out or
// folded as the species holds it.
struct ArmJoints
{
    QPointF elbow;
    QPointF wrist;
};
ArmJoints arm_joints(const SpeciesLook &look, QPointF chest, qreal swing);
void add_arm(Figure &figure, const SpeciesLook &look, QPointF chest, QColor skin, qreal swing);

} // namespace brontolex::pictures
