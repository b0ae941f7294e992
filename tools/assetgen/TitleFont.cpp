#include "tools/assetgen/TitleFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "tools/common/ToolLog.h"

namespace assetgen {

const char* TitleFont::path() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

cairo_font_face_t* TitleFont::face() {
    // Loaded once and kept for the tool's run, like the FreeType library it comes from.
    static cairo_font_face_t* s_face = [] () -> cairo_font_face_t* {
        static FT_Library library = nullptr;
        static FT_Face ftFace = nullptr;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path(), 0, &ftFace) != 0) {
            toolkit::toolError("cannot open the title font %s (install fonts-dejavu-core)", path());
            return nullptr;
        }
        return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }();
    return s_face;
}

}  // namespace assetgen
