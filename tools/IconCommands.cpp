/*
 * Draws the icons named by the picture table into one SVG grid and writes a JSON index beside it.
 * RegisterIconCommands binds the command-line options and hands them to RunAtlas, which starts the
 * engine, reads the icon set and walks the table. Each icon's body must pass IsPlainPaths before
 * Cell places it. The grid and the index grow together in that loop, and neither file is written
 * until every row has passed.
 */
#include <fmt/format.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "Commands.h"
#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Paths.h"
#include "screens/IconTable.h"

namespace {

constexpr int kCell = 128;
constexpr int kColumns = 16;
constexpr int kSetSize = 512;  // the set's view box, unless an icon says otherwise

struct AtlasOptions {
  std::string setFile;
  std::string outDir;
};

// The set's bodies are drawn by an SVG renderer: only plain paths pass, so no
// body can reach for a file, a link or an entity.
bool IsPlainPaths(std::string_view body) {
  // The whole body is searched, attribute values included, because the tag check below looks only
  // at how each tag begins.
  for (const std::string_view banned : {"href", "url(", "&", "<!", "<?"}) {
    if (body.find(banned) != std::string_view::npos) return false;
  }
  // Each '<' must open a path tag with attributes or close one, so a group, a style or a nested
  // svg fails. A body without any '<' passes.
  for (std::size_t at = body.find('<'); at != std::string_view::npos; at = body.find('<', at + 1)) {
    const std::string_view tag = body.substr(at + 1);
    if (!tag.starts_with("path ") && !tag.starts_with("/path>")) return false;
  }
  return true;
}

// The nested svg has a view box of its own, so icons of different sizes are scaled into equal
// cells. Index 17 with 16 columns gives column 1 and row 1, so x and y are both 128.
std::string Cell(const Json& icon, std::string_view body, int index) {
  const int width = icon.value("width", kSetSize);
  const int height = icon.value("height", kSetSize);
  return fmt::format("<svg x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\">{}</svg>\n",
                     index % kColumns * kCell, index / kColumns * kCell, kCell, kCell, width, height, body);
}

// Writes atlas.svg (every icon the table names, white on transparent, in a
// grid) and atlas.json (the grid and the icons in cell order).
int RunAtlas(const CliContext& context, const AtlasOptions& options) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(context.resourcesDir);
  Engine::Start(settings);
  // The destructor shuts the engine down on each return below, early or late.
  struct Stop {
    ~Stop() { Engine::Shutdown(); }
  } stop;
  const auto text = Engine::ReadWholeFile(options.setFile);
  const auto set = text ? ParseJson(*text) : std::nullopt;
  if (!set || !set->contains("icons") || !(*set)["icons"].is_object()) {
    std::cerr << "icons atlas: " << options.setFile << " is not an icon set (a JSON object with \"icons\")\n";
    return 1;
  }
  const Json& icons = (*set)["icons"];
  try {
    const IconTable table = IconTable::Load();
    const auto uses = table.Icons();
    // Rounds up to whole rows: 17 icons give (17 + 15) / 16 = 2.
    const int rows = (static_cast<int>(uses.size()) + kColumns - 1) / kColumns;
    std::string svg =
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" color=\"#ffffff\">\n",
                    kColumns * kCell, rows * kCell);
    Json names = Json::array();
    for (const auto& use : uses) {
      const auto icon = icons.find(use.icon);
      const bool found = icon != icons.end() && icon->is_object() && (*icon)["body"].is_string();
      if (!found || !IsPlainPaths((*icon)["body"].get_ref<const std::string&>())) {
        std::cerr << table.TablePath() << ", row \"" << use.rowKey << "\", column \"icon\": '" << use.icon
                  << (found ? "' is not made of plain paths\n" : "' is not in the icon set\n");
        return 1;
      }
      // The size is taken before the push below, so an icon's cell number equals its position in
      // atlas.json.
      svg += Cell(*icon, (*icon)["body"].get_ref<const std::string&>(), static_cast<int>(names.size()));
      names.push_back(use.icon);
    }
    svg += "</svg>\n";
    const Json index = {{"cell", kCell}, {"columns", kColumns}, {"icons", names}};
    std::filesystem::create_directories(options.outDir);
    std::string error;
    // The index goes second, so a failed SVG write leaves an existing index as it was.
    for (const auto& [file, content] : {std::pair{"atlas.svg", svg}, std::pair{"atlas.json", index.dump(1) + "\n"}}) {
      if (!Engine::WriteFileAtomically(options.outDir + "/" + file, content, false, error)) {
        std::cerr << "icons atlas: " << error << '\n';
        return 1;
      }
    }
    std::cout << "icons atlas: " << names.size() << " icons in " << options.outDir << "/atlas.svg\n";
    return 0;
  } catch (const ConfigError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  } catch (const std::filesystem::filesystem_error& e) {
    std::cerr << "icons atlas: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace

void RegisterIconCommands(CLI::App& app, CliContext& context) {
  CLI::App* icons = app.add_subcommand("icons", "The pictures drawn from the icon set");
  icons->require_subcommand(1);
  // Shared with the callback, because parsing fills the options after this function has returned.
  auto options = std::make_shared<AtlasOptions>();
  CLI::App* atlas = icons->add_subcommand(
      "atlas", "Writes every icon the picture table names into one SVG grid and its index; exit 1 on a missing icon");
  atlas->add_option("--set", options->setFile, "The icon set's JSON file (icons.json)")->required();
  atlas->add_option("--out", options->outDir, "Folder for atlas.svg and atlas.json")->required();
  atlas->callback([&context, options] { context.exitCode = RunAtlas(context, *options); });
}
