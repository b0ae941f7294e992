/*
 * Turns generated packs into JSON text, one line for each pack, and names the daily packs. Text
 * joins the results of Line; DailyId is separate and is called while the packs are still being
 * planned.
 */
#include "tools/levelgen/PackFileWriter.h"

#include <json/value.h>
#include <json/writer.h>

#include <cstdio>

#include "game/progress/Packs.h"

std::string PackFileWriter::Line(const GeneratedPack& pack) {
    Json::Value line(Json::objectValue);
    line["id"] = pack.id;
    // Set as an array up front, so a pack without tags is written with [] and not null.
    line["tags"] = Json::Value(Json::arrayValue);
    if (pack.daily) {
        line["tags"].append("daily");
    }
    Json::Value& levels = line["levels"] = Json::Value(Json::arrayValue);
    for (const GeneratedPack::Level& level : pack.levels) {
        Json::Value entry(Json::objectValue);
        entry["diff"] = level.diff;
        entry["cells"] = level.cells;
        levels.append(entry);
    }
    line["name"] = pack.name;
    // Daily packs take their look from their day, not from the file.
    if (!pack.daily) {
        Json::Value& game = line["game"] = Json::Value(Json::objectValue);
        game["scale"] = pack.scale;
        Json::Value& color = game["color"] = Json::Value(Json::arrayValue);
        for (int channel : pack.color) {
            color.append(channel);
        }
    }
    Json::StreamWriterBuilder builder;
    // An empty indentation keeps the object on a single line, which the format of one pack per
    // line needs.
    builder["indentation"] = "";
    builder["precision"] = 6;
    return Json::writeString(builder, line);
}

std::string PackFileWriter::Text(const std::vector<GeneratedPack>& packs) {
    std::string text;
    for (const GeneratedPack& pack : packs) {
        text += Line(pack) + "\n";
    }
    return text;
}

// PackFileGenerator derives the pack's seed from this id, so a change to the format changes the
// daily levels too.
std::string PackFileWriter::DailyId(int day, int index) {
    char id[32];
    std::snprintf(id, sizeof id, Packs::source_pack_format, day, index);
    return id;
}
