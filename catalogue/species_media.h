// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// Which picture and which sound belong to each species, by the record's
// two-character id. The names are used exactly as written: several picture
// and sound stems differ, and "42" and "43" share one picture.

namespace brontolex {

// One species' files. The record browser's species_media lookup returns a row of this type by
// pointer, chosen by the id.
struct SpeciesMedia
{
    // The record's id field (field::id, offset 0, width 2). It is written with two digits, as in
    // "07", and must match the record's text exactly.
    std::string_view id;
    // A bitmap file name, used as it stands.
    std::string_view picture;
    // A wave file name, used as it stands. Several rows' sound stems differ from their picture
    // stems.
    std::string_view sound;
};

// It has 45 rows, as many as record_count, with ids "01" to "45" in order. So record r's row sits
// at index r - 1: for example, record 18 is at index 17.
inline constexpr std::array<SpeciesMedia, 45> species_media_table{{
    {"01", "allo.bmp", "allo.wav"},     {"02", "anch.bmp", "anch.wav"},     {"03", "nodo.bmp", "nodo.wav"},
    {"04", "archae.bmp", "arch.wav"},   {"05", "avim.bmp", "avim.wav"},     {"06", "brach.bmp", "brach.wav"},
    {"07", "caenag.bmp", "caeg.wav"},   {"08", "camara.bmp", "cama.wav"},   {"09", "campto.bmp", "camp.wav"},
    {"10", "tricer.bmp", "tric.wav"},   {"11", "cerato.bmp", "cera.wav"},   {"12", "cetio.bmp", "ceti.wav"},
    {"13", "coelphy.bmp", "coel1.wav"}, {"14", "coel1.bmp", "coel2.wav"},   {"15", "comp.bmp", "comp.wav"},
    {"16", "deino.bmp", "dein.wav"},    {"17", "dromeo.bmp", "drom.wav"},   {"18", "drypto.bmp", "velo.wav"},
    {"19", "diplo.bmp", "dipl.wav"},    {"20", "fabro.bmp", "fabr.wav"},    {"21", "garudi.bmp", "garu.wav"},
    {"22", "pach.bmp", "pach.wav"},     {"23", "lanasaur.bmp", "lana.wav"}, {"24", "hypsil.bmp", "hyps.wav"},
    {"25", "hadro.bmp", "hadr.wav"},    {"26", "iguano.bmp", "igua.wav"},   {"27", "mega.bmp", "mega.wav"},
    {"28", "muss.bmp", "muss.wav"},     {"29", "apato.bmp", "apat.wav"},    {"30", "ankly.bmp", "anky.wav"},
    {"31", "ovirap.bmp", "ovir.wav"},   {"32", "ornith.bmp", "orni.wav"},   {"33", "plate.bmp", "plat.wav"},
    {"34", "psittac.bmp", "psit.wav"},  {"35", "proto.bmp", "prot.wav"},    {"36", "segi.bmp", "segi.wav"},
    {"37", "sauron.bmp", "saur.wav"},   {"38", "spino.bmp", "spin.wav"},    {"39", "segno.bmp", "segn.wav"},
    {"40", "para.bmp", "para.wav"},     {"41", "stego.bmp", "steg.wav"},    {"42", "tyranno.bmp", "tera.wav"},
    {"43", "tyranno.bmp", "tyra.wav"},  {"44", "titano.bmp", "tita.wav"},   {"45", "troodon.bmp", "troo.wav"},
}};

} // namespace brontolex
