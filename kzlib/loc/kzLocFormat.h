#pragma once

#include <optional>
#include <string>
#include <string_view>

// Fills the printf-style placeholders of a text from the text tables without handing the text to
// printf: a translation with a stray or mistyped placeholder must not read the wrong argument.
// "%d" (or "%i") takes the number and "%s" the text, wherever they stand and in whichever order;
// "%%" is one percent sign. A placeholder with no value left for it, or any other use of "%", is
// kept as written and the text is logged as not fitting.
class kzLocFormat {
public:
    static std::string Fill(std::string_view format, std::optional<int> number, std::optional<std::string_view> text);
};
