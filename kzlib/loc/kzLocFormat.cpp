/*
 * Copies the text in one pass, putting each value in at the first placeholder that accepts it.
 */
#include "kzlib/loc/kzLocFormat.h"

#include "kzlib/core/kzLog.h"

std::string kzLocFormat::Fill(std::string_view format, std::optional<int> number,
                              std::optional<std::string_view> text) {
    std::string out;
    bool fits = true;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A "%" ending the text gets '\0' here and so falls to the last branch.
        const char kind = i + 1 < format.size() ? format[i + 1] : '\0';
        if (kind == '%') {
            out += '%';
            ++i;
        } else if ((kind == 'd' || kind == 'i') && number) {
            out += std::to_string(*number);
            // Emptied once used, so a second number placeholder counts as not fitting.
            number.reset();
            ++i;
        } else if (kind == 's' && text) {
            out += *text;
            text.reset();
            ++i;
        } else {
            // Only the "%" is copied; the next turn handles the character after it.
            out += '%';
            fits = false;
        }
    }
    if (!fits) {
        kzLogError("text does not fit its values: %.*s", static_cast<int>(format.size()), format.data());
    }
    return out;
}
