// kzzpack: packs a file into one of the game's data file formats, or unpacks it back.
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGenerics.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Converts one file per run between plain bytes and a chosen data format. main checks the
// arguments, reads IN whole, transforms it in memory and calls writeFile last, so a refused input
// never touches OUT. Packing goes through pack and is then decoded again as a check, while
// unpacking is DecodeKZ alone. Errors leave through fail with status 1 or usage with status 2.
const char* const USAGE =
    "usage: kzzpack pack --format N IN OUT\n"
    "       kzzpack unpack --format N IN OUT\n"
    "       kzzpack --help\n"
    "\n"
    "Packs IN into OUT in data file format N, or unpacks a file of that format.\n"
    "  0  the bytes as they are\n"
    "  1  every byte scrambled (the save files' format)\n"
    "  2  deflated into one zlib stream, then scrambled (packs, tips, achievements)\n"
    "The format is never guessed: pass the one the file was written with.\n"
    "A format-2 file that does not inflate is refused, and so is an empty or unreadable IN;\n"
    "formats 0 and 1 carry no check of their own. OUT's folder is created when missing,\n"
    "and OUT is replaced whole or left as it was.\n"
    "Exit status: 0 on success, 1 when a file is refused or cannot be written, 2 on bad usage.\n";

int fail(const std::string& message) {
    std::fprintf(stderr, "kzzpack: %s\n", message.c_str());
    return 1;
}

int usage(const std::string& message) {
    std::fprintf(stderr, "kzzpack: %s\n%s", message.c_str(), USAGE);
    return 2;
}

// An empty file gives an empty vector and not nullopt, so main can report the two cases
// differently.
std::optional<Bytes> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// compressBound gives the worst-case size, so the buffer is large enough even for data that does
// not shrink. compress2 takes size as the capacity and sets it to the length written, to which the
// buffer is then cut.
std::optional<Bytes> deflateBytes(const Bytes& input) {
    uLongf size = compressBound(static_cast<uLong>(input.size()));
    Bytes output(size);
    if (compress2(output.data(), &size, input.data(), static_cast<uLong>(input.size()), Z_BEST_COMPRESSION) != Z_OK) {
        return std::nullopt;
    }
    output.resize(size);
    return output;
}

// Deflating has to come before scrambling, since unpacking undoes the steps in reverse. Format 1
// skips the first step and format 0 skips both, returning a plain copy.
std::optional<Bytes> pack(const Bytes& input, kzFileFormat format) {
    Bytes packed = input;
    if (format == KZ_FILE_KZZ) {
        std::optional<Bytes> deflated = deflateBytes(input);
        if (!deflated) {
            return std::nullopt;
        }
        packed = std::move(*deflated);
    }
    if (format != KZ_FILE_RAW) {
        // Works in place and keeps the length.
        kzGenerics::ScrambleKZ(packed.data(), packed.size());
    }
    return packed;
}

bool writeFile(const std::string& path, const Bytes& bytes) {
    // The path is made absolute first because a bare file name has an empty parent, whereas its
    // absolute form names the current folder.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code error;
    // The error code keeps this call from throwing on failure. It is not examined, as a folder
    // that could not be made shows up as a failed write below.
    std::filesystem::create_directories(folder, error);
    return engine::FileUtils::getInstance().writeDataToFile(bytes, std::filesystem::absolute(path).string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    // Six arguments are the program, the command, --format, N, IN and OUT. The count is tested
    // first, so argv[2] is read only when it exists.
    if (argc != 6 || std::strcmp(argv[2], "--format") != 0) {
        return usage("expected a command, --format N, IN and OUT");
    }
    const std::string command = argv[1];
    if (command != "pack" && command != "unpack") {
        return usage("unknown command '" + command + "'");
    }
    const std::string formatText = argv[3];
    if (formatText != "0" && formatText != "1" && formatText != "2") {
        return usage("unknown format '" + formatText + "' (0, 1 or 2)");
    }
    // The text is known to be a single digit here, so '2' - '0' gives 2, the number of the format.
    const auto format = static_cast<kzFileFormat>(formatText[0] - '0');
    const std::string in = argv[4];
    const std::string out = argv[5];

    // The engine's own log lines (why a write failed) go to standard error as well.
    engine::setLogSink([](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });

    std::optional<Bytes> input = readFile(in);
    if (!input) {
        return fail("cannot read " + in);
    }
    if (input->empty()) {
        return fail(in + " is empty; the game reads an empty file as a missing one");
    }

    Bytes result;
    if (command == "pack") {
        std::optional<Bytes> packed = pack(*input, format);
        // A copy, because DecodeKZ changes its buffer in place and the packed bytes are still
        // needed for writing. The result is accepted only when it decodes back to exactly the
        // input.
        Bytes check = packed ? *packed : Bytes();
        if (!packed || !kzGenerics::DecodeKZ(check, format) || check != *input) {
            return fail("cannot pack " + in + " in format " + formatText);
        }
        result = std::move(*packed);
    } else {
        result = std::move(*input);
        // Only format 2 can be refused here for its content, as the usage text explains.
        if (!kzGenerics::DecodeKZ(result, format)) {
            return fail(in + " is damaged or not a format-" + formatText + " file: it does not inflate");
        }
    }
    if (!writeFile(out, result)) {
        return fail("cannot write " + out);
    }
    return 0;
}
