// Arbitrary bytes into the CSV reader, with a table reader that asks for cells the rows may
// not have.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kzlib/loc/kzCSVParser.h"

namespace {

class TableReader : public kzCSVParser {
public:
    size_t bytes = 0;
    void Parse(const std::string& text) { _Load(text); }

protected:
    void ReadLine(int, std::vector<std::string>& cells) override {
        for (size_t column = 0; column < 20; ++column) {
            bytes += GetCell(cells, column).size();
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TableReader reader;
    reader.Parse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
