#!/usr/bin/env python3
"""Writes src/documents/pdf/tablas_helvetica.hpp: the WinAnsi widths of the four
standard Helvetica faces and the fold table for characters outside WinAnsi.

Widths come from the Nimbus Sans AFM files of Debian's fonts-urw-base35, which
are metric-compatible with Helvetica. Run from core/:
    python3 scripts/generar_tablas_pdf.py > src/documents/pdf/tablas_helvetica.hpp
"""
import sys
import unicodedata

AFM = "/usr/share/fonts/type1/urw-base35/NimbusSans-{}.afm"
CARAS = ["Regular", "Bold", "Italic", "BoldItalic"]

# WinAnsiEncoding (PDF 1.7, Annex D): glyph name per code from 32 to 255.
ASCII = ("space exclam quotedbl numbersign dollar percent ampersand quotesingle "
         "parenleft parenright asterisk plus comma hyphen period slash zero one two "
         "three four five six seven eight nine colon semicolon less equal greater "
         "question at A B C D E F G H I J K L M N O P Q R S T U V W X Y Z bracketleft "
         "backslash bracketright asciicircum underscore grave a b c d e f g h i j k l "
         "m n o p q r s t u v w x y z braceleft bar braceright asciitilde").split()
ALTOS = {
    0x80: "Euro", 0x82: "quotesinglbase", 0x83: "florin", 0x84: "quotedblbase",
    0x85: "ellipsis", 0x86: "dagger", 0x87: "daggerdbl", 0x88: "circumflex",
    0x89: "perthousand", 0x8A: "Scaron", 0x8B: "guilsinglleft", 0x8C: "OE",
    0x8E: "Zcaron", 0x91: "quoteleft", 0x92: "quoteright", 0x93: "quotedblleft",
    0x94: "quotedblright", 0x95: "bullet", 0x96: "endash", 0x97: "emdash",
    0x98: "tilde", 0x99: "trademark", 0x9A: "scaron", 0x9B: "guilsinglright",
    0x9C: "oe", 0x9E: "zcaron", 0x9F: "Ydieresis",
}
LATIN1 = ("space exclamdown cent sterling currency yen brokenbar section dieresis "
          "copyright ordfeminine guillemotleft logicalnot hyphen registered macron "
          "degree plusminus twosuperior threesuperior acute mu paragraph "
          "periodcentered cedilla onesuperior ordmasculine guillemotright onequarter "
          "onehalf threequarters questiondown Agrave Aacute Acircumflex Atilde "
          "Adieresis Aring AE Ccedilla Egrave Eacute Ecircumflex Edieresis Igrave "
          "Iacute Icircumflex Idieresis Eth Ntilde Ograve Oacute Ocircumflex Otilde "
          "Odieresis multiply Oslash Ugrave Uacute Ucircumflex Udieresis Yacute Thorn "
          "germandbls agrave aacute acircumflex atilde adieresis aring ae ccedilla "
          "egrave eacute ecircumflex edieresis igrave iacute icircumflex idieresis eth "
          "ntilde ograve oacute ocircumflex otilde odieresis divide oslash ugrave "
          "uacute ucircumflex udieresis yacute thorn ydieresis").split()

NOMBRES = {32 + i: n for i, n in enumerate(ASCII)}
NOMBRES.update(ALTOS)
NOMBRES.update({0xA0 + i: n for i, n in enumerate(LATIN1)})


def cp1252():
    """Code point -> WinAnsi byte, for every byte that has a glyph."""
    tabla = {}
    for b in NOMBRES:
        tabla[ord(bytes([b]).decode("cp1252"))] = b
    return tabla


def anchos(cara):
    porNombre = {}
    with open(AFM.format(cara), encoding="latin-1") as f:
        for linea in f:
            if not linea.startswith("C "):
                continue
            campos = dict(p.strip().split(" ", 1) for p in linea.split(";") if p.strip())
            porNombre[campos["N"]] = int(float(campos["WX"]))
    return [porNombre.get(NOMBRES.get(b), 0) for b in range(256)]


