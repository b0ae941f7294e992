// levelgen: generates a pack file's text from its settings; kzzpack then packs it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/levelgen/GenerationReport.h"
#include "tools/levelgen/GeneratorSettings.h"
#include "tools/levelgen/PackFileWriter.h"
#include "tools/levelgen/PackFileGenerator.h"

namespace {

const char* const USAGE =
    "usage: levelgen --settings FILE --out FILE [--threads N] [--report]\n"
    "\n"
    "Generates the packs that the settings FILE asks for and writes them to OUT, one JSON line\n"
    "per pack. The same settings always give the same bytes. --report prints, once done, a table\n"
    "per pack and the levels generated per second of each size. Levels are made on N threads\n"
    "(by default one per processor); the result does not depend on N.\n"
    "Exit status: 0 on success, 1 when the settings are refused or the levels cannot be made or\n"
    "written, 2 on bad usage.\n";

// Returns the exit status instead of exiting, so main can report and leave in one return
// statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "levelgen: %s\n", message.c_str());
    return 1;
}

// Status 2 keeps a wrong command line apart from a failed run, which ends with 1. The usage text
// goes to stderr here, but to stdout for --help.
int Usage(const std::string& message) {
    std::fprintf(stderr, "levelgen: %s\n%s", message.c_str(), USAGE);
    return 2;
}

// Binary mode keeps the bytes as they are on disk. An empty file is no failure: it gives an empty
// text and true, and the settings parser then decides.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return !in.bad();
}

// Replaces the file whole, or leaves it as it was.
bool WriteText(const std::string& path, const std::string& text) {
    // Passing an error code selects the filesystem overloads that report failure through it rather
    // than by throwing.
    std::error_code code;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) {
        // The result is not checked here: if the directory is still missing, opening the temporary
        // file below fails and false is returned.
        std::filesystem::create_directories(target.parent_path(), code);
    }
    // The temporary file sits beside the target, so the rename stays within one directory.
    const std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream before the rename below. The flush is part of the
        // check because a full disk may only show once buffered bytes are written out.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
            std::filesystem::remove(temporary, code);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string settingsPath;
    std::string outPath;
    bool withReport = false;
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    // Arguments are taken from left to right: --help ends the run as soon as it is reached, and a
    // repeated option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (arg == "--report") {
            withReport = true;
        } else if (arg == "--threads" && i + 1 < argc) {
            // atoi gives 0 for text that does not start with a number, so "--threads abc" is
            // refused by the same check as "--threads 0".
            threads = std::atoi(argv[++i]);
            if (threads < 1) {
                return Usage("--threads needs a positive number");
            }
        } else if ((arg == "--settings" || arg == "--out") && i + 1 < argc) {
            (arg == "--settings" ? settingsPath : outPath) = argv[++i];
        } else {
            // An option that needs a value but comes last also ends here, since its branch asks
            // for i + 1 < argc.
            return Usage("unexpected argument " + arg);
        }
    }
    if (settingsPath.empty() || outPath.empty()) {
        return Usage("both --settings and --out are needed");
    }

    std::string text;
    if (!ReadText(settingsPath, text)) {
        return Fail("cannot read " + settingsPath);
    }
    GeneratorSettings settings;
    std::string error;
    if (!settings.Parse(text, error)) {
        return Fail(settingsPath + ": " + error);
    }
    GenerationReport report;
    std::vector<GeneratedPack> packs;
    PackFileGenerator generator(threads);
    if (!generator.Generate(settings, packs, report, error)) {
        return Fail(settingsPath + ": " + error);
    }
    // The output is written only after all packs were generated, so a failed generation leaves an
    // existing file untouched.
    if (!WriteText(outPath, PackFileWriter::Text(packs))) {
        return Fail("cannot write " + outPath);
    }
    // The report comes last, so it is printed only when the file is in place.
    if (withReport) {
        std::fputs(report.Format().c_str(), stdout);
    }
    return 0;
}
