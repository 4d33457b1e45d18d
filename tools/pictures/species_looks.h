// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGui/qrgb.h>

#include <array>
#include <cstdint>
#include <string_view>

// How each species is drawn: one row per picture file. Lengths are in free
// model units (only their proportions matter: the figure is fitted to the
// frame afterwards), angles in degrees with "up" positive.

namespace brontolex::pictures {

enum class Plan { biped, quadruped };

enum class Head {
    theropod,
    croc,
    raptor,
    beaked,
    ostrich,
    bird,
    slender,
    sauropod,
    diplodocid,
    boxy,
    prosauropod,
    ornithopod,
    duck,
    dome,
    ceratopsian,
    parrot,
    stego,
    ankylo,
    segno,
};

enum class Scene { lush, desert, dry, swamp, lagoon };

enum class Marks { none, stripes, spots, saddle };

// Something small sharing the picture with the animal: what it hunts, or the
// egg a hatchling has just left.
enum class Companion { none, dragonfly, lizard, egg };

namespace feature {
inline constexpr std::uint64_t brow_bumps = std::uint64_t(1) << 0;
inline constexpr std::uint64_t nose_horn = std::uint64_t(1) << 1;
inline constexpr std::uint64_t sail = std::uint64_t(1) << 2;
inline constexpr std::uint64_t feathers = std::uint64_t(1) << 3;
inline constexpr std::uint64_t sickle_claw = std::uint64_t(1) << 4;
inline constexpr std::uint64_t crest = std::uint64_t(1) << 5;
inline constexpr std::uint64_t three_horns = std::uint64_t(1) << 6;
inline constexpr std::uint64_t big_frill = std::uint64_t(1) << 7;
inline constexpr std::uint64_t small_frill = std::uint64_t(1) << 8;
inline constexpr std::uint64_t cheek_horns = std::uint64_t(1) << 9;
inline constexpr std::uint64_t tail_bristles = std::uint64_t(1) << 10;
inline constexpr std::uint64_t plates = std::uint64_t(1) << 11;
inline constexpr std::uint64_t tail_spikes = std::uint64_t(1) << 12;
inline constexpr std::uint64_t armour = std::uint64_t(1) << 13;
inline constexpr std::uint64_t club = std::uint64_t(1) << 14;
inline constexpr std::uint64_t shoulder_spikes = std::uint64_t(1) << 15;
inline constexpr std::uint64_t tube_crest = std::uint64_t(1) << 16;
inline constexpr std::uint64_t thumb_spike = std::uint64_t(1) << 17;
inline constexpr std::uint64_t wings = std::uint64_t(1) << 18;
inline constexpr std::uint64_t big_claws = std::uint64_t(1) << 19;
inline constexpr std::uint64_t two_fingers = std::uint64_t(1) << 20;
inline constexpr std::uint64_t tusk = std::uint64_t(1) << 21;
inline constexpr std::uint64_t big_eye = std::uint64_t(1) << 22;
inline constexpr std::uint64_t osteoderms = std::uint64_t(1) << 23;
inline constexpr std::uint64_t nasal_arch = std::uint64_t(1) << 24;
inline constexpr std::uint64_t fuzz = std::uint64_t(1) << 25; // a downy coat without quill feathers
inline constexpr std::uint64_t pot_belly = std::uint64_t(1) << 26;
inline constexpr std::uint64_t thumb_claw = std::uint64_t(1) << 27;   // a big hooked thumb claw
inline constexpr std::uint64_t hoof_hands = std::uint64_t(1) << 28;   // blunt fingers with little hooves
inline constexpr std::uint64_t snout_ridges = std::uint64_t(1) << 29; // low paired ridges from the eyes along the snout
inline constexpr std::uint64_t snout_crest = std::uint64_t(1) << 30;  // a tall rounded crest rising over the snout
inline constexpr std::uint64_t five_fingers = std::uint64_t(1) << 31; // small, blunt five-fingered hands
inline constexpr std::uint64_t flank_spikes = std::uint64_t(1) << 32; // short flat spikes along the flank's edge
inline constexpr std::uint64_t whip_tail = std::uint64_t(1) << 33;    // a tail that thins to a whip
inline constexpr std::uint64_t back_scutes = std::uint64_t(1) << 34;  // a row of small bony scutes down the back
inline constexpr std::uint64_t cheek_teeth = std::uint64_t(1) << 35;  // a row of small teeth behind a beak
inline constexpr std::uint64_t folded_wings = std::uint64_t(1)
                                              << 36; // feathered arms folded against the flank like a bird's
inline constexpr std::uint64_t back_bristles = std::uint64_t(1) << 37; // a row of bristles from the neck to the tail
inline constexpr std::uint64_t thumb_spur = std::uint64_t(1) << 38;    // a small bony spur on the thumb
inline constexpr std::uint64_t spoon_teeth = std::uint64_t(1)
                                             << 39; // broad spoon-shaped teeth along the front of the jaw
inline constexpr std::uint64_t deep_beak = std::uint64_t(1) << 40; // a deep, toothless beak hooked down at its tip
// A coat of long, soft feathers lying back over the neck, back and belly,
// their tips sticking out past the outline.
inline constexpr std::uint64_t feather_coat = std::uint64_t(1) << 41;
// A raptor's small half-folded wing: a fan of long vaned feathers hanging from
// the back edge of the forearm and hand, and a fan of them at the tail's end.
inline constexpr std::uint64_t arm_fans = std::uint64_t(1) << 42;
// A row of narrow pointed spines down the middle of the back and the tail.
inline constexpr std::uint64_t back_spines = std::uint64_t(1) << 43;
// Coarse leaf-shaped teeth all along the jaw.
inline constexpr std::uint64_t leaf_teeth = std::uint64_t(1) << 44;
// An ostrich dinosaur's hand: three long, straight fingers of nearly one
// length, held close together like the tines of a rake.
inline constexpr std::uint64_t long_fingers = std::uint64_t(1) << 45;
} // namespace feature

// Finer touches that tell close relatives apart; the defaults draw the
// family's ordinary animal.
struct Detail
{
    float snout = 1;     // skull length from the eye forward, against the family's
    float skull = 1;     // skull depth, against the family's
    float sickle = 1;    // the raised claw of a raptor's second toe
    float blunt = 0;     // 0 a meat-eater's pointed snout, 1 a deep, squared-off one
    float dish = 0;      // 0 a straight top to the snout, 1 a dished one that turns up at the tip
    float neck_bend = 8; // degrees the neck's root leans back and its end forward of neck_angle
    float cranium = 0;   // 0 a flat skull roof, 1 a high, rounded braincase behind the eye
    float reach = 0;     // 0 arms hanging from the shoulder, 1 held out forward, ready to grab
    float arm_fold = 0;  // 0 an arm hanging from the shoulder, 1 a forearm held up in front of the chest
    float hand = 1;      // finger length against the family's
    float shin = 1;      // shin length against the family's: a longer one puts the knee higher and further forward
    float thigh = 1;     // a hind leg's thickness at the thigh and knee against the family's, the arms' kept
    // Share of the neck's length from the shoulder by which it has narrowed
    // to its own width; 0 lets the body taper into it all the way.
    float neck_root = 0;
    // Extra depth hung under the neck, against its width, carried almost to
    // the head: Apatosaurus' deep slab of a neck.
    float neck_keel = 0;
    // Tail depth against the family's: a thick one keeps its depth far down
    // its length and ends in a blunt tip, a heavy tail with no lash to it.
    float tail_girth = 1;
    // Hand claw length against the family's; the longest hang down and
    // forward like scythes instead of hooking back under the fingers.
    float claw = 1;
    // The thumb claw of a grasping hand against the other fingers' claws:
    // a big one is a hunter's hook, thicker and more curved as it grows.
    float thumb = 1;
    // Beak length and depth against the family's: a bigger one is also
    // drawn in a stronger horn colour, to read at a glance; a smaller one on
    // a beaked head is a small bird's short, pointed beak.
    float beak = 1;
    // Tooth size against the family's: big blade teeth read at a glance as
    // a meat-eater's that bites big prey.
    float teeth = 1;
    // A downy coat's length against the family's: a short one is a fine
    // fringe of down, a long one a shaggy coat.
    float down = 1;
    // A two-legged animal that goes on all fours: its hands are planted on
    // the ground, and a big thumb claw is held up clear of it.
    bool walks_on_hands = false;
    // One that walks on its hands lifts the near one in its stride, held up
    // and forward off the ground, so its thumb shows on the hand.
    bool lifts_hand = false;
    // A hunter caught in a running leap: degrees its near leg swings forward
    // and up at the hip, its foot off the ground, while the far leg pushes
    // off behind; 0 stands on both feet.
    float leap = 0;
    // A runner's stride: the share of the hip's height by which the near
    // foot reaches further forward and the far one further back.
    float stride = 0;
    // Degrees by which a runner's trailing shin swings back and up from the
    // knee, the foot off the ground.
    float kick = 0;
    // A five-fingered hand held open, its fingers spread in a fan, each
    // tipped with a pale nail: a small hand for gathering leaves, where a
    // closed bunch of fingers reads as a fist at thumbnail size.
    bool open_hand = false;
};

struct SpeciesLook
{
    std::string_view picture;
    Plan plan;
    Head head;
    Scene scene;
    QRgb skin;
    QRgb accent; // stripes, spots, plates, sail, crest, feather tips
    Marks marks;
    float hind_leg;  // hip joint to ground
    float front_leg; // quadruped: shoulder to ground; biped: arm length
    float body_len;  // hip to shoulder
    float body_depth;
    float tilt; // biped only: how far the chest is raised
    float neck_len;
    float neck_angle;
    float neck_width;
    float head_size;
    float head_angle; // positive lowers the snout
    float tail_len;
    float tail_lift;
    float limb_bulk; // 1 is an ordinary thickness
    std::uint64_t features;
    bool faces_left;
    // Height in the frame against an ordinary fit: small animals stand small
    // among big plants; above 1 a giant may run its tail off the edge.
    float frame = 1.0f;
    Companion companion = Companion::none;
    Detail detail = {};
};

using namespace feature;

// The pictures alternate their facing so that neighbouring pages of the
// catalogue do not all look the same way.
// One row a species, its numbers in the order of SpeciesLook; kept as rows.
// clang-format off
inline constexpr std::array<SpeciesLook, 44> species_looks{{
    // Big theropods: big heads, small arms.
    {"allo.bmp", Plan::biped, Head::theropod, Scene::lush, 0xffdc8a3c, 0xff8a4a22, Marks::stripes,
     44, 16, 36, 25, 4, 20, 44, 11, 29, 8, 84, 4, 1.05f, snout_ridges, false, 1.0f, Companion::none, {.snout = 1.12f, .skull = 0.88f}},
    {"tyranno.bmp", Plan::biped, Head::theropod, Scene::lush, 0xff5fa64a, 0xff2f6a2c, Marks::stripes,
     48, 12, 36, 33, 14, 12, 44, 16, 46, 6, 66, 10, 1.4f, two_fingers, true, 1.0f, Companion::none, {.snout = 0.95f, .skull = 1.3f}},
    {"cerato.bmp", Plan::biped, Head::theropod, Scene::lush, 0xff9a72c8, 0xfff0c040, Marks::stripes,
     38, 13, 36, 24, 2, 16, 34, 10, 29, 8, 90, 0, 1.0f, nose_horn | brow_bumps | back_scutes, false},
    {"mega.bmp", Plan::biped, Head::theropod, Scene::lush, 0xffc0563d, 0xff6a2a20, Marks::spots,
     46, 30, 46, 27, 4, 20, 26, 13, 25, 6, 90, 2, 1.3f, big_claws, true, 1.0f, Companion::none, {.snout = 1.3f, .skull = 0.78f, .blunt = 0.3f, .reach = 1.0f, .arm_fold = 0.3f, .hand = 1.1f, .claw = 0.55f, .thumb = 2.1f, .teeth = 1.8f}},
    {"spino.bmp", Plan::biped, Head::croc, Scene::swamp, 0xff3f9f9a, 0xffe8643a, Marks::spots,
     36, 17, 40, 26, 12, 20, 40, 10, 36, 10, 80, 4, 1.0f, sail, false},
    // Small theropods.
    {"coelphy.bmp", Plan::biped, Head::slender, Scene::dry, 0xffe6c44c, 0xffd8502c, Marks::stripes,
     48, 15, 26, 13, 12, 60, 60, 4.5f, 33, 14, 100, 6, 0.6f, 0, true, 0.86f, Companion::none, {.neck_bend = 22}},
    {"comp.bmp", Plan::biped, Head::raptor, Scene::lagoon, 0xff9ccf5a, 0xff4d7a2c, Marks::stripes,
     33, 7, 20, 14, 16, 26, 46, 6, 18, 4, 108, 6, 0.75f, two_fingers, false, 0.86f, Companion::lizard, {.snout = 1.05f, .skull = 0.7f, .neck_bend = 14, .reach = 1.0f, .hand = 2.6f, .claw = 1.7f}},
    {"coel1.bmp", Plan::biped, Head::raptor, Scene::lush, 0xffe58a6a, 0xff8a3a2a, Marks::saddle,
     58, 25, 26, 15, 10, 26, 44, 7, 21, 8, 170, 4, 0.6f, fuzz | whip_tail | feather_coat, true, 0.95f, Companion::none, {.snout = 1.3f, .skull = 0.8f, .reach = 0.3f, .hand = 2.0f}},
    {"segi.bmp", Plan::biped, Head::raptor, Scene::desert, 0xff6d8ed6, 0xffe0502c, Marks::spots,
     44, 16, 22, 15, 30, 22, 66, 6.5f, 16, -22, 72, 8, 0.7f, 0, false, 0.72f, Companion::dragonfly, {.snout = 0.9f, .skull = 0.85f, .neck_bend = 10, .reach = 1.0f}},
    // Feathered raptors, all with the sickle claw.
    {"deino.bmp", Plan::biped, Head::raptor, Scene::lush, 0xff4c7ad0, 0xffdce8f4, Marks::none,
     48, 38, 32, 24, 6, 30, 50, 10, 30, 10, 124, 0, 1.0f, feathers | fuzz | sickle_claw | arm_fans | big_claws, true, 1.0f, Companion::none, {.snout = 1.35f, .skull = 1.6f, .sickle = 3.0f, .blunt = 0.15f, .neck_bend = 22, .reach = 1.6f, .hand = 1.2f, .teeth = 1.6f, .leap = 60}},
    {"dromeo.bmp", Plan::biped, Head::raptor, Scene::lush, 0xffc25a3a, 0xfff3d16a, Marks::none,
     38, 26, 25, 22, 32, 18, 58, 16, 30, 4, 80, 2, 1.35f, feathers | fuzz | sickle_claw | arm_fans, true, 0.92f, Companion::none, {.snout = 0.55f, .skull = 1.6f, .sickle = 1.9f, .blunt = 1.0f, .neck_bend = 16, .reach = 0.6f, .hand = 1.2f, .teeth = 1.6f}},
    {"drypto.bmp", Plan::biped, Head::raptor, Scene::desert, 0xffd8a64a, 0xff6a3e1e, Marks::stripes,
     36, 23, 24, 17, 18, 20, 50, 7, 27, 8, 64, 9, 0.8f, feathers | fuzz | sickle_claw | arm_fans, true, 0.78f, Companion::none, {.snout = 1.25f, .skull = 0.78f, .sickle = 2.4f, .dish = 1.0f, .reach = 0.9f, .hand = 1.4f}},
    {"troodon.bmp", Plan::biped, Head::raptor, Scene::lush, 0xff9167c4, 0xfff6d66a, Marks::spots,
     56, 15, 22, 16, 30, 28, 72, 6, 32, 6, 66, 14, 0.6f, feathers | fuzz | sickle_claw | big_eye, false, 1.0f, Companion::none, {.snout = 0.5f, .skull = 1.35f, .sickle = 1.6f, .cranium = 1.0f, .teeth = 0.7f}},
    {"sauron.bmp", Plan::biped, Head::raptor, Scene::desert, 0xff5aaad0, 0xff1f5f8a, Marks::saddle,
     46, 14, 36, 14, -4, 34, 52, 6, 30, 12, 96, 4, 0.62f, feathers | fuzz | sickle_claw | big_eye, true, 1.0f, Companion::none, {.snout = 1.28f, .skull = 0.8f, .sickle = 1.85f, .neck_bend = 24}},
    // Bird-like theropods.
    {"archae.bmp", Plan::biped, Head::bird, Scene::lagoon, 0xff3a72b8, 0xff20304a, Marks::none,
     34, 18, 20, 17, 16, 16, 62, 6, 15, 8, 40, 6, 0.7f, feathers | wings, false},
    {"avim.bmp", Plan::biped, Head::beaked, Scene::desert, 0xffee8a3a, 0xfffae08a, Marks::none,
     38, 16, 20, 21, 22, 24, 74, 5.5f, 15, 4, 44, 16, 0.6f, feathers | folded_wings, true, 0.8f, Companion::none, {.snout = 0.8f, .skull = 1.2f, .neck_bend = 20, .cranium = 1.0f, .shin = 1.6f, .beak = 0.7f}},
    {"caenag.bmp", Plan::biped, Head::beaked, Scene::lush, 0xffdc5c92, 0xff9a2a48, Marks::none,
     74, 35, 24, 25, 22, 48, 84, 8, 30, 12, 36, -4, 0.66f, feathers | deep_beak | big_claws | pot_belly, false, 1.0f, Companion::none, {.snout = 1.0f, .skull = 1.2f, .neck_bend = 16, .reach = 0.3f, .hand = 1.3f, .neck_root = 0.2f, .claw = 0.5f}},
    {"ovirap.bmp", Plan::biped, Head::beaked, Scene::desert, 0xff2f98a8, 0xfff07a30, Marks::none,
     32, 18, 26, 24, 12, 14, 56, 10, 28, 6, 50, 10, 0.95f, feathers | snout_crest, true, 1.0f, Companion::none, {.snout = 0.74f, .skull = 1.25f}},
    {"ornith.bmp", Plan::biped, Head::ostrich, Scene::lush, 0xffb5876a, 0xfff5ede0, Marks::none,
     66, 30, 26, 18, 4, 50, 46, 6, 12, 10, 84, 2, 0.7f, feathers | long_fingers, false, 1.0f, Companion::none, {.neck_bend = 12, .reach = 0.5f, .hand = 1.5f, .stride = 0.24f, .kick = 60}},
    {"garudi.bmp", Plan::biped, Head::ostrich, Scene::desert, 0xff9aa070, 0xff5a6040, Marks::none,
     55, 30, 32, 25, 2, 42, 36, 7.5f, 22, 4, 72, 4, 1.05f, feathers | crest, true, 1.0f, Companion::none, {.snout = 0.8f, .skull = 1.1f, .blunt = 1.0f, .neck_bend = 20, .reach = 0.4f, .neck_root = 0.3f, .claw = 0.7f}},
    {"segno.bmp", Plan::biped, Head::segno, Scene::desert, 0xff93b04a, 0xff4f6e26, Marks::none,
     38, 26, 30, 27, 58, 36, 62, 9, 17, 28, 44, 16, 1.0f, fuzz | big_claws | pot_belly, false, 1.0f, Companion::none, {.claw = 2.0f}},
    // Prosauropods.
    {"plate.bmp", Plan::biped, Head::prosauropod, Scene::dry, 0xffdca23e, 0xff8a4a22, Marks::stripes,
     50, 24, 32, 34, 32, 34, 44, 13, 16, 10, 80, 12, 1.25f, thumb_claw, true, 1.0f, Companion::none, {.skull = 1.3f, .blunt = 1.0f, .thigh = 1.15f, .claw = 1.3f}},
    {"anch.bmp", Plan::biped, Head::prosauropod, Scene::dry, 0xff6fae5a, 0xff3a6a30, Marks::spots,
     38, 25, 28, 18, -14, 44, 44, 6, 13, 8, 74, -8, 0.85f, thumb_claw | five_fingers | leaf_teeth, false, 0.8f, Companion::none, {.claw = 1.8f, .walks_on_hands = true, .lifts_hand = true}},
    {"muss.bmp", Plan::quadruped, Head::prosauropod, Scene::dry, 0xffc9a25e, 0xff7a5230, Marks::saddle,
     15, 13, 18, 20, 0, 11, 62, 11, 31, 12, 16, 6, 1.15f, big_eye, true, 0.56f, Companion::egg, {.snout = 0.5f, .skull = 1.15f, .cranium = 0.55f}},
    // Small ornithopods.
    {"hypsil.bmp", Plan::biped, Head::ornithopod, Scene::lush, 0xff5fb06b, 0xfff5f0c0, Marks::stripes,
     46, 14, 32, 20, 8, 14, 46, 10, 22, 8, 110, 10, 1.05f, big_eye | five_fingers | cheek_teeth, false, 1.0f, Companion::none, {.snout = 0.8f, .skull = 1.25f, .hand = 0.8f, .beak = 1.3f, .open_hand = true}},
    {"fabro.bmp", Plan::biped, Head::ornithopod, Scene::dry, 0xffa88a3c, 0xff3e2814, Marks::stripes,
     42, 7, 20, 11, 12, 14, 52, 4.5f, 11, 10, 80, 6, 0.5f, five_fingers, true, 0.85f, Companion::none, {.snout = 0.8f, .skull = 1.0f, .shin = 1.45f, .beak = 1.7f, .stride = 0.22f}},
    {"lanasaur.bmp", Plan::biped, Head::ornithopod, Scene::dry, 0xffe08a54, 0xff7a3a86, Marks::saddle,
     46, 15, 22, 16, 14, 18, 36, 7, 18, 12, 62, 6, 0.7f, tusk | five_fingers | back_bristles | pot_belly, false, 0.72f, Companion::none, {.snout = 0.9f, .skull = 1.05f, .hand = 1.25f, .beak = 1.5f, .open_hand = true}},
    {"campto.bmp", Plan::biped, Head::ornithopod, Scene::lush, 0xff7c9fd0, 0xff3c5a8a, Marks::saddle,
     56, 31, 38, 31, -16, 20, 30, 12, 25, 12, 70, -6, 1.15f, hoof_hands | thumb_spur, true, 1.0f, Companion::none, {.snout = 1.45f, .skull = 0.8f, .thigh = 1.15f, .beak = 1.1f, .walks_on_hands = true}},
    // Iguanodon and the hadrosaurs.
    {"iguano.bmp", Plan::biped, Head::ornithopod, Scene::lush, 0xff82b04e, 0xff3f6a2a, Marks::stripes,
     42, 26, 36, 30, 22, 14, 40, 12, 26, 16, 64, 2, 1.2f, thumb_spike | hoof_hands, false, 1.05f},
    {"hadro.bmp", Plan::biped, Head::duck, Scene::lush, 0xffd4904e, 0xff7a4a2a, Marks::stripes,
     48, 18, 36, 32, 8, 18, 40, 11, 27, 14, 70, 2, 1.2f, nasal_arch | hoof_hands, true, 1.0f, Companion::none, {.beak = 1.35f}},
    {"para.bmp", Plan::biped, Head::duck, Scene::lush, 0xff4fa88f, 0xffe85a3a, Marks::stripes,
     42, 22, 36, 30, 14, 18, 50, 11, 28, 16, 64, 4, 1.15f, tube_crest | hoof_hands, false},
    // Bone heads and the parrot-beaked ceratopsian.
    {"pach.bmp", Plan::biped, Head::dome, Scene::lush, 0xffb47c54, 0xfff2e2b6, Marks::spots,
     36, 14, 30, 24, 10, 18, 50, 10, 18, 12, 56, 4, 0.9f, five_fingers | pot_belly, true},
    {"psittac.bmp", Plan::biped, Head::parrot, Scene::desert, 0xffdcb258, 0xff7a5228, Marks::saddle,
     30, 16, 26, 22, 14, 10, 40, 10, 22, 10, 50, 10, 0.95f, cheek_horns | tail_bristles, false},
    // Sauropods: long necks and tails. Four that children saw as one animal
    // lying low each keep a silhouette of their own: Diplodocus the longest
    // and slimmest, neck and whip stretched level, spines down its back;
    // Apatosaurus massive, its very deep neck arched up from a heavy body;
    // Camarasaurus raising a long neck under a short box of a head;
    // Cetiosaurus bulky on a level, medium neck, with a plain, thick tail.
    {"brach.bmp", Plan::quadruped, Head::sauropod, Scene::lush, 0xff6fa2d8, 0xff3c6aa0, Marks::spots,
     56, 88, 72, 50, 0, 128, 66, 23, 25, -6, 112, 8, 1.1f, nasal_arch, false, 1.15f, Companion::none, {.neck_root = 0.2f}},
    {"diplo.bmp", Plan::quadruped, Head::diplodocid, Scene::lush, 0xffa8c45a, 0xff5a7a2a, Marks::stripes,
     68, 52, 72, 42, 0, 140, 16, 8, 17, 8, 215, 8, 1.2f, whip_tail | back_spines, true, 1.35f, Companion::none, {.snout = 1.1f, .skull = 0.85f, .neck_root = 0.25f}},
    {"apato.bmp", Plan::quadruped, Head::diplodocid, Scene::lush, 0xff9078c8, 0xff4e3e86, Marks::saddle,
     61, 51, 56, 54, 0, 104, 30, 31, 22, 8, 140, 12, 1.55f, 0, false, 1.0f, Companion::none, {.skull = 1.15f, .neck_bend = 12, .neck_root = 0.25f, .neck_keel = 0.42f}},
    {"camara.bmp", Plan::quadruped, Head::boxy, Scene::lush, 0xffd6a45a, 0xff8a5a2a, Marks::spots,
     44, 48, 44, 44, 0, 70, 52, 15, 21, 0, 50, 8, 1.15f, 0, true, 1.0f, Companion::none, {.neck_bend = 2, .neck_root = 0.35f}},
    {"cetio.bmp", Plan::quadruped, Head::sauropod, Scene::swamp, 0xff9bbba0, 0xff4e7a5a, Marks::stripes,
     48, 48, 66, 52, 0, 80, 10, 21, 18, 6, 84, 2, 1.35f, spoon_teeth, false, 1.0f, Companion::none, {.snout = 1.1f, .skull = 0.9f, .neck_bend = 4, .neck_root = 0.25f, .tail_girth = 1.8f}},
    {"titano.bmp", Plan::quadruped, Head::sauropod, Scene::dry, 0xffd08a6a, 0xff8a4a3a, Marks::none,
     46, 48, 50, 38, 0, 66, 30, 13, 15, 6, 90, 6, 1.05f, osteoderms, true, 1.15f},
    // Armoured and plated.
    // Short front legs under high hips: the back arches highest over the
    // hips and falls to a head carried low.
    {"stego.bmp", Plan::quadruped, Head::stego, Scene::lush, 0xff8cc05a, 0xffe8743a, Marks::spots,
     52, 23, 46, 32, 0, 18, -6, 11, 15, 24, 62, 2, 1.1f, plates | tail_spikes, false},
    {"ankly.bmp", Plan::quadruped, Head::ankylo, Scene::lush, 0xffb08c5a, 0xff6a4a2a, Marks::none,
     24, 22, 54, 30, 0, 20, -8, 15, 25, 12, 50, 4, 1.25f, armour | club | flank_spikes, true, 1.0f, Companion::none, {.snout = 0.8f}},
    {"nodo.bmp", Plan::quadruped, Head::ankylo, Scene::lush, 0xff7f9a5a, 0xffd8c48a, Marks::none,
     30, 24, 48, 32, 0, 12, 4, 14, 16, 18, 56, 8, 1.15f, armour, false},
    // Horns and frills.
    {"tricer.bmp", Plan::quadruped, Head::ceratopsian, Scene::lush, 0xff8fb06a, 0xffe2703e, Marks::none,
     36, 30, 48, 34, 0, 16, 8, 18, 48, 8, 42, 4, 1.3f, three_horns | big_frill, true},
    {"proto.bmp", Plan::quadruped, Head::ceratopsian, Scene::desert, 0xffdcb070, 0xffa0603a, Marks::stripes,
     30, 20, 28, 26, 0, 17, 24, 14, 34, 8, 40, 7, 1.35f, small_frill, false},
}};
// clang-format on

// The row for a picture file, or nullptr for a name no row draws.
const SpeciesLook *find_look(std::string_view picture);

} // namespace brontolex::pictures