def pliegues(winansi):
    """Characters outside WinAnsi that have a faithful WinAnsi spelling:
    compatibility forms (ligatures, full-width forms) and letters whose accent
    is missing (Latin Extended, Vietnamese) lose only what cannot be drawn."""
    rangos = [(0x0100, 0x024F), (0x1E00, 0x1EFF), (0x2000, 0x206F), (0x2070, 0x209F),
              (0x2100, 0x214F), (0xFB00, 0xFB06), (0xFF01, 0xFF5E)]
    manuales = {
        0x2010: "-", 0x2011: "-", 0x2012: "-", 0x2015: "\u2014", 0x2212: "-",
        0x2032: "'", 0x2033: '"', 0x2035: "`", 0x2043: "-", 0x2044: "/",
        0x2190: "<-", 0x2192: "->", 0x2264: "<=", 0x2265: ">=", 0x2260: "!=",
        0x2248: "~", 0x25CF: "\u2022", 0x25E6: "\u2022", 0x25AA: "\u2022",
        0x2219: "\u00b7",
        0x0131: "i", 0x0141: "L", 0x0142: "l", 0x0110: "D", 0x0111: "d",
        0x0126: "H", 0x0127: "h", 0x0166: "T", 0x0167: "t", 0x0180: "b",
        0x0197: "I", 0x01B5: "Z", 0x01B6: "z", 0x0268: "i",
    }
    salida = {}
    for a, b in rangos:
        for cp in range(a, b + 1):
            if cp in winansi:
                continue
            c = chr(cp)
            if unicodedata.category(c) == "Zs":
                salida[cp] = " "
                continue
            d = unicodedata.normalize("NFKD", c)
            d = "".join(x for x in d if not unicodedata.combining(x))
            d = unicodedata.normalize("NFC", d)
            if d and d != c and all(ord(x) in winansi for x in d):
                salida[cp] = d
    for cp, texto in manuales.items():
        if cp not in winansi:
            salida[cp] = texto
    return dict(sorted(salida.items()))


def composiciones(winansi):
    """(base, combining mark) pairs that compose to one WinAnsi letter, so text
    typed in decomposed form (e + U+0301) still prints as é."""
    pares = []
    for base in range(0x20, 0x7F):
        for marca in range(0x0300, 0x0370):
            c = unicodedata.normalize("NFC", chr(base) + chr(marca))
            if len(c) == 1 and ord(c) in winansi and ord(c) >= 0x80:
                pares.append((base, marca, ord(c)))
    return pares


def literal(texto, winansi):
    return '"' + "".join("\\x%02X" % winansi[ord(x)] for x in texto) + '"'


def main():
    winansi = cp1252()
    w = sys.stdout.write
    w("#pragma once\n")
    w("// Generated by scripts/generar_tablas_pdf.py from the Nimbus Sans AFM files of\n")
    w("// Debian's fonts-urw-base35 (metric-compatible with the standard Helvetica)\n")
    w("// and Python's Unicode database. Do not edit by hand.\n\n")
    w("#include <array>\n#include <cstdint>\n\n")
    w("// clang-format off\n")
    w("namespace ventola::pdf::detail {\n\n")
    w("// Advance widths in 1/1000 em per WinAnsi byte; 0 where the byte has no glyph.\n")
    w("// Faces: Helvetica, Helvetica-Bold, Helvetica-Oblique, Helvetica-BoldOblique.\n")
    w("inline constexpr std::array<std::array<std::uint16_t, 256>, 4> kAnchosHelvetica{{\n")
    for cara in CARAS:
        valores = anchos(cara)
        w("    {{  // %s\n" % cara)
        for i in range(0, 256, 16):
            w("        " + ", ".join("%4d" % v for v in valores[i:i + 16]) + ",\n")
        w("    }},\n")
    w("}};\n\n")
    w("// Unicode code point -> WinAnsi byte for the 0x80-0x9F block of CP1252.\n")
    w("struct AltoWinAnsi {\n  char32_t punto;\n  std::uint8_t byte;\n};\n")
    altos = sorted((cp, b) for cp, b in winansi.items() if 0x80 <= b <= 0x9F)
    w("inline constexpr std::array<AltoWinAnsi, %d> kAltosWinAnsi{{\n" % len(altos))
    for cp, b in altos:
        w("    {0x%04X, 0x%02X},\n" % (cp, b))
    w("}};\n\n")
    pl = pliegues(winansi)
    w("// Characters outside WinAnsi with a faithful WinAnsi spelling, sorted.\n")
    w("struct Pliegue {\n  char32_t punto;\n  const char* winansi;  // bytes already in WinAnsi\n};\n")
    w("inline constexpr std::array<Pliegue, %d> kPliegues{{\n" % len(pl))
    for cp, texto in pl.items():
        w("    {0x%04X, %s},\n" % (cp, literal(texto, winansi)))
    w("}};\n\n")
    co = composiciones(winansi)
    w("// An ASCII letter followed by a combining mark, composed, sorted.\n")
    w("struct Composicion {\n  char32_t base, marca;\n  std::uint8_t byte;\n};\n")
    w("inline constexpr std::array<Composicion, %d> kComposiciones{{\n" % len(co))
    for base, marca, c in co:
        w("    {0x%02X, 0x%04X, 0x%02X},\n" % (base, marca, winansi[c]))
    w("}};\n\n")
    w("}  // namespace ventola::pdf::detail\n")
    w("// clang-format on\n")


if __name__ == "__main__":
    main()
