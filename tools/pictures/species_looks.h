#pragma once

#include <QtGui/qrgb.h>

#include <array>
#include <string_view>

// How each species is drawn: one row per picture file. Lengths are in free
// model units (only their proportions matter: the figure is fitted to the
// frame afterwards), angles in degrees with "up" positive.

namespace brontolex::pictures {

enum class Plan { biped, quadruped };

enum class Head {
    theropod, croc, raptor, beaked, ostrich, bird,
    slender, sauropod, boxy, prosauropod, ornithopod, duck, dome,
    ceratopsian, parrot, stego, ankylo,
};

enum class Scene { lush, desert, dry, swamp, lagoon };

enum class Marks { none, stripes, spots, saddle };

// Something small sharing the picture with the animal, to show what it hunts.
enum class Companion { none, dragonfly, lizard };

namespace feature {
inline constexpr unsigned brow_horns = 1u << 0;
inline constexpr unsigned nose_horn = 1u << 1;
inline constexpr unsigned sail = 1u << 2;
inline constexpr unsigned feathers = 1u << 3;
inline constexpr unsigned sickle_claw = 1u << 4;
inline constexpr unsigned crest = 1u << 5;
inline constexpr unsigned three_horns = 1u << 6;
inline constexpr unsigned big_frill = 1u << 7;
inline constexpr unsigned small_frill = 1u << 8;
inline constexpr unsigned cheek_horns = 1u << 9;
inline constexpr unsigned tail_bristles = 1u << 10;
inline constexpr unsigned plates = 1u << 11;
inline constexpr unsigned tail_spikes = 1u << 12;
inline constexpr unsigned armour = 1u << 13;
inline constexpr unsigned club = 1u << 14;
inline constexpr unsigned shoulder_spikes = 1u << 15;
inline constexpr unsigned tube_crest = 1u << 16;
inline constexpr unsigned thumb_spike = 1u << 17;
inline constexpr unsigned wings = 1u << 18;
inline constexpr unsigned big_claws = 1u << 19;
inline constexpr unsigned two_fingers = 1u << 20;
inline constexpr unsigned tusk = 1u << 21;
inline constexpr unsigned big_eye = 1u << 22;
inline constexpr unsigned osteoderms = 1u << 23;
inline constexpr unsigned nasal_arch = 1u << 24;
inline constexpr unsigned fuzz = 1u << 25;         // a downy coat without quill feathers
inline constexpr unsigned pot_belly = 1u << 26;
inline constexpr unsigned thumb_claw = 1u << 27;   // a big hooked thumb claw
inline constexpr unsigned hoof_hands = 1u << 28;   // blunt fingers with little hooves
} // namespace feature

struct SpeciesLook
{
    std::string_view picture;
    Plan plan;
    Head head;
    Scene scene;
    QRgb skin;
    QRgb accent;           // stripes, spots, plates, sail, crest, feather tips
    Marks marks;
    float hind_leg;        // hip joint to ground
    float front_leg;       // quadruped: shoulder to ground; biped: arm length
    float body_len;        // hip to shoulder
    float body_depth;
    float tilt;            // biped only: how far the chest is raised
    float neck_len;
    float neck_angle;
    float neck_width;
    float head_size;
    float head_angle;      // positive lowers the snout
    float tail_len;
    float tail_lift;
    float limb_bulk;       // 1 is an ordinary thickness
    unsigned features;
    bool faces_left;
    // Height in the frame against an ordinary fit: small animals stand small
    // among big plants; above 1 a giant may run its tail off the edge.
    float frame = 1.0f;
    Companion companion = Companion::none;
};

using namespace feature;

// The pictures alternate their facing so that neighbouring pages of the
// catalogue do not all look the same way.
inline constexpr std::array<SpeciesLook, 44> species_looks{{
    // Big theropods: big heads, small arms.
    {"allo.bmp", Plan::biped, Head::theropod, Scene::lush, 0xffdc8a3c, 0xff8a4a22, Marks::stripes,
     42, 15, 34, 26, 8, 16, 45, 11, 30, 6, 74, 6, 1.1f, brow_horns, false},
    {"tyranno.bmp", Plan::biped, Head::theropod, Scene::lush, 0xff5fa64a, 0xff2f6a2c, Marks::stripes,
     44, 7, 36, 31, 10, 13, 40, 14, 38, 4, 72, 8, 1.3f, two_fingers, true},
    {"cerato.bmp", Plan::biped, Head::theropod, Scene::lush, 0xff9a72c8, 0xfff0c040, Marks::stripes,
     40, 13, 34, 24, 6, 15, 42, 10, 29, 6, 80, 4, 1.0f, nose_horn | brow_horns, false},
    {"mega.bmp", Plan::biped, Head::theropod, Scene::lush, 0xffc0563d, 0xff6a2a20, Marks::spots,
     42, 14, 36, 27, 8, 16, 42, 12, 31, 6, 74, 6, 1.15f, 0, true},
    {"spino.bmp", Plan::biped, Head::croc, Scene::swamp, 0xff3f9f9a, 0xffe8643a, Marks::spots,
     36, 17, 40, 26, 12, 20, 40, 10, 36, 10, 80, 4, 1.0f, sail, false},
    // Small theropods.
    {"coelphy.bmp", Plan::biped, Head::slender, Scene::dry, 0xffe6c44c, 0xffd8502c, Marks::stripes,
     42, 15, 26, 14, 12, 40, 56, 5, 28, 12, 96, 6, 0.62f, 0, true, 0.82f},
    {"comp.bmp", Plan::biped, Head::raptor, Scene::lagoon, 0xff9ccf5a, 0xff4d7a2c, Marks::stripes,
     34, 11, 22, 17, 14, 18, 50, 7, 21, 18, 64, 14, 0.75f, 0, false, 0.5f, Companion::dragonfly},
    {"coel1.bmp", Plan::biped, Head::raptor, Scene::lush, 0xffe58a6a, 0xff8a3a2a, Marks::saddle,
     44, 17, 26, 15, 10, 24, 50, 6, 21, 10, 124, 2, 0.68f, 0, true, 0.78f},
    {"segi.bmp", Plan::biped, Head::theropod, Scene::desert, 0xff6d8ed6, 0xff32468a, Marks::stripes,
     36, 14, 24, 18, 14, 20, 50, 8, 21, 10, 66, 12, 0.8f, fuzz, false, 0.64f, Companion::lizard},
    // Feathered raptors, all with the sickle claw.
    {"deino.bmp", Plan::biped, Head::raptor, Scene::lush, 0xff4c7ad0, 0xff24366e, Marks::none,
     38, 22, 30, 22, 12, 20, 52, 9, 26, 6, 70, 6, 0.9f, feathers | sickle_claw, true},
    {"dromeo.bmp", Plan::biped, Head::raptor, Scene::lush, 0xffc25a3a, 0xfff3d16a, Marks::none,
     36, 20, 28, 22, 10, 18, 50, 9, 25, 8, 66, 8, 0.9f, feathers | sickle_claw, false},
    {"drypto.bmp", Plan::biped, Head::raptor, Scene::desert, 0xffd8a64a, 0xff6a3e1e, Marks::stripes,
     34, 20, 26, 19, 12, 18, 52, 8, 26, 8, 64, 6, 0.85f, feathers | sickle_claw, true},
    {"troodon.bmp", Plan::biped, Head::raptor, Scene::lush, 0xff9167c4, 0xfff6d66a, Marks::spots,
     40, 19, 24, 19, 14, 20, 56, 8, 22, 6, 66, 8, 0.8f, feathers | sickle_claw | big_eye, false},
    {"sauron.bmp", Plan::biped, Head::raptor, Scene::desert, 0xff5aaad0, 0xff1f5f8a, Marks::stripes,
     40, 18, 24, 18, 14, 20, 54, 8, 22, 8, 66, 6, 0.8f, feathers | sickle_claw | big_eye, true},
    // Bird-like theropods.
    {"archae.bmp", Plan::biped, Head::bird, Scene::lagoon, 0xff3a72b8, 0xff20304a, Marks::none,
     34, 16, 20, 17, 16, 16, 62, 6, 15, 8, 40, 6, 0.7f, feathers | wings, false},
    {"avim.bmp", Plan::biped, Head::beaked, Scene::desert, 0xffee8a3a, 0xfffae08a, Marks::none,
     44, 16, 22, 19, 16, 24, 62, 7, 18, 8, 52, 12, 0.75f, feathers, true},
    {"caenag.bmp", Plan::biped, Head::beaked, Scene::lush, 0xffdc5c92, 0xfff5c43a, Marks::none,
     44, 17, 24, 21, 16, 24, 60, 8, 22, 6, 52, 12, 0.8f, feathers | crest, false},
    {"ovirap.bmp", Plan::biped, Head::beaked, Scene::desert, 0xff2f98a8, 0xfff07a30, Marks::none,
     40, 18, 24, 22, 16, 20, 60, 8, 24, 6, 50, 12, 0.85f, feathers | crest, true},
    {"ornith.bmp", Plan::biped, Head::ostrich, Scene::lush, 0xffb5876a, 0xfff5ede0, Marks::none,
     56, 16, 24, 22, 16, 36, 70, 6, 16, 10, 58, 8, 0.75f, feathers, false},
    {"garudi.bmp", Plan::biped, Head::ostrich, Scene::desert, 0xff9d8fd8, 0xff4a3f86, Marks::none,
     42, 15, 24, 23, 14, 32, 66, 7, 17, 10, 56, 6, 1.0f, feathers | crest, true},
    {"segno.bmp", Plan::biped, Head::beaked, Scene::desert, 0xff93b04a, 0xff4f6e26, Marks::none,
     38, 26, 30, 27, 58, 36, 62, 9, 17, 28, 44, 16, 1.0f, fuzz | big_claws | pot_belly, false},
    // Prosauropods.
    {"plate.bmp", Plan::biped, Head::prosauropod, Scene::dry, 0xffdca23e, 0xff8a4a22, Marks::stripes,
     40, 22, 36, 26, 18, 34, 38, 9, 16, 8, 74, 6, 1.05f, thumb_claw, true},
    {"anch.bmp", Plan::biped, Head::prosauropod, Scene::lush, 0xff6fae5a, 0xff3a6a30, Marks::spots,
     34, 18, 32, 20, 10, 30, 34, 7, 14, 8, 72, 4, 0.85f, thumb_claw, false},
    {"muss.bmp", Plan::biped, Head::prosauropod, Scene::dry, 0xffe88fa0, 0xffa24a5a, Marks::spots,
     30, 18, 30, 24, 10, 22, 36, 9, 18, 8, 54, 6, 1.0f, 0, true},
    // Small ornithopods.
    {"hypsil.bmp", Plan::biped, Head::ornithopod, Scene::lush, 0xff5fb06b, 0xfff5f0c0, Marks::stripes,
     36, 13, 26, 20, 10, 14, 48, 8, 18, 10, 62, 10, 0.85f, 0, false},
    {"fabro.bmp", Plan::biped, Head::ornithopod, Scene::dry, 0xffc9b44c, 0xff7a5a24, Marks::spots,
     34, 11, 24, 18, 10, 13, 46, 7, 17, 8, 62, 6, 0.8f, 0, true},
    {"lanasaur.bmp", Plan::biped, Head::ornithopod, Scene::dry, 0xffe08a54, 0xff7a3a86, Marks::saddle,
     32, 13, 22, 18, 12, 12, 48, 7, 18, 8, 56, 10, 0.8f, tusk, false},
    {"campto.bmp", Plan::biped, Head::ornithopod, Scene::lush, 0xff7c9fd0, 0xff3c5a8a, Marks::saddle,
     40, 28, 34, 28, 4, 16, 26, 11, 23, 26, 66, 3, 1.05f, hoof_hands, true},
    // Iguanodon and the hadrosaurs.
    {"iguano.bmp", Plan::biped, Head::ornithopod, Scene::lush, 0xff82b04e, 0xff3f6a2a, Marks::stripes,
     42, 26, 36, 30, 22, 14, 40, 12, 26, 16, 64, 2, 1.2f, thumb_spike, false, 1.05f},
    {"hadro.bmp", Plan::biped, Head::duck, Scene::lush, 0xffd4904e, 0xff7a4a2a, Marks::stripes,
     42, 22, 36, 30, 14, 18, 44, 11, 27, 14, 64, 4, 1.15f, nasal_arch, true},
    {"para.bmp", Plan::biped, Head::duck, Scene::lush, 0xff4fa88f, 0xffe85a3a, Marks::stripes,
     42, 22, 36, 30, 14, 18, 50, 11, 28, 16, 64, 4, 1.15f, tube_crest, false},
    // Bone heads and the parrot-beaked ceratopsian.
    {"pach.bmp", Plan::biped, Head::dome, Scene::lush, 0xffb47c54, 0xfff2e2b6, Marks::spots,
     38, 12, 28, 26, 8, 12, 42, 12, 24, 14, 60, 4, 1.05f, 0, true},
    {"psittac.bmp", Plan::biped, Head::parrot, Scene::desert, 0xffdcb258, 0xff7a5228, Marks::saddle,
     30, 16, 26, 22, 14, 10, 40, 10, 22, 10, 50, 10, 0.95f, cheek_horns | tail_bristles, false},
    // Sauropods: long necks and tails.
    {"brach.bmp", Plan::quadruped, Head::sauropod, Scene::lush, 0xff6fa2d8, 0xff3c6aa0, Marks::spots,
     44, 66, 42, 46, 0, 58, 74, 12, 14, -6, 60, 8, 1.1f, nasal_arch, false},
    {"diplo.bmp", Plan::quadruped, Head::sauropod, Scene::lush, 0xffa8c45a, 0xff5a7a2a, Marks::stripes,
     44, 40, 46, 34, 0, 84, 14, 9, 14, 6, 200, 10, 0.95f, 0, true, 1.45f},
    {"apato.bmp", Plan::quadruped, Head::sauropod, Scene::lush, 0xff9078c8, 0xff4e3e86, Marks::saddle,
     50, 46, 50, 42, 0, 60, 40, 22, 17, 4, 120, 6, 1.08f, 0, false, 1.12f},
    {"camara.bmp", Plan::quadruped, Head::boxy, Scene::lush, 0xffd6a45a, 0xff8a5a2a, Marks::spots,
     46, 50, 40, 36, 0, 34, 56, 14, 21, 8, 62, 4, 1.05f, 0, true},
    {"cetio.bmp", Plan::quadruped, Head::sauropod, Scene::swamp, 0xff9bbba0, 0xff4e7a5a, Marks::stripes,
     46, 44, 48, 36, 0, 54, 30, 14, 16, 4, 92, 6, 1.05f, 0, false, 1.1f},
    {"titano.bmp", Plan::quadruped, Head::sauropod, Scene::dry, 0xffd08a6a, 0xff8a4a3a, Marks::none,
     46, 50, 46, 38, 0, 60, 44, 13, 15, 0, 80, 6, 1.05f, osteoderms, true, 1.15f},
    // Armoured and plated.
    {"stego.bmp", Plan::quadruped, Head::stego, Scene::lush, 0xff8cc05a, 0xffe8743a, Marks::spots,
     44, 26, 46, 36, 0, 18, 4, 11, 15, 24, 62, 2, 1.1f, plates | tail_spikes, false},
    {"ankly.bmp", Plan::quadruped, Head::ankylo, Scene::lush, 0xffb08c5a, 0xff6a4a2a, Marks::none,
     24, 22, 54, 30, 0, 8, -4, 15, 18, 14, 50, 4, 1.25f, armour | club, true},
    {"nodo.bmp", Plan::quadruped, Head::ankylo, Scene::lush, 0xff7f9a5a, 0xffd8c48a, Marks::none,
     26, 24, 52, 30, 0, 10, -2, 14, 17, 16, 48, 2, 1.2f, armour | shoulder_spikes, false},
    // Horns and frills.
    {"tricer.bmp", Plan::quadruped, Head::ceratopsian, Scene::lush, 0xff8fb06a, 0xffe2703e, Marks::none,
     36, 30, 48, 34, 0, 16, 8, 18, 48, 8, 42, 4, 1.3f, three_horns | big_frill, true},
    {"proto.bmp", Plan::quadruped, Head::ceratopsian, Scene::desert, 0xffdcb070, 0xffa0603a, Marks::stripes,
     24, 20, 36, 24, 0, 12, 10, 13, 36, 8, 40, 6, 1.1f, small_frill, false},
}};

// The row for a picture file, or nullptr for a name no row draws.
const SpeciesLook* find_look(std::string_view picture);

} // namespace brontolex::pictures
