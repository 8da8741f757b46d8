// The colours of every world. Scenery takes its colours from here, so that all places belong together.
#pragma once

#include "platform/core/color.h"

namespace kickstand::palette {

// The digits are red, green, blue: here 118, 120 and 128, a grey just on the blue side.
inline constexpr Color asphalt = Color::hex(0x767880);
inline constexpr Color pavement = Color::hex(0xbdb9b1);
// Lighter than `pavement` and far lighter than `asphalt` (red 222 against 189 and 118), so the
// edge of a road stays visible.
inline constexpr Color kerb = Color::hex(0xdedbd3);
inline constexpr Color cobbles = Color::hex(0xc4b6a5);
inline constexpr Color concrete = Color::hex(0xbfbcb3);
inline constexpr Color gravel = Color::hex(0xb3a48b);
inline constexpr Color sand = Color::hex(0xe0c995);
inline constexpr Color granite = Color::hex(0x8f8c8e);
inline constexpr Color roadWhite = Color::hex(0xf1efe6);
inline constexpr Color roadYellow = Color::hex(0xf0c23c);

inline constexpr Color grass = Color::hex(0x6f9f45);
inline constexpr Color dryGrass = Color::hex(0x9db255);
inline constexpr Color moss = Color::hex(0x4c7a3e);
inline constexpr Color birchLeaf = Color::hex(0x8dba4a);
inline constexpr Color birchBark = Color::hex(0xefece2);
inline constexpr Color spruce = Color::hex(0x35694a);
inline constexpr Color hedge = Color::hex(0x4f8a42);
inline constexpr Color bark = Color::hex(0x6b4c38);
inline constexpr Color pineBark = Color::hex(0xb5744a);
inline constexpr Color lupin = Color::hex(0x8f78d0);
inline constexpr Color blossom = Color::hex(0xe58fb4);
inline constexpr Color shallows = Color::hex(0x62aeb5);
inline constexpr Color deepWater = Color::hex(0x3674a8);

inline constexpr Color barnRed = Color::hex(0xad3f31);
inline constexpr Color ochre = Color::hex(0xe6b450);
inline constexpr Color cream = Color::hex(0xf0e2c0);
// Shared by window frames, door surrounds, corner boards and eaves, and the default ink of name
// boards, so a change here shows on many buildings at once.
inline constexpr Color trim = Color::hex(0xf7f4ec);
inline constexpr Color dustyBlue = Color::hex(0x86a9c2);
inline constexpr Color sage = Color::hex(0x9db897);
inline constexpr Color salmon = Color::hex(0xe39c7e);
inline constexpr Color brick = Color::hex(0xa85e45);
inline constexpr Color timber = Color::hex(0xb98d5a);
inline constexpr Color plywood = Color::hex(0xdcb67a);
// The default roof of `ShellStyle`: flats, halls, sheds and the nave of the church get it because
// they name no colour of their own.
inline constexpr Color slate = Color::hex(0x4b505c);
inline constexpr Color roofTile = Color::hex(0xb9583c);
inline constexpr Color copper = Color::hex(0x5f9f8c);
// The base of a pane. `addGlass` blends it towards `skyInGlass` along the top, so the sheen shows
// only while the two differ clearly.
inline constexpr Color glass = Color::hex(0x2d4158);
inline constexpr Color skyInGlass = Color::hex(0x86aecb);
inline constexpr Color lamplight = Color::hex(0xffe3a1);

inline constexpr Color steel = Color::hex(0xaab1b8);
inline constexpr Color iron = Color::hex(0x353b42);
inline constexpr Color rubber = Color::hex(0x26272b);
inline constexpr Color signalRed = Color::hex(0xdd3a32);
inline constexpr Color signalOrange = Color::hex(0xff7a24);
// The clock hands and the cross of the church tower use it too, so it also has to stand out
// against `iron` and `copper`.
inline constexpr Color signalYellow = Color::hex(0xffcb2e);
inline constexpr Color signalGreen = Color::hex(0x27965c);
inline constexpr Color signalBlue = Color::hex(0x2468c4);

} // namespace kickstand::palette
