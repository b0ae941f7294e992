/*
 * Builds a sheet's property list as text in memory and returns it, leaving the saving to the
 * caller. Each entry combines two sources: the placement gives the rectangle on the texture, and
 * the frame it points to gives offset, trimmed part and untrimmed size. The frames must therefore
 * still be alive when the list is written. Entries follow the order of the page's placements.
 */
#include "tools/assetgen/PlistWriter.h"

#include <cstdio>
#include <sstream>

namespace assetgen {

namespace {

// Prints up to six significant digits without trailing zeros, so 12.0 becomes 12 and 0.5 stays
// 0.5. The comparison also catches negative zero, which would otherwise be printed as -0.
std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value == 0 ? 0.0 : value);
    return buffer;
}

std::string rect(const toolkit::PixelRect& r) {
    return "{{" + std::to_string(r.x) + "," + std::to_string(r.y) + "},{" + std::to_string(r.width) + "," +
           std::to_string(r.height) + "}}";
}

}  // namespace

// Goes over the input once, so the ampersands it adds are not escaped again. Apostrophes pass
// unchanged, which is valid in element text.
std::string PlistWriter::escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string PlistWriter::write(const SheetPage& page, const std::string& textureFileName) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n"
           "<dict>\n"
           "  <key>frames</key>\n"
           "  <dict>\n";
    for (const SheetPage::Placement& p : page.placements) {
        const RenderedFrame& f = *p.frame;
        // For a repeating frame the rectangle covers the first copy only.
        out << "    <key>" << escape(f.name) << "</key>\n"
            << "    <dict>\n"
            << "      <key>frame</key>\n      <string>" << rect(p.rect) << "</string>\n"
            << "      <key>offset</key>\n      <string>{" << number(f.offsetX) << "," << number(f.offsetY) << "}</string>\n"
            << "      <key>rotated</key>\n      <false/>\n"
            << "      <key>sourceColorRect</key>\n      <string>" << rect(f.sourceColorRect) << "</string>\n"
            << "      <key>sourceSize</key>\n      <string>{" << f.sourceWidth << "," << f.sourceHeight << "}</string>\n"
            << "    </dict>\n";
    }
    out << "  </dict>\n"
           "  <key>metadata</key>\n"
           "  <dict>\n"
           "    <key>format</key>\n    <integer>2</integer>\n"
           "    <key>realTextureFileName</key>\n    <string>" << escape(textureFileName) << "</string>\n"
        << "    <key>size</key>\n    <string>{" << page.width << "," << page.height << "}</string>\n"
        << "    <key>textureFileName</key>\n    <string>" << escape(textureFileName) << "</string>\n"
        << "  </dict>\n"
           "</dict>\n"
           "</plist>\n";
    return out.str();
}

}  // namespace assetgen
