/*
 * Maps the order and family captions of a record display to bare picture file names. A key only
 * matches character for character, padding included: " SAURISCHIA        " and "
 * PACHYCEPHALOSAURIA" are both 19 characters long.
 */
#pragma once

#include <array>
#include <string_view>

// The fact panels pick their pictures by the captions that a record display
// writes: a space and the 18-character field, trailing spaces included.

namespace brontolex {

// One key with the picture file name it selects; the name carries no folder.
struct CaptionPicture
{
    std::string_view caption;
    std::string_view picture;
};

// The two order captions and their pictures.
inline constexpr std::array<CaptionPicture, 2> order_table{{
    {" SAURISCHIA        ", "ord_saur.bmp"},
    {" ORNITHISCHIA      ", "ord_orn.bmp"},
}};

// The twenty family captions and their tree pictures.
inline constexpr std::array<CaptionPicture, 20> family_table{{
    {" ANKYLOSAURIA      ", "treeankl.bmp"},
    {" CERATOPSIA        ", "treecera.bmp"},
    {" PACHYCEPHALOSAURIA", "treepach.bmp"},
    {" BRACHIOSAURIDS    ", "treebrac.bmp"},
    {" CARNOSAURS        ", "treecarn.bmp"},
    {" COELUROSAURS      ", "treecoel.bmp"},
    {" DIPLODOCIDS       ", "treedipl.bmp"},
    {" DROMAEOSAURIDS    ", "treedrom.bmp"},
    {" FABROSAURIDS      ", "treefabr.bmp"},
    {" HADROSAURIDS      ", "treehadr.bmp"},
    {" HETERODONTOSAURID ", "treehetr.bmp"},
    {" HYPSILOPHODONTIDS ", "treehyps.bmp"},
    {" IGUANODONTIDS     ", "treeigua.bmp"},
    {" STEGOSAURIA       ", "treesteg.bmp"},
    {" ORNITHOMIMOSAURS  ", "treeorni.bmp"},
    {" PROSAUROPODS      ", "treepro.bmp"},
    {" SAUROPODS MISC    ", "treemsau.bmp"},
    {" SAURORNITHOIDIDS  ", "treesaur.bmp"},
    {" THEROPODA MISC    ", "treemthe.bmp"},
    {" TYRANNOSAURIDS    ", "treetyra.bmp"},
}};

} // namespace brontolex
