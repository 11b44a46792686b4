// The sprite sheets that the game draws from: each addressed by name (and index,
// for a numbered family), with its pixel size and colour key.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zv {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kKeyRed{255, 0, 0};
inline constexpr Rgb kKeyWhite{255, 255, 255};
inline constexpr Rgb kKeyMagenta{255, 0, 255};

enum class ColourKey : uint8_t { None, Red, White, Magenta };

// One value per sheet; a family member is its family's first id plus the index.
enum class SheetId : uint8_t {
    P0,
    luce,
    passo,
    pugno,
    fumo_0,
    fumo_1,
    fumo_2,
    fumo_3,
    fumo_4,
    fumo_5,
    fumo_6,
    sf,
    sfondo,
    trap,
    addobbo,
    CPG_0,
    CPG_1,
    CPG_2,
    CPG_3,
    CPGS_0,
    CPGS_1,
    CPGS_2,
    CPGS_3,
    CPGS_4,
    CPGS_5,
    CPGS_6,
    evocazione,
    aniOmino_0,
    aniOmino_1,
    aniOmino_2,
    aniOmino_3,
    aniOmino_4,
    aniOmino_5,
    aniOmino_6,
    aniOmino_7,
    abiti_0,
    cappelli,
    mano,
    GFX_0,
    GFX_1,
    GFX_2,
    GFX_3,
    Colpito_magia,
    t_fatto,
    t_dafare,
    castando,
    att_magico,
    freccia_fuoco,
    pietra,
    numeri_rossi,
    numeriblu,
};
inline constexpr int kSheetCount = static_cast<int>(SheetId::numeriblu) + 1;

struct SheetInfo {
    std::string_view file;  // name of the picture, without extension
    int width;
    int height;
    ColourKey key;
};

const SheetInfo& sheet_info(SheetId id);
std::optional<Rgb> key_colour(ColourKey key);

// A member of a numbered family by index (CPGS(4), aniOmino(7), fumo(5), ...),
// or nothing when the family has no such member.
std::optional<SheetId> sheet_family(std::string_view family, int index);

inline SheetId aniOmino(int i) {
    return *sheet_family("aniOmino", i);
}
inline SheetId GFX(int i) {
    return *sheet_family("GFX", i);
}

}  // namespace zv
