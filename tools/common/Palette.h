#pragma once

#include "tools/common/Colour.h"

namespace toolkit {

// The colours every picture of the game shares: deep blues for space and panels, warm light for
// suns and rays, and the screens' own text colours (beige body text, yellow titles).
namespace palette {

inline const Colour spaceDeep = Colour::hex(0x060a1c);
inline const Colour spaceNavy = Colour::hex(0x0d1636);
inline const Colour spaceViolet = Colour::hex(0x22184a);
inline const Colour nebulaBlue = Colour::hex(0x1d3f7a);
inline const Colour nebulaTeal = Colour::hex(0x0f5868);
inline const Colour nebulaRose = Colour::hex(0x5a2150);

inline const Colour panel = Colour::hex(0x111c40);
inline const Colour panelLight = Colour::hex(0x1c2c5e);
inline const Colour rim = Colour::hex(0x7d9be0);
inline const Colour rimSoft = Colour::hex(0x3e5597);

inline const Colour ink = Colour::hex(0xeaf0ff);
inline const Colour inkShadow = Colour::hex(0x050a1e);
inline const Colour beige = Colour::hex(0xbab297);
inline const Colour yellow = Colour::hex(0xffd500);
inline const Colour deepBlue = Colour::hex(0x28569a);

inline const Colour sunCore = Colour::hex(0xfffbe8);
inline const Colour sunGold = Colour::hex(0xffd54a);
inline const Colour sunOrange = Colour::hex(0xff9a1f);
inline const Colour rayLight = Colour::hex(0xffe27a);

inline const Colour rockDark = Colour::hex(0x3a3029);
inline const Colour rock = Colour::hex(0x7a6a5c);
inline const Colour rockLight = Colour::hex(0xa8978a);

inline const Colour planetSea = Colour::hex(0x2a79b0);
inline const Colour planetLand = Colour::hex(0x4fb3a5);
inline const Colour planetIce = Colour::hex(0xd8ecff);

inline const Colour mark = Colour::hex(0xa9c2f0);
inline const Colour error = Colour::hex(0xff4f3a);
inline const Colour helper = Colour::hex(0x5ce58e);
inline const Colour action = Colour::hex(0x5aa2ff);

}  // namespace palette
}  // namespace toolkit
