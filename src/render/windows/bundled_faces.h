// The stand-ins for the window's faces travel inside kazetori.exe on Windows, where no font package can be
// asked for: those stand_in_fonts.txt marks "inside", IPAPGothic for ＭＳ Ｐゴシック (absent from a Windows
// without Japanese fonts), M PLUS 1 Black for HGP重ね角ｺﾞｼｯｸH and MotoyaLMaru for CRPＣ＆Ｇブーケ (both from Office
// or Justsystems products, so usually absent). They are the same files as Debian's packages install on Linux,
// so the window looks the same.
#pragma once

#include "render/faces.h"

#include <span>

namespace kazetori {

// A font file inside the program, and the face it stands in for.
struct BundledFont
{
    Face face;
    const char *begin;
    const char *end;
};

// The fonts inside the program, as the build placed them there (bundled_font_files.cpp.in).
std::span<const BundledFont> bundledFonts();

// Gives Qt the bundled stand-in of each face that Windows does not have, for this run only: nothing is
// installed, and a face the system has keeps its own look. Needs the QGuiApplication.
void registerBundledFaces();

} // namespace kazetori
