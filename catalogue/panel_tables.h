// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The fact panels pick their pictures by the captions that a record display
// writes (a space and the 18-character field, trailing spaces included), by
// the period caption, or by the length in feet.

namespace brontolex {

struct CaptionPicture
{
    std::string_view caption;
    std::string_view picture;
};

inline constexpr std::array<CaptionPicture, 2> order_table{{
    {" SAURISCHIA        ", "ord_saur.bmp"},
    {" ORNITHISCHIA      ", "ord_orn.bmp"},
}};

inline constexpr std::array<CaptionPicture, 20> family_table{{
    {" ANKYLOSAURIA      ", "treeankl.bmp"}, {" CERATOPSIA        ", "treecera.bmp"},
    {" PACHYCEPHALOSAURIA", "treepach.bmp"}, {" BRACHIOSAURIDS    ", "treebrac.bmp"},
    {" CARNOSAURS        ", "treecarn.bmp"}, {" COELUROSAURS      ", "treecoel.bmp"},
    {" DIPLODOCIDS       ", "treedipl.bmp"}, {" DROMAEOSAURIDS    ", "treedrom.bmp"},
    {" FABROSAURIDS      ", "treefabr.bmp"}, {" HADROSAURIDS      ", "treehadr.bmp"},
    {" HETERODONTOSAURID ", "treehetr.bmp"}, {" HYPSILOPHODONTIDS ", "treehyps.bmp"},
    {" IGUANODONTIDS     ", "treeigua.bmp"}, {" STEGOSAURIA       ", "treesteg.bmp"},
    {" ORNITHOMIMOSAURS  ", "treeorni.bmp"}, {" PROSAUROPODS      ", "treepro.bmp"},
    {" SAUROPODS MISC    ", "treemsau.bmp"}, {" SAURORNITHOIDIDS  ", "treesaur.bmp"},
    {" THEROPODA MISC    ", "treemthe.bmp"}, {" TYRANNOSAURIDS    ", "treetyra.bmp"},
}};

// A length in feet is tried against these ranges in this order, bounds
// included. The first three rows pick out lengths that the later ranges
// also hold, and a file name need not match the range that selects it:
// "sp_5to7.bmp" serves 5 to 11.
struct SizeRange
{
    double from;
    double to;
    std::string_view picture;
};

inline constexpr std::array<SizeRange, 11> size_table{{
    {31, 31, "sp_steg.bmp"},
    {29, 29, "sp_tri.bmp"},
    {9, 9, "sp_proto.bmp"},
    {0, 2, "sp_0to3.bmp"},
    {3, 4, "sp_3to7.bmp"},
    {5, 11, "sp_5to7.bmp"},
    {11, 15, "sp_10to15.bmp"},
    {16, 23, "sp_15to25.bmp"},
    {24, 40, "sp_25to40.bmp"},
    {41, 59, "sp_40to70.bmp"},
    {60, 100, "sp_70up.bmp"},
}};

// The time-line panel shows one picture for every species.
inline constexpr std::string_view time_line_picture = "time.bmp";

// The three eras of the time-line panel, each with its own era button.
enum class Era { triassic, jurassic, cretaceous };

struct TimeLineRow
{
    std::string_view caption;
    Era era;
};

inline constexpr std::array<TimeLineRow, 7> time_line_table{{
    {" LATE JURASSIC", Era::jurassic},
    {" LATE TRIASSIC", Era::triassic},
    {" LATE CRETACEOUS", Era::cretaceous},
    {" EARLY JURASSIC", Era::jurassic},
    {" EARLY TRIASSIC", Era::triassic},
    {" EARLY CRETACEOUS", Era::cretaceous},
    {" MIDDLE TRIASSIC", Era::triassic},
}};

} // namespace brontolex
