// The names under which the plug-in, its editor and its stored state are
// known to LV2 hosts, and the files of its bundle.
#pragma once

namespace trivo::lv2 {

constexpr const char* kPluginUri = "urn:trivo4way:crossover";
constexpr const char* kEditorUri = "urn:trivo4way:crossover:editor";
// The key of the effect's stored state (1224 bytes as an atom:Chunk).
constexpr const char* kStateKeyUri = "urn:trivo4way:crossover:state";

constexpr const char* kBundleName = "trivo4way.lv2";
constexpr const char* kWrapperBinary = "trivo4way_lv2.so";
constexpr const char* kDescriptionFile = "trivo4way.ttl";
constexpr const char* kEffectLibraryFile = "libtrivo4way.so";

}  // namespace trivo::lv2
