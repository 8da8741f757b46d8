// What covers the garage's walls and floors, and what hangs on them.
#pragma once

#include "platform/render/texture.h"

#include <string_view>

namespace kickstand::pictures {

/// These tile, and are nearly white: the surface gives the colour.
TexturePtr bricks();
TexturePtr concreteSlab();
TexturePtr chequeredTiles();
TexturePtr slats();

Texture pegboard();

/// Under a bike that stands along it: darkest on the line of the tyres.
Texture bikeShade();

/// Posters are 3 wide to 4 high.
Texture wheeliePoster();
Texture racePoster();
Texture sparkPoster();

/// The evening outside a window, 3 wide to 2 high.
Texture eveningView();

/// 4 wide to 1 high.
Texture neonSign(std::string_view text, Color color);

/// Painted lettering on nothing, `aspect` times as wide as it is high.
Texture stencil(std::string_view text, Color color, int aspect = 1);

} // namespace kickstand::pictures
