// trivo4way_lv2_describe EFFECT_LIBRARY BUNDLE_FOLDER: loads the built effect
// library, reads what it announces and writes the bundle's manifest.ttl and
// the plug-in's description into BUNDLE_FOLDER. Run at build time.
#include <cstdio>
#include <fstream>
#include <string>

#include "host/effect_library.h"
#include "host/host_session.h"
#include "host/host_window.h"
#include "lv2/effect_parameters.h"
#include "lv2/plugin_description.h"
#include "lv2/plugin_uris.h"
#include "lv2/port_values.h"

namespace {

// The rate at which the defaults are read: the rate of the embedded test
// signal and of most sessions.
constexpr std::int32_t kDescriptionRate = 48000;

int Fail(const std::string& line) {
  std::fprintf(stderr, "trivo4way_lv2_describe: %s\n", line.c_str());
  return 1;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return static_cast<bool>(file);
}

// Every prototype's slope list, by setting each prototype on the current
// band and taking the list the effect sends in its place.
std::vector<trivo::ParameterListEntry> AllSlopes(trivo::HostSession& session) {
  std::vector<trivo::ParameterListEntry> slopes;
  const trivo::ParameterEntry* prototypes = session.parameters().Find(trivo::lv2::kPrototype);
  if (prototypes == nullptr) return slopes;
  const std::vector<trivo::ParameterListEntry> choices = prototypes->list;
  for (const trivo::ParameterListEntry& prototype : choices) {
    if (!prototype.hasValue) continue;
    session.SetParameter(trivo::lv2::kPrototype, &prototype.value);
    const trivo::ParameterEntry* slope = session.parameters().Find(trivo::lv2::kSlope);
    if (slope == nullptr) continue;
    for (const trivo::ParameterListEntry& e : slope->list) {
      bool known = false;
      for (const trivo::ParameterListEntry& k : slopes) known = known || k.value == e.value;
      if (e.hasValue && !known) slopes.push_back(e);
    }
  }
  return slopes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: trivo4way_lv2_describe EFFECT_LIBRARY BUNDLE_FOLDER");
  const std::string libraryPath = argv[1];
  const std::string folder = argv[2];
  trivo::LibraryError code;
  std::string reason;
  auto library = trivo::EffectLibrary::Open(libraryPath, &code, &reason);
  if (!library) return Fail(libraryPath + ": " + reason);
  auto window = trivo::HostWindow::Create(&reason);
  if (!window) return Fail(reason);
  trivo::SessionConfig config;
  config.sampleRate = kDescriptionRate;
  config.parentWindow = window->handle();
  auto session = trivo::HostSession::Create(*library, config, &reason);
  if (!session) return Fail(libraryPath + ": " + reason);
  session->RegisterParameters();

  trivo::lv2::EffectFacts facts;
  facts.name = library->Props().name;
  char pin[300] = {};
  for (int i = 0; i < 2; ++i) {
    session->effect()->GetPinName(i, 0, pin);
    facts.inputPins[static_cast<std::size_t>(i)] = pin;
  }
  for (int o = 0; o < 8; ++o) {
    session->effect()->GetPinName(o, 1, pin);
    facts.outputPins[static_cast<std::size_t>(o)] = pin;
  }
  if (!trivo::lv2::ReadPortValues(*session, &facts.defaults)) {
    return Fail(libraryPath + ": the stored state is not the expected 1224 bytes");
  }
  facts.slopes = AllSlopes(*session);
  facts.parameters = &session->parameters();

  std::string description;
  if (!trivo::lv2::PluginTurtle(facts, &description, &reason)) return Fail(libraryPath + ": " + reason);
  const std::string manifestPath = folder + "/manifest.ttl";
  const std::string descriptionPath = folder + "/" + trivo::lv2::kDescriptionFile;
  if (!WriteFile(manifestPath, trivo::lv2::ManifestTurtle())) return Fail(manifestPath + ": cannot be written");
  if (!WriteFile(descriptionPath, description)) return Fail(descriptionPath + ": cannot be written");
  return 0;
}
